#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package twice from this checkout's last commit, as root,
# with scripts/package.sh in two clones of it, the second varied as Debian's
# reproducibility tests vary a build, and fails unless the two packages are
# the same bytes, with diffoscope's account of what differs. Both builds
# run side by side; lintian checks each package, as package.sh does.
#
#                the first build         the second build
#   folder       WORK/first/pikol        WORK/second-build-folder/pikol
#   user         root                    nobody, with a home of its own
#   clock        the machine's           398 days ahead (faketime)
#   time zone    UTC                     Pacific/Kiritimati (UTC+14)
#   locale       C.UTF-8                 cs_CZ.UTF-8, LANGUAGE=cs
#   umask        022                     002
#   host name    the machine's           another, and another domain (a UTS
#                                        namespace of its own)
#   cores        all                     one (taskset)
#   file order   the file system's       shuffled anew at every listing of a
#                                        folder (disorderfs)
#   kernel       the machine's           one that calls itself 2.6, on a
#                                        32-bit machine (setarch linux32:
#                                        i686 on amd64)
#   addresses    randomised, as the      the same at every start, not
#                machine has them        randomised (setarch)
#
# Two whole builds: not one of the tests, which compare two packings of one
# build (ctest -R SameBytes).
#   tools/reproducible-package.sh [WORK_FOLDER]
# WORK_FOLDER (/var/tmp/pikol-reproducible unless given) keeps the clones,
# the log of each build, the packages and diffoscope's report afterwards;
# the second clone is in WORK/second-clone/pikol, which the second build
# sees, its files' order shuffled, as WORK/second-build-folder/pikol.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=${1:-/var/tmp/pikol-reproducible}
if ((EUID != 0)); then
    echo "run this as root: the second build switches to another user and host name" >&2
    exit 1
fi
if [[ -e "$work" ]]; then
    echo "$work is there already: remove it, or name another folder" >&2
    exit 1
fi
if [[ ! -c /dev/fuse ]]; then
    echo "there is no /dev/fuse here: disorderfs needs it to shuffle the second build's files" >&2
    exit 1
fi
"$repo/scripts/install-deps.sh" build run packaging reproducible

# The Czech locale of the second build, made where it is missing.
if ! locale -a | grep -qix 'cs_CZ\.utf-\?8'; then
    localedef -i cs_CZ -c -f UTF-8 cs_CZ.UTF-8 || true
    locale -a | grep -qix 'cs_CZ\.utf-\?8' || {
        echo "the locale cs_CZ.UTF-8 could not be made" >&2
        exit 1
    }
fi

# Folders the second build's user can enter.
mkdir -p "$work"
chmod 755 "$work"
first="$work/first/pikol"
second_clone="$work/second-clone/pikol"
second="$work/second-build-folder/pikol"
git -c safe.directory="$repo" clone --quiet "$repo" "$first"
git -c safe.directory="$repo" clone --quiet "$repo" "$second_clone"
mkdir -p "$second" "$work/second-home"
chown -R nobody:nogroup "$work/second-clone" "$work/second-build-folder" "$work/second-home"
# The second build reads and writes its clone through disorderfs, which
# lists every folder in another order each time, as the second user (it
# checks each call against the caller's rights).
disorderfs --quiet --multi-user=yes --shuffle-dirents=yes "$second_clone" "$second"
unmount_second() {
    umount "$second" 2>/dev/null || umount -l "$second" 2>/dev/null || true
}
trap unmount_second EXIT
echo "Building $(git -C "$first" log -1 --format='%h, %ci') twice, side by side"

declare -A builds
start=$SECONDS
(cd "$first" && umask 022 &&
    exec env -i PATH="$PATH" HOME=/root USER=root LOGNAME=root TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        bash scripts/package.sh) >"$work/first.log" 2>&1 &
builds[first]=$!
(cd "$second" && umask 002 &&
    exec unshare --uts sh -c 'echo pikol-second-build >/proc/sys/kernel/hostname &&
        echo second.invalid >/proc/sys/kernel/domainname && exec "$@"' sh \
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH="$PATH" HOME="$work/second-home" USER=nobody LOGNAME=nobody \
        TZ=Pacific/Kiritimati LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 LANGUAGE=cs \
        faketime -m -f +398d taskset -c 0 setarch linux32 --uname-2.6 --addr-no-randomize \
        bash scripts/package.sh) >"$work/second.log" 2>&1 &
builds[second]=$!

failed=0
for build in first second; do
    if ! wait "${builds[$build]}"; then
        echo "the $build build failed; its log's end ($work/$build.log):"
        tail -n 40 "$work/$build.log"
        failed=1
    fi
done
echo "Both built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
((failed == 0)) || exit 1

packages=("$first"/build/deb/pikol_*.deb "$second"/build/deb/pikol_*.deb)
cp "${packages[0]}" "$work/first.deb"
cp "${packages[1]}" "$work/second.deb"
unmount_second
sha256sum "$work/first.deb" "$work/second.deb"
if cmp -s "$work/first.deb" "$work/second.deb"; then
    echo "The same bytes."
    exit 0
fi
echo "The packages differ; diffoscope's report is kept in $work/diffoscope.txt:"
diffoscope --text "$work/diffoscope.txt" "$work/first.deb" "$work/second.deb" || true
cat "$work/diffoscope.txt"
exit 1
