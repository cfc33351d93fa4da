# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` puts under /usr (scripts/package.sh builds it with
# Debian's compiler flags and checks it with lintian). Its dependencies are
# the libraries the program links, found by dpkg-shlibdeps, and what it needs
# at run time without linking (the soundfont for MIDI, the fonts of its
# windows): the run group of scripts/packages.
set(CPACK_PACKAGE_NAME pikol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pikol tým")
# Debian asks for a maintainer with a mail address, and the project has no
# address to give: .invalid is reserved never to exist (RFC 2606), so mail
# to it fails at once instead of reaching anybody.
set(CPACK_PACKAGE_CONTACT "Pikol tým <pikol@pikol.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech picture game with three reels of die faces")
set(CPACK_PACKAGE_DESCRIPTION "Three reels flip through die faces, each at its own pace; Stop reads their\n\
three digits as the score. Schemes choose the pictures, six background\n\
tracks play during the game. It speaks Czech, English and Slovak, and its\n\
handbook opens with F1.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The folders CPack's install makes on the way (usr/share/pikol) would take
# the caller's umask; Debian's are 0755. Files take install()'s modes.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The run group of the Debian release the package is built on, chosen as
# scripts/install-deps.sh chooses it: any release but 12 takes 13's lines.
cmake_host_system_information(RESULT debian_release QUERY DISTRIB_VERSION_ID)
if(NOT debian_release STREQUAL "12")
  set(debian_release 13)
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/packages run_lines REGEX "^[^# \t]+[ \t]+run([ \t]+${debian_release})?$")
list(TRANSFORM run_lines REPLACE "[ \t].*" "")
list(JOIN run_lines ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

# A Debian package says its licences in a machine-readable copyright file
# that points to the system's copies of their texts, keeps a changelog, and
# says why lintian's one remark on Debian 13 stands (in its overrides). The package takes
# the default component and these, not the licence texts an install
# elsewhere carries.
add_custom_command(OUTPUT changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/debian/changelog changelog
  COMMAND gzip -9nf changelog
  DEPENDS cmake/debian/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS changelog.gz)
install(FILES cmake/debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pikol COMPONENT debian EXCLUDE_FROM_ALL)
# Debian 12's lintian has no AppStream check to override, and calls an
# override of one it does not know an error.
if(debian_release STREQUAL "13")
  install(FILES cmake/debian/lintian-overrides RENAME pikol
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT debian EXCLUDE_FROM_ALL)
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS
  ${CMAKE_BINARY_DIR} Pikol Unspecified /
  ${CMAKE_BINARY_DIR} Pikol debian /)

# Stripped as Debian strips: without the compiler's notes either.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${PIKOL_INSTALL_PROGRAM_SUBDIR}/$<TARGET_FILE_NAME:pikol>
                   ${PIKOL_INSTALL_MODULE_SUBDIR}/$<TARGET_FILE_NAME:pikol_sdlsound>
                   ${PIKOL_INSTALL_MODULE_SUBDIR}/$<TARGET_FILE_NAME:pikol_zip>)
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

include(CPack)
