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
    # scripts/wine-run exits with 77 where wine cannot run at all (no 32-bit support in the kernel).
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endfunction()
