#!/usr/bin/env bash
# Runs a Windows program under wine without a display, in a private wine prefix, and passes the
# QT_ variables of its environment on to the program: wine keeps those from Windows programs, so
# they are set inside the program's own environment through cmd. Qt's log then goes to stderr,
# not to the debugger channel, which nobody reads here. The symbolic links that the tests use
# are made on the host before the program starts (see below).
#
# Environment: WINEPREFIX (default: a prefix in the Tastenwerk cache), TASTENWERK_WINE_DISPLAY=1
# keeps DISPLAY for a program that is to be seen.
set -euo pipefail
cache=${TASTENWERK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tastenwerk}
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No installers for Mono or Gecko, no start-menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ "${TASTENWERK_WINE_DISPLAY:-0}" != 1 ]; then unset DISPLAY WAYLAND_DISPLAY; fi
mkdir -p "$WINEPREFIX"
# The first program of a wine session starts wine's services, which inherit its output and keep
# it open for as long as the wine server runs; a caller waiting for the end of the output would
# wait for that. So a program whose output nobody reads goes first.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true

# Wine starts other helpers on demand too (the desktop process with the first window, for one),
# and they inherit the output of the program that needed them. So the program writes into files,
# which are passed on once it has ended: a caller that reads the output to its end (ctest does)
# then never waits for a helper that outlives the program.
out=$(mktemp)
err=$(mktemp)
batch=""
links=""
trap 'rm -f "$out" "$err" ${batch:+"$batch"}; rm -rf ${links:+"$links"}' EXIT

# Wine makes no symbolic links of its own but follows the host's, so the links that the tests
# use are made here on the host before the program starts, in a folder of this run's own that
# the program finds in TASTENWERK_WINE_LINKS (as a Windows path): no host program has to be
# started from inside wine. A rename under wine moves the file a link leads to, not the link,
# but a folder moves with the links in it, so each link lies in a folder of the link's name,
# which a test makes its cstrike folder and moves back when it ends. The folder is in the
# prefix's drive C:, on the file system of the programs' temporary folder, so that each move is
# one rename.
#   config.cfg -> real.cfg   (tests/core/config_binds_test.cpp)
links=$(mktemp -d "$WINEPREFIX/drive_c/tastenwerk-links.XXXXXX")
mkdir "$links/config.cfg"
ln -s real.cfg "$links/config.cfg/config.cfg"
export TASTENWERK_WINE_LINKS="C:\\${links#"$WINEPREFIX/drive_c/"}"

# A Qt test program under wine now and then hangs at its exit, after it has printed all its
# results: its last thread waits for an answer of the wine server that does not come (seen about
# once in seventy runs of a window test on a loaded machine). Once the results are complete, the
# program has a few seconds to end by itself; otherwise it is ended here, the hang is said on
# stderr, and the results decide: a run whose totals count no failure passes.
program=$(basename "$1")
finished='^\*{9} Finished testing of '
run() {
    local status=0 launcher waited hung=""
    "$@" >"$out" 2>"$err" &
    launcher=$!
    while kill -0 "$launcher" 2>/dev/null; do
        if grep -qE "$finished" "$out"; then
            for ((waited = 0; waited < 100; ++waited)); do
                kill -0 "$launcher" 2>/dev/null || break
                sleep 0.1
            done
            if kill -0 "$launcher" 2>/dev/null; then
                hung=1
                # The Windows program, by its Windows path (this script names it otherwise).
                pkill -KILL -f "^[A-Za-z]:\\\\.*\\\\${program//./\\.}( |\$)" || true
                kill "$launcher" 2>/dev/null || true
            fi
            break
        fi
        sleep 0.1
    done
    wait "$launcher" || status=$?
    if [ -n "$hung" ]; then
        echo "wine_run.sh: $program hung at its exit after its results and was ended" >&2
        status=1
        grep -qE '^Totals: [0-9]+ passed, 0 failed' "$out" && status=0
    fi
    cat "$err" >&2
    cat "$out"
    return "$status"
}

if ! compgen -e | grep -q '^QT_'; then run wine "$@"; exit; fi

export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
mapfile -t qt_names < <(compgen -e | grep '^QT_')
# A batch file, because cmd takes no quotes that wine has escaped on its command line.
batch=$(mktemp --suffix=.cmd)
{
    echo "@echo off"
    for name in "${qt_names[@]}"; do echo "set \"$name=${!name}\""; done
    line="\"$(winepath -w "$1" 2>/dev/null)\""
    shift
    for argument in "$@"; do line+=" \"$argument\""; done
    echo "$line"
    echo "exit /b %ERRORLEVEL%"
} >"$batch"
run wine cmd /c "$(winepath -w "$batch" 2>/dev/null)"
