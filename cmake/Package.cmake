# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` puts under /usr. Its dependencies are the libraries the
# program links, found by dpkg-shlibdeps, and what it needs at run time
# without linking (the soundfont for MIDI, the fonts of its windows): the
# run group of scripts/packages.
set(CPACK_PACKAGE_NAME pikol)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pikol tým")
set(CPACK_PACKAGE_CONTACT "Pikol tým <pikol@pikol.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech picture game with three reels of die faces")
set(CPACK_PACKAGE_DESCRIPTION "Three reels flip through die faces, each at its own pace; Stop reads their\n\
three digits as the score. Schemes choose the pictures, six background\n\
tracks play during the game. The interface is in Czech.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/packages run_lines REGEX "^[^# \t]+[ \t]+run$")
list(TRANSFORM run_lines REPLACE "[ \t].*" "")
list(JOIN run_lines ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pikol.cz/")

include(CPack)
