#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds only what playing needs (the program and
# its game folder, not the tests), and starts the game in its ready game
# folder build/game-folder (the default scheme, its pictures and Obr.ini).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/install-deps.sh"
"$repo/scripts/build.sh" pikol game_folder
cd "$repo/build/game-folder"
exec "$repo/build/pikol"
