#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, as root on Debian 13 or 12, the packages of the groups given in
# scripts/packages (build, test and run when none is given) for the release
# it runs on, touching apt only when something is missing.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
groups=("$@")
((${#groups[@]})) || groups=(build test run)

release=$(. /etc/os-release && echo "${VERSION_ID:-}")
[[ $release == 12 ]] || release=13

mapfile -t packages < <(awk -v groups=" ${groups[*]} " -v release="$release" \
    '!/^#/ && (NF == 2 || (NF == 3 && $3 == release)) && index(groups, " " $2 " ") { print $1 }' \
    "$repo/scripts/packages")

# One query for all of them: dpkg names the installed ones (and is silent
# on those it has never heard of).
declare -A installed=()
while read -r status package; do
    [[ $status == installed ]] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for package in "${packages[@]}"; do
    [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
