#!/usr/bin/env bash
# Runs a Windows program under wine without a display, in a private wine prefix, and passes the
# QT_ variables of its environment on to the program: wine keeps those from Windows programs, so
# they are set inside the program's own environment through cmd. Qt's log then goes to stderr,
# not to the debugger channel, which nobody reads here.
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
trap 'rm -f "$out" "$err" ${batch:+"$batch"}' EXIT
run() {
    local status=0
    "$@" >"$out" 2>"$err" || status=$?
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
