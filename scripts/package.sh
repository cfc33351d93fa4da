#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package build/deb/pikol_VERSION_ARCH.deb and checks it
# with lintian, failing on any error or warning: installs what building and
# packaging need, and builds the program as Debian builds its packages, for
# /usr and with Debian's hardening flags, in a build folder of its own.
# The package is the same bytes whenever, wherever and by whomever it is
# made from the same commit: its times are the last commit's (the
# changelog's where there is no git checkout) unless SOURCE_DATE_EPOCH says
# otherwise, and neither the caller's umask, locale and time zone nor the
# build's folder reach it.
#   scripts/package.sh
#   scripts/package.sh --pack BUILD_FOLDER OUTPUT_FOLDER
# The second only packs a build made before into OUTPUT_FOLDER, with the
# same settings, and checks nothing (the tests pack theirs so).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/deb"
if [[ "${1:-}" == --pack ]]; then
    pack_only=1
    build=$2
    output=$(realpath "$3")
else
    pack_only=0
    "$repo/scripts/install-deps.sh" build run packaging
fi

# Every file and folder CPack writes, the package's own members among
# them, gets its mode from the umask: Debian's modes, whatever the caller's.
umask 022
# The game's file names are not all ASCII ("Puntíky.schm"): the archive
# needs a locale that holds them, whatever the caller's.
export LC_ALL=C.UTF-8
# The time of every file in the package, and of the resources rcc builds
# into the program, as dpkg-buildpackage takes the changelog's.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    if [[ -e "$repo/.git" ]]; then
        # Whoever owns the checkout: git would refuse another user's.
        SOURCE_DATE_EPOCH=$(git -c safe.directory="$repo" -C "$repo" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$repo/cmake/debian/changelog" -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH
if ((pack_only)); then
    cpack -G DEB -B "$output" --config "$build/CPackConfig.cmake"
    exit
fi
echo "The package's times: $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC') (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"

# Debian's flags, with no CPPFLAGS: those go with the compiler's. Paths in
# the debug information, from which the build ID is made, are written
# relative to the checkout.
flags() {
    (cd "$repo" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1")
}
cxxflags="$(flags CXXFLAGS) $(flags CPPFLAGS) -ffile-prefix-map=$repo=."
ldflags=$(flags LDFLAGS)
# Configured each time, so a build folder made before takes these settings
# too; the package's program holds no path of the build tree or sources.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DPIKOL_RUN_FROM_BUILD_TREE=OFF -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    >/dev/null

# A resource rcc stamped with another time is made again: nothing else in
# the build depends on the time.
stamp="$build/source-date-epoch"
if [[ ! -f "$stamp" || "$(<"$stamp")" != "$SOURCE_DATE_EPOCH" ]]; then
    find "$build" -path '*/.rcc/qrc_*.cpp' -delete
    echo "$SOURCE_DATE_EPOCH" >"$stamp"
fi
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/pikol_*.deb
(cd "$build" && cpack -G DEB)
package=("$build"/pikol_*.deb)
lintian --fail-on error,warning --display-info "${package[@]}"
echo "Made ${package[*]}"
