#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What installing puts where, and what the desktop's validators say of it.
#   install_test.sh stage BUILD_FOLDER
#   install_test.sh validate DESKTOP_FOLDER
#   install_test.sh handbook LANGUAGE_FOLDER
#   install_test.sh package BUILD_FOLDER
#   install_test.sh reproducible BUILD_FOLDER
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

stage() {
    local build=$1
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    local usr="$scratch/usr"
    cmake --install "$build" --prefix "$usr" >/dev/null

    local missing=0 file
    for file in \
        games/pikol \
        share/pikol/game/Obr.ini share/pikol/game/sound.ini share/pikol/game/Puntíky.schm \
        share/pikol/game/kostka1.jpg share/pikol/game/rimske/6.jpg share/pikol/game/Římské.schm \
        share/pikol/game/1.sn2 share/pikol/game/6.mid \
        share/applications/cz.pikol.Pikol.desktop share/metainfo/cz.pikol.Pikol.metainfo.xml \
        share/man/man6/pikol.6.gz share/man/cs/man6/pikol.6.gz share/doc/pikol/LICENSE \
        share/help/{C,cs,sk}/pikol/index.page \
        share/icons/hicolor/scalable/apps/cz.pikol.Pikol.svg \
        share/mime/packages/cz.pikol.Pikol.xml share/icons/hicolor/scalable/mimetypes/application-x-pikol-scheme.svg \
        share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/cz.pikol.Pikol.png; do
        if [[ ! -f "$usr/$file" ]]; then
            echo "not installed: $file"
            missing=1
        fi
    done
    # The sound and ZIP modules, in a folder of their own under the libraries.
    for module in pikol-sdlsound.so pikol-zip.so; do
        if [[ -z "$(find "$usr/lib"* -path "*/pikol/$module")" ]]; then
            echo "not installed: the module $module"
            missing=1
        fi
    done
    ((missing == 0)) || exit 1
    translated "$usr"
    knows_shared_schemes "$usr"

    # The installed program fills the user's folder from the installed game
    # folder, not from the sources': a folder only the staged copy has, met
    # by a file of the same name at home, stops it with a message naming it.
    mkdir "$usr/share/pikol/game/staged-only"
    touch "$usr/share/pikol/game/staged-only/mark"
    mkdir -p "$scratch/home/.local/share/pikol"
    touch "$scratch/home/.local/share/pikol/staged-only"
    local status=0
    (cd / && env -u XDG_DATA_HOME HOME="$scratch/home" timeout 60 "$usr/games/pikol") \
        2>"$scratch/stderr" || status=$?
    cat "$scratch/stderr"
    [[ $status == 1 ]] && grep -q "Nelze založit složku „$scratch/home/.local/share/pikol/staged-only“" "$scratch/stderr"
    rm -r "$usr/share/pikol/game/staged-only" "$scratch/home"

    plays_quietly "$usr"
    shares_through_its_module "$usr"
}

# The desktop files speak Czech and Slovak besides English, and the
# handbook has every page in every language.
translated() {
    local usr=$1 language pages
    grep -q '^Comment\[cs\]=' "$usr/share/applications/cz.pikol.Pikol.desktop"
    grep -q '^Comment\[sk\]=' "$usr/share/applications/cz.pikol.Pikol.desktop"
    grep -q '<summary xml:lang="cs">' "$usr/share/metainfo/cz.pikol.Pikol.metainfo.xml"
    grep -q '<summary xml:lang="sk">' "$usr/share/metainfo/cz.pikol.Pikol.metainfo.xml"
    pages=$(cd "$usr/share/help/C/pikol" && ls)
    for language in cs sk; do
        if [[ "$(cd "$usr/share/help/$language/pikol" && ls)" != "$pages" ]]; then
            echo "the handbook in $language has other pages than in English"
            exit 1
        fi
    done
}

# The desktop knows a shared scheme by its name and opens it with the game:
# the MIME database built from the installed package names the type for
# *.pikol, and the menu entry takes that type and the file.
knows_shared_schemes() {
    local usr=$1
    if command -v update-mime-database >/dev/null; then
        cp -r "$usr/share/mime" "$scratch/mime"
        XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime"
        grep -qx '50:application/x-pikol-scheme:\*\.pikol' "$scratch/mime/globs2"
        grep -qx 'application/x-pikol-scheme application/zip' "$scratch/mime/subclasses"
        rm -r "$scratch/mime"
    fi
    grep -qx 'MimeType=application/x-pikol-scheme;' "$usr/share/applications/cz.pikol.Pikol.desktop"
    grep -qx 'Exec=pikol %f' "$usr/share/applications/cz.pikol.Pikol.desktop"
}

# The installed program loads the sound module installed with it and, on a
# machine without a sound card or sound server, plays silently and says
# nothing. ALSA without its configuration knows no card, even where the
# machine has one, so nothing plays aloud.
plays_quietly() {
    local usr=$1
    mkdir -m 700 "$scratch/runtime"
    (cd / && exec env -u XDG_DATA_HOME -u SDL_AUDIODRIVER HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
        PULSE_SERVER="unix:$scratch/runtime/no-server" ALSA_CONFIG_PATH=/dev/null "$usr/games/pikol") \
        2>"$scratch/stderr" &
    local pid=$! tries
    # Once the player's worker has opened the sound device or found none,
    # every sound library has had its say, and the worker waits for commands.
    for ((tries = 0; tries < 600; ++tries)); do
        sound_worker_waits "$pid" && break
        sleep 0.1
    done
    local module archives
    module=$(grep -o "$usr/lib.*/pikol-sdlsound.so" "/proc/$pid/maps" 2>/dev/null | head -n 1) || true
    archives=$(grep -o "[^ ]*\(pikol-zip\|libarchive\)[^ ]*" "/proc/$pid/maps" 2>/dev/null | sort -u) || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    if ((tries == 600)); then
        echo "the player's worker never came to wait for commands"
        exit 1
    fi
    if [[ -z "$module" ]]; then
        echo "the installed program did not load the installed sound module"
        exit 1
    fi
    if [[ -n "$archives" ]]; then
        echo "a start that shares no scheme loaded the ZIP code: $archives"
        exit 1
    fi
    if [[ -s "$scratch/stderr" ]]; then
        echo "a start without sound said:"
        cat "$scratch/stderr"
        exit 1
    fi
}

# A shared scheme brought in loads the ZIP module installed with the
# program: here an empty file, which the module is loaded to refuse.
shares_through_its_module() {
    local usr=$1 module= tries
    : >"$scratch/Prázdné.pikol"
    (cd / && exec env -u XDG_DATA_HOME HOME="$scratch/home" "$usr/games/pikol" "$scratch/Prázdné.pikol") \
        2>"$scratch/stderr" &
    local pid=$!
    for ((tries = 0; tries < 600; ++tries)); do
        module=$(grep -o "$usr/lib.*/pikol-zip.so" "/proc/$pid/maps" 2>/dev/null | head -n 1) && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    if [[ -z "$module" ]]; then
        echo "the installed program did not load the installed ZIP module for a shared scheme"
        cat "$scratch/stderr"
        exit 1
    fi
}

# Whether the player's worker ("pikol-sound") waits for a command: asleep in
# a futex wait on a condition with no time-out (FUTEX_WAIT_BITSET, op 9, with
# no timeout argument), where it goes only once the sound device is open or
# found missing. Opening the device, tried without a card or a server, waits
# with a time-out at most (a lock taken in passing is a plain FUTEX_WAIT).
sound_worker_waits() {
    local task
    for task in /proc/"$1"/task/*; do
        [[ "$(cat "$task/comm" 2>/dev/null)" == pikol-sound ]] || continue
        [[ "$(sed 's/.*) //' "$task/stat" 2>/dev/null | cut -d ' ' -f 1)" == S ]] || continue
        [[ "$(cat "$task/wchan" 2>/dev/null)" == *futex* ]] || continue
        local call
        call=($(cat "$task/syscall" 2>/dev/null)) || continue
        ((${#call[@]} >= 5)) && (((call[2] & 0x7f) == 9 && call[4] == 0)) && return 0
    done
    return 1
}

# What appstreamcli says of the metainfo, through the given command: valid,
# or with the one warning the project cannot meet and nothing else worse
# than a hint (validate-tree indents its findings under each file). The project has no homepage, nor any other web address to
# give in its place, so AppStream 1.0's url-homepage-missing stands.
appstream_accepts() {
    local report status=0
    report=$("$@" 2>&1) || status=$?
    echo "$report"
    ((status == 0)) || [[ "$(awk '/^ *[EW]: / { print $1, $3 }' <<<"$report")" == "W: url-homepage-missing" ]]
}

validate() {
    local folder=$1 ran=0
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$folder/cz.pikol.Pikol.desktop"
        ran=1
    fi
    if command -v appstreamcli >/dev/null; then
        appstream_accepts appstreamcli validate --no-net "$folder/cz.pikol.Pikol.metainfo.xml"
        ran=1
    fi
    # Neither validator installed: skipped, not passed.
    ((ran)) || exit 77
}

# One language's handbook is valid Mallard and its links lead to its pages.
handbook() {
    local folder=$1
    # Without yelp-tools: skipped, not passed.
    command -v yelp-check >/dev/null || exit 77
    yelp-check validate "$folder"
    yelp-check links "$folder"
}

# The Debian package made from the build: lintian finds no error and no
# warning in it. Its override of AppStream's verdict hides nothing but the
# missing homepage: appstreamcli checks the package's files as lintian has
# it check them, and says nothing else.
package() {
    local build=$1 tool
    for tool in cpack dpkg-shlibdeps file lintian; do
        # Without the packaging tools: skipped, not passed.
        command -v "$tool" >/dev/null || exit 77
    done
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    bash "$repo/scripts/package.sh" --pack "$build" "$scratch" >/dev/null
    lintian --fail-on error,warning --display-info "$scratch"/pikol_*.deb
    if command -v appstreamcli >/dev/null; then
        dpkg-deb -x "$scratch"/pikol_*.deb "$scratch/tree"
        appstream_accepts appstreamcli validate-tree --no-net "$scratch/tree"
    fi
}

# Packed as scripts/package.sh packs, by two callers as unlike as Debian's
# reproducibility tests make them (umask, time zone, locale, folder), the
# package is the same bytes; every file and folder in it, and its own
# members, have Debian's modes, root as owner and the last commit's time
# (the changelog's without a checkout), not the time it was packed.
# The build itself is the test suite's, with the paths it runs by: two
# whole builds compared are tools/reproducible-package.sh's work.
reproducible() {
    local build=$1 tool
    for tool in cpack dpkg-shlibdeps git ar; do
        command -v "$tool" >/dev/null || exit 77
    done
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    mkdir "$scratch/first" "$scratch/second"
    (umask 022 && cd / && env -u LC_ALL -u SOURCE_DATE_EPOCH TZ=UTC LANG=C.UTF-8 \
        bash "$repo/scripts/package.sh" --pack "$build" "$scratch/first" >/dev/null)
    (umask 002 && cd "$scratch" && env -u LC_ALL -u SOURCE_DATE_EPOCH TZ=Pacific/Kiritimati LANG=cs_CZ.UTF-8 \
        LANGUAGE=cs bash "$repo/scripts/package.sh" --pack "$build" "$scratch/second" >/dev/null)
    local first=("$scratch"/first/pikol_*.deb) second=("$scratch"/second/pikol_*.deb)
    if ! cmp "${first[0]}" "${second[0]}"; then
        echo "packed twice, the package differs:"
        diff <(listing "${first[0]}") <(listing "${second[0]}") || true
        exit 1
    fi

    local when
    if [[ -e "$repo/.git" ]]; then
        when=$(git -c safe.directory="$repo" -C "$repo" log -1 --format=%ct)
    else
        when=$(dpkg-parsechangelog -l "$repo/cmake/debian/changelog" -S Timestamp)
    fi
    when=$(TZ=UTC date -d "@$when" '+%Y-%m-%d %H:%M')
    local wrong
    wrong=$(listing "${first[0]}" | awk -v when="$when" '
        !($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" || $1 == "-rwxr-xr-x") ||
        $2 != "0/0" || $4 " " $5 != when')
    if [[ -n "$wrong" ]]; then
        echo "not Debian's mode, not root's or not made at the last commit ($when UTC):"
        echo "$wrong"
        exit 1
    fi
}

# Every member of a package, the package's own, its control files' and its
# files', as "mode owner size date time name", in UTC.
listing() {
    local package=$1
    TZ=UTC LC_ALL=C ar tv "$package" |
        awk '{ printf "-%s %s %s %s-%02d-%02d %s %s\n", $1, $2, $3, $7, \
            index("JanFebMarAprMayJunJulAugSepOctNovDec", $4) / 3 + 1, $5, $6, $8 }'
    dpkg-deb --ctrl-tarfile "$package" | TZ=UTC LC_ALL=C tar -tv --numeric-owner --full-time |
        awk '{ $5 = substr($5, 1, 5); print }'
    dpkg-deb --fsys-tarfile "$package" | TZ=UTC LC_ALL=C tar -tv --numeric-owner --full-time |
        awk '{ $5 = substr($5, 1, 5); print }'
}

"$@"
