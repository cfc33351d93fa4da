# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland protocol's client code for a target: wayland-scanner makes its
# header (NAME-client-protocol.h, found by the target's sources) and its
# code (NAME-protocol.c, a C file, compiled into the target).
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
enable_language(C)

function(pikol_wayland_protocol target name xml)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  add_custom_command(
    OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${folder}/${name}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${folder}/${name}-protocol.c
    DEPENDS ${xml})
  target_sources(${target} PRIVATE ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c)
  target_include_directories(${target} PRIVATE ${folder})
  target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()
