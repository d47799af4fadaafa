#!/usr/bin/env bash
# Photographs the main window of the Windows build as wine shows it, on a virtual display:
# unpacks dist/tastenwerk-windows-x64.zip (scripts/windows.sh makes it) and runs the
# Tastenwerk\tastenwerk.exe it holds on a wine desktop of 1024 x 768, then cuts the window out
# of the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/docs/screenshots/windows_main_window.png

scripts/setup.sh
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q dist/tastenwerk-windows-x64.zip -d "$unpacked"

export WINEPREFIX=$root/build-windows/wine
export TASTENWERK_WINE_DISPLAY=1
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1"/scripts/wine_run.sh explorer /desktop=Tastenwerk,1024x768 "$2"/Tastenwerk/tastenwerk.exe &
    # The window is drawn once wine has started the desktop and the program.
    sleep 15
    xwd -root -silent | /usr/bin/convert xwd:- -trim +repage "$3"
    wineserver --kill' _ "$root" "$unpacked" "$out"
echo "Saved $out"
