# GoogleTest: Debian's packaged library on Linux; built from Debian's sources for the cross build.
if(WIN32)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# panel_add_test(<name> SOURCES <files...> [LIBRARIES <libs...>] [LINUX_ONLY])
# One test per executable: under wine each start costs a second or two.
function(panel_add_test name)
  cmake_parse_arguments(ARG "LINUX_ONLY" "" "SOURCES;LIBRARIES" ${ARGN})
  if(WIN32 AND ARG_LINUX_ONLY)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE panel_host GTest::gtest_main ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(WIN32)
    # A wine process has once failed to exit after its tests passed; the windows test preset runs
    # a timed-out test again, so keep the wait short.
    set_tests_properties(${name} PROPERTIES TIMEOUT 180)
    # Under wine named objects are shared by every process of the wine server, as on Windows: tests
    # that may map "mm_master" must not overlap.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK mm_master)
    # scripts/wine-run exits with 77 where wine cannot run at all (no 32-bit support in the kernel
    # and no emulator for 32-bit programs).
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()

# panel_sound_homes(<prefix> <tests...>)
# For the tests of a panel that loads its sound from ".\Sound\" in the working folder: defines
# <prefix>_SOUND_HOME, the folder where the build writes Sound\, and <prefix>_NO_SOUND_HOME, an empty
# folder, as paths the build's host can change into, and builds the sounds first.
function(panel_sound_homes prefix)
  set(no_sound_dir ${CMAKE_CURRENT_BINARY_DIR}/no_sound)
  file(MAKE_DIRECTORY ${no_sound_dir})
  if(WIN32)
    string(REPLACE "/" "\\\\" sound_home "Z:${PANEL_MODULE_DIR}")
    string(REPLACE "/" "\\\\" no_sound_home "Z:${no_sound_dir}")
  else()
    set(sound_home "${PANEL_MODULE_DIR}")
    set(no_sound_home "${no_sound_dir}")
  endif()
  foreach(t ${ARGN})
    target_compile_definitions(${t} PRIVATE "${prefix}_SOUND_HOME=\"${sound_home}\""
                                            "${prefix}_NO_SOUND_HOME=\"${no_sound_home}\"")
    add_dependencies(${t} vidarado_sounds)
  endforeach()
endfunction()
