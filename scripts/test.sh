#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless: with the
# packaging tools, so that lintian checks the Debian package too.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/install-deps.sh" build test run packaging
"$repo/scripts/build.sh"
ctest --test-dir "$repo/build" --output-on-failure
