#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package build/deb/pikol_VERSION_ARCH.deb and checks it
# with lintian, failing on any error or warning: installs what building and
# packaging need, and builds the program as Debian builds its packages, for
# /usr and with Debian's hardening flags, in a build folder of its own.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/deb"
"$repo/scripts/install-deps.sh" build run packaging

# The game's file names are not all ASCII ("Puntíky.schm"): the archive
# needs a locale that holds them, whatever the caller's.
export LC_ALL=C.UTF-8

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    # CMake reads the compiler and linker flags from the environment once,
    # and no CPPFLAGS: those go with the compiler's.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF
fi
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/pikol_*.deb
(cd "$build" && cpack -G DEB)
package=("$build"/pikol_*.deb)
lintian --fail-on error,warning --display-info "${package[@]}"
echo "Made ${package[*]}"
