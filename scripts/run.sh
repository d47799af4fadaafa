#!/usr/bin/env bash
# Installs what building and running Tastenwerk needs when it is missing, builds the program
# and starts it. Without a display it starts the program on a virtual one instead, saves a
# screenshot of the main window and ends the program. The tests are not built here: that is
# scripts/test.sh, which installs what they need too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${BUILD_DIR:-build}")  # BUILD_DIR may be relative or absolute

scripts/setup.sh build
cmake -S . -B "$build" -DTASTENWERK_BUILD_UI=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/ui/tastenwerk"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting Tastenwerk on a virtual display and saving a screenshot of its main window."
shot="$build/main_window.png"
rm -f "$shot"
XDG_RUNTIME_DIR="$(mktemp -d)"  # a private runtime folder, as a desktop session would give
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" scripts/main_window_shot.sh "$build/ui/tastenwerk" "$shot"
echo "Screenshot of the main window: $shot"
