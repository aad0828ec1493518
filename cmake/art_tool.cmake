# The art tool draws every module's pictures at build time. It runs on the build machine, so the
# Windows build builds it natively beside the cross build.
if(WIN32)
  include(ExternalProject)
  set(native_dir ${CMAKE_BINARY_DIR}/art-tool)
  ExternalProject_Add(panel_art_native
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/art
    BINARY_DIR ${native_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DPANEL_ROOT=${CMAKE_SOURCE_DIR}
    CMAKE_GENERATOR Ninja
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${native_dir}/panel_art)
  set(PANEL_ART_TOOL ${native_dir}/panel_art)
  set(PANEL_ART_TOOL_TARGET panel_art_native)
  set(PANEL_ART_TOOL_DEPENDS ${native_dir}/panel_art)
else()
  add_subdirectory(art)
  set(PANEL_ART_TOOL $<TARGET_FILE:panel_art>)
  set(PANEL_ART_TOOL_TARGET panel_art)
  set(PANEL_ART_TOOL_DEPENDS panel_art)
endif()
