#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, as root on Debian 12, the packages Pikol builds and runs with,
# touching apt only when something is missing.
set -euo pipefail

packages=(
    cmake make g++ pkg-config libgtest-dev
    qt6-base-dev libfontconfig-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation
    desktop-file-utils appstream
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
