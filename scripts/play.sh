#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its ready game
# folder build/game-folder (the default scheme, its pictures and Obr.ini).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/install-deps.sh"
"$repo/scripts/build.sh"
cd "$repo/build/game-folder"
exec "$repo/build/pikol"
