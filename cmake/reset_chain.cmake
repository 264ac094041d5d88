# The reset chain of the tests and fuzz targets, made from src/LAYERS: for
# every layer L, test_support::reset_through_L() calls the reset_state() of
# L and of every layer L builds on (each that has a src/LAYER/reset_state.cpp),
# a layer before the layers below it. A layer or a line added to src/LAYERS
# is reset with nothing else to write.
set(GLIMMORE_RESET_CHAIN_DIR ${PROJECT_BINARY_DIR}/generated)
set(GLIMMORE_RESET_CHAIN ${GLIMMORE_RESET_CHAIN_DIR}/reset_chain.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/LAYERS)

# The layers of src/LAYERS ("folder: folders" lines), and what each builds on.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/LAYERS layer_lines)
set(glimmore_layers)
foreach(line IN LISTS layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  if(line MATCHES "^([a-z_/]+):(.*)$")
    set(layer ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" below)
    string(REGEX REPLACE "[ \t]+" ";" below "${below}")
    list(APPEND glimmore_layers ${layer})
    set(glimmore_below_${layer} ${below})
  endif()
endforeach()

# Appends `layer` to the global GLIMMORE_RESET_ORDER after every layer it
# builds on (a depth-first walk): read backwards, each before those below it.
function(glimmore_reset_walk layer)
  get_property(seen GLOBAL PROPERTY GLIMMORE_RESET_ORDER)
  if(layer IN_LIST seen)
    return()
  endif()
  foreach(below IN LISTS glimmore_below_${layer})
    glimmore_reset_walk(${below})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY GLIMMORE_RESET_ORDER ${layer})
endfunction()

set(declarations "")
set(functions "")
foreach(layer IN LISTS glimmore_layers)
  string(REPLACE "/" "::" namespace ${layer})
  string(MAKE_C_IDENTIFIER ${layer} id)
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/${layer}/reset_state.cpp)
    string(APPEND declarations "namespace ${namespace} {\nvoid reset_state();\n}\n")
  endif()
  set_property(GLOBAL PROPERTY GLIMMORE_RESET_ORDER "")
  glimmore_reset_walk(${layer})
  get_property(order GLOBAL PROPERTY GLIMMORE_RESET_ORDER)
  list(REVERSE order)
  string(APPEND functions "inline void reset_through_${id}() {\n")
  foreach(each IN LISTS order)
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${each}/reset_state.cpp)
      string(REPLACE "/" "::" each_namespace ${each})
      string(APPEND functions "    ${each_namespace}::reset_state();\n")
    endif()
  endforeach()
  string(APPEND functions "}\n")
endforeach()
file(CONFIGURE OUTPUT ${GLIMMORE_RESET_CHAIN} CONTENT
"// Made by cmake/reset_chain.cmake from src/LAYERS: each function puts the
// layer it names and every layer below it back as at program load.
#pragma once

${declarations}
namespace test_support {

${functions}
} // namespace test_support
")
