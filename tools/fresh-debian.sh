#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries Pikol as a newcomer would on a fresh Debian of the given release, as
# root: makes a minimal Debian with debootstrap from the archive this
# system's apt uses for its own release (or the one DEBIAN_ARCHIVE names),
# clones this checkout's last commit into it and runs the README's test
# command there with no locale set, then scripts/package.sh; then installs
# the package on a second fresh system, checks that it brought Qt's SVG,
# WebP and TIFF plugins, and starts /usr/games/pikol there as a new user
# under Xvfb until its main window shows, with nothing said on stderr.
# Takes half an hour or more on two cores; not part of CI.
#   tools/fresh-debian.sh 12|13 [WORK_FOLDER]
# WORK_FOLDER (/var/tmp/pikol-fresh-RELEASE unless given) keeps the two
# systems and the logs of each step afterwards, for a look inside.
set -euo pipefail

release=${1:-}
case $release in
    12) codename=bookworm ;;
    13) codename=trixie ;;
    *)
        echo "usage: $0 12|13 [WORK_FOLDER]" >&2
        exit 2
        ;;
esac
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=${2:-/var/tmp/pikol-fresh-$release}
for tool in debootstrap git unshare; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing" >&2
        exit 1
    }
done

host_archive() {
    local host
    host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    apt-get indextargets --format '$(REPO_URI)' "Release: $host" "Component: main" "Identifier: Packages" \
        2>/dev/null | head -n 1
}
archive=${DEBIAN_ARCHIVE:-$(host_archive)}
if [[ -z "$archive" ]]; then
    echo "no Debian archive configured here: name one in DEBIAN_ARCHIVE" >&2
    exit 1
fi

if [[ -e "$work" ]]; then
    echo "$work is there already: remove it, or name another folder" >&2
    exit 1
fi
mkdir -p "$work"
build_root="$work/build-system"
install_root="$work/install-system"

# What runs in a system is ended, and what is mounted there taken away, when
# the script ends, however it ends.
mounted=()
cleanup() {
    local root process
    for root in "$build_root" "$install_root"; do
        for process in /proc/[0-9]*; do
            [[ "$(readlink "$process/root" 2>/dev/null)" == "$root" ]] && kill -9 "${process#/proc/}" 2>/dev/null
        done
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -lR "${mounted[i]}" 2>/dev/null || true
    done
    return 0
}
trap cleanup EXIT

mount_system() {
    local root=$1
    mount -t proc proc "$root/proc"
    mounted+=("$root/proc")
    mount -t sysfs sysfs "$root/sys"
    mounted+=("$root/sys")
    mount --rbind /dev "$root/dev"
    mounted+=("$root/dev")
}

# A command in a system, as root with a clean environment and no locale set.
in_system() {
    local root=$1
    shift
    env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        chroot "$root" "$@"
}

# The same without a network of its own: a virtual X server started there
# cannot meet one of this machine's on the same display number.
in_system_offline() {
    local root=$1
    shift
    env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        unshare --net chroot "$root" "$@"
}

# Runs a step, keeps its output in the step's log and says how long it took.
step() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    if ! "$@" >"$work/$name.log" 2>&1; then
        tail -n 40 "$work/$name.log"
        echo "== $name FAILED after $((SECONDS - started)) s (log: $work/$name.log)"
        exit 1
    fi
    echo "== $name passed in $((SECONDS - started)) s"
}

pristine="$work/pristine"
step debootstrap debootstrap --variant=minbase "$codename" "$pristine" "$archive"
cp -a "$pristine" "$build_root"
mv "$pristine" "$install_root"

# The build system: the README's test command in a clean clone, then the package.
git clone --quiet "$repo" "$build_root/root/pikol"
mount_system "$build_root"
step install-deps in_system "$build_root" bash /root/pikol/scripts/test.sh --install-only
step test in_system_offline "$build_root" bash -c 'cd /root/pikol && bash scripts/test.sh'
grep -E '^[0-9]+% tests passed|^Total Test time' "$work/test.log"
step package in_system "$build_root" bash -c 'cd /root/pikol && bash scripts/package.sh'
deb=("$build_root"/root/pikol/build/deb/pikol_*.deb)
cp "${deb[0]}" "$install_root/root/"

# The second system: the package installed as the README says, then the game
# started by a user who never played it.
mount_system "$install_root"
installed_package() {
    in_system "$install_root" bash -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./root/pikol_*.deb'
}
step install-package installed_package
plugins_installed() {
    local plugin missing=0
    for plugin in libqsvg.so libqwebp.so libqtiff.so; do
        if [[ -z "$(find "$install_root/usr/lib" -path "*/qt6/plugins/imageformats/$plugin")" ]]; then
            echo "the package did not bring Qt's $plugin"
            missing=1
        fi
    done
    return $missing
}
step plugins plugins_installed
step check-tools in_system "$install_root" bash -c \
    'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth x11-utils'

# Starts the game as a new user on a virtual screen and waits, two minutes at
# most, for the main window ("PIKOL version 1.1" with no locale set).
first_start() {
    in_system_offline "$install_root" bash -c '
        set -euo pipefail
        useradd --create-home player
        runtime=/run/user/$(id -u player)
        install -d -m 700 -o player -g player "$runtime"
        Xvfb :1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
        for ((tries = 0; tries < 100; ++tries)); do
            [[ -S /tmp/.X11-unix/X1 ]] && break
            sleep 0.1
        done
        runuser -u player -- env -i HOME=/home/player PATH=/usr/bin:/bin DISPLAY=:1 XDG_RUNTIME_DIR="$runtime" \
            sh -c "cd && exec /usr/games/pikol" 2>/tmp/pikol-stderr &
        game=$!
        for ((tries = 0; tries < 600; ++tries)); do
            xwininfo -display :1 -root -tree | grep -q "\"PIKOL version 1.1\"" && break
            sleep 0.2
        done
        xwininfo -display :1 -root -tree | grep "\"PIKOL version 1.1\""
        kill "$game"
        test -f /home/player/.local/share/pikol/Obr.ini
        if [[ -s /tmp/pikol-stderr ]]; then
            echo "the game said on stderr:"
            cat /tmp/pikol-stderr
            exit 1
        fi'
}
step first-start first_start
echo "Debian $release: every step passed in $SECONDS s"
