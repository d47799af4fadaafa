#!/usr/bin/env bash
# Starts a Tastenwerk program on the current display, waits for its main window, saves a
# screenshot of that window and ends the program. Fails when the program ends first or when no
# window with the main window's exact caption shows within ten seconds.
# Usage: scripts/main_window_shot.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program="$1" shot="$2" caption="Morvens Tastenwerk 2.22"
"$program" &
pid=$!
trap 'kill "$pid" 2> /dev/null || true' EXIT
# The window is found by its exact caption, so a caption with anything added would fail here.
shown=false
for _ in $(seq 1 100); do
    if xwd -silent -name "$caption" > /dev/null 2>&1; then
        shown=true
        break
    fi
    kill -0 "$pid" 2> /dev/null || { echo "Tastenwerk ended before its window showed." >&2; exit 1; }
    sleep 0.1
done
if ! $shown; then
    echo "No window \"$caption\" showed within ten seconds." >&2
    exit 1
fi
sleep 1  # let every control paint itself
xwd -silent -name "$caption" | /usr/bin/convert xwd:- "$shot"
kill "$pid"
wait "$pid" 2> /dev/null || true
trap - EXIT
