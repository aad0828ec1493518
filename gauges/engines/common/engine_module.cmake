# engine_module(<module> KIND <kind> GAUGE <gauge name> TOKEN <token> NEEDLE_SETTING <n>
#               [READING <n1|n2>] [HELP_ID <id>])
#
# One build of an engine instrument: its kind's source and the common chain, with the build's data
# as definitions. A new engine is one more call.
include_guard(GLOBAL)

function(engine_module module)
  set(common ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  cmake_parse_arguments(ARG "" "KIND;GAUGE;TOKEN;NEEDLE_SETTING;READING;HELP_ID" "" ${ARGN})
  foreach(required KIND GAUGE TOKEN NEEDLE_SETTING)
    if(NOT DEFINED ARG_${required})
      message(FATAL_ERROR "engine_module(${module}): ${required} is missing")
    endif()
  endforeach()
  set(definitions
    ENGINE_GAUGE_NAME=${ARG_GAUGE}
    ENGINE_TOKEN=${ARG_TOKEN}
    ENGINE_NEEDLE_SETTING=${ARG_NEEDLE_SETTING})
  if(DEFINED ARG_READING)
    list(APPEND definitions ENGINE_READING=${ARG_READING})
  endif()
  if(DEFINED ARG_HELP_ID)
    list(APPEND definitions ENGINE_HELP_ID=${ARG_HELP_ID})
  endif()
  panel_add_module(${module}
    SOURCES
      ${common}/../${ARG_KIND}/${ARG_KIND}.cpp
      ${common}/engine_gauge.cpp
    DEFINITIONS ${definitions}
    SHIPPED)
endfunction()
