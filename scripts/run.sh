#!/usr/bin/env bash
# Installs what is missing, builds Tastenwerk and starts it. Without a display it starts the
# program on a virtual one instead, saves a screenshot of the main window and ends the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"

scripts/setup.sh
cmake -S . -B "$build" -DTASTENWERK_BUILD_UI=ON
cmake --build "$build" --parallel

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/ui/tastenwerk"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting Tastenwerk on a virtual display and saving a screenshot of its main window."
shot="$PWD/$build/main_window.png"
rm -f "$shot"
XDG_RUNTIME_DIR="$(mktemp -d)"  # a private runtime folder, as a desktop session would give
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$build/ui/tastenwerk" "$shot" <<'SHOOT'
set -euo pipefail
program="$1" shot="$2" caption="Morvens Tastenwerk 2.22"
"$program" &
pid=$!
# The window is found by its exact caption, so a caption with anything added would fail here.
for _ in $(seq 1 100); do
    xwd -silent -name "$caption" > /dev/null 2>&1 && break
    kill -0 "$pid" 2> /dev/null || { echo "Tastenwerk ended before its window showed." >&2; exit 1; }
    sleep 0.1
done
sleep 1  # let every control paint itself
status=0
xwd -silent -name "$caption" | /usr/bin/convert xwd:- "$shot" || status=$?
kill "$pid"
wait "$pid" 2> /dev/null || true
exit "$status"
SHOOT
echo "Screenshot of the main window: $shot"
