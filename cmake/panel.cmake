# panel_add_module(<module> SOURCES <files...> [DEFINITIONS <defs...>] [SHIPPED])
#
# Builds one gauge module: on Windows <module>.gau (exports Linkage and ImportTable only, bitmaps as
# resources), on Linux <module>.so for the stand-in host. Both land in ${PANEL_MODULE_DIR}. The
# module's pictures are drawn by the art tool into ${PANEL_ART_DIR}/<module>. SHIPPED modules are
# listed in ${PANEL_MODULE_DIR}/shipped.txt, which `make` copies to dist/.
set(PANEL_SHIPPED_MODULES "" CACHE INTERNAL "")

set(PANEL_EXPORTS_DEF ${CMAKE_BINARY_DIR}/gauge_exports.def)
file(WRITE ${PANEL_EXPORTS_DEF} "EXPORTS\n    Linkage DATA\n    ImportTable DATA\n")

function(panel_add_module module)
  cmake_parse_arguments(ARG "SHIPPED" "" "SOURCES;DEFINITIONS;LIBRARIES" ${ARGN})
  set(art_out ${PANEL_ART_DIR}/${module})
  set(rc ${art_out}/resources.rc)
  add_custom_command(
    OUTPUT ${rc}
    COMMAND ${PANEL_ART_TOOL} ${module} ${art_out}
    DEPENDS ${PANEL_ART_TOOL_DEPENDS}
    COMMENT "Drawing the pictures of ${module}"
    VERBATIM)
  add_custom_target(${module}_art DEPENDS ${rc})
  if(PANEL_ART_TOOL_TARGET)
    add_dependencies(${module}_art ${PANEL_ART_TOOL_TARGET})
  endif()

  add_library(${module} SHARED ${ARG_SOURCES})
  add_dependencies(${module} ${module}_art)
  target_link_libraries(${module} PRIVATE panel_framework ${ARG_LIBRARIES})
  target_compile_definitions(${module} PRIVATE ${ARG_DEFINITIONS})
  set_target_properties(${module} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${PANEL_MODULE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${PANEL_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    target_sources(${module} PRIVATE ${rc} ${PANEL_EXPORTS_DEF})
    set_target_properties(${module} PROPERTIES SUFFIX ".gau")
    target_link_options(${module} PRIVATE -s -Wl,--enable-stdcall-fixup)
  else()
    set_target_properties(${module} PROPERTIES SUFFIX ".so")
    target_link_libraries(${module} PRIVATE win32_stand_in)
    target_link_options(${module} PRIVATE -Wl,--no-undefined)
  endif()
  if(ARG_SHIPPED)
    set(PANEL_SHIPPED_MODULES ${PANEL_SHIPPED_MODULES} ${module} CACHE INTERNAL "")
    list(JOIN PANEL_SHIPPED_MODULES "\n" shipped)
    file(WRITE ${PANEL_MODULE_DIR}/shipped.txt "${shipped}\n")
  endif()
  set_property(GLOBAL APPEND PROPERTY PANEL_MODULES ${module})
endfunction()
