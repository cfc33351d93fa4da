# SPDX-License-Identifier: GPL-3.0-or-later
# Every library has a folder of its own and sees only that folder and the
# folders of the libraries it links: an include that reaches up a layer, or
# from a core library into the windows above it, does not compile. Includes
# name the folder from the top ("schemes/core/activescheme.h"); the folder
# is reached through a link in the build tree, never through the source root.
function(pikol_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  # Made afresh, so no link of an earlier layout survives (only links go).
  file(REMOVE_RECURSE ${root})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# The rules and file formats have no widgets. QtWidgets is not linked below
# the widget kit, but the Qt include root every Qt library brings would still
# find its headers; in front of it, a stand-in for the header every QtWidgets
# header includes first stops the compile.
function(pikol_widget_free target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/widget-free)
endfunction()

# A library of rules and file formats: a layer of its own, without widgets.
# The fuzz targets link every one of them.
function(pikol_core_layer target)
  pikol_layer(${target})
  pikol_widget_free(${target})
  set_property(GLOBAL APPEND PROPERTY PIKOL_CORE_LAYERS ${target})
endfunction()
