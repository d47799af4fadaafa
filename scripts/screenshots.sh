#!/usr/bin/env bash
# Builds Tastenwerk and photographs its three windows on a virtual display into docs/screenshots/
# in German and into docs/screenshots/en/ in English: main_window.png, key_picker.png and
# about_window.png, then key_picker_tooltip.png, the key picker with the tool tip of a bound key
# open, and key_picker_menu.png, with that key's menu open.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"

scripts/setup.sh
cmake -S . -B "$build" -DTASTENWERK_BUILD_UI=ON
cmake --build "$build" --parallel --target window_screenshots
mkdir -p docs/screenshots/en
# Settings of their own, so that the pictures show the program as first started, not a game
# folder that this machine's Tastenwerk remembers.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
for language in de en; do
    folder=docs/screenshots
    [ "$language" = de ] || folder=docs/screenshots/$language
    LANGUAGE=$language XDG_CONFIG_HOME=$settings xvfb-run -a -s "-screen 0 1024x768x24" \
        "$build/tools/window_screenshots" "$folder"
done
