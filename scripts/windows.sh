#!/usr/bin/env bash
# Builds Tastenwerk for 64-bit Windows on Debian 12 and runs every core and window test under
# wine without a display; ends with dist/tastenwerk-windows-x64.zip and the setup program
# dist/tastenwerk-windows-x64-setup.exe. Installs what is missing, and cross-builds the Qt it
# needs once into a cache outside the checkout (see scripts/windows_qt.sh).
#
# Environment: TASTENWERK_CACHE (where Qt and the default wine prefix go),
# TASTENWERK_QT_JOBS (jobs for the Qt build, default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup.sh ninja-build perl googletest g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
    wine wine64 fonts-wine nsis zip unzip locales

# The window tests run in German, and wine takes the Windows user's language from LC_ALL; a
# locale that the host lacks would break wine's non-ASCII file names, so it is made once.
if ! locale -a 2> /dev/null | grep -qix 'de_DE\.utf-\?8'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Generating the locale de_DE.UTF-8"
    $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

qt=$(scripts/windows_qt.sh | tail -n1)

build=$root/build-windows
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" -DTASTENWERK_BUILD_UI=ON
cmake --build "$build" --parallel "$(nproc)"

# One wine prefix per build tree, made before the tests start, and one wine server kept
# running for all of them: a server that is just shutting down can fail the next start.
export WINEPREFIX=$build/wine
export WINEDEBUG=-all
wineserver --kill 2>/dev/null || true  # one left over from an interrupted run
# The folders of symbolic links that scripts/wine_run.sh makes for each test program, left
# behind by a program that ran into its time-out and was killed with its runner.
rm -rf "$WINEPREFIX"/drive_c/tastenwerk-links.*
# wineboot complains about the 32-bit half of wine, which these programs do not need; the
# prefix is ready once its server has written the registry and ended.
WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY="" wineboot --init || true
wineserver --wait
[ -f "$WINEPREFIX/system.reg" ] || { echo "wine prefix $WINEPREFIX was not created" >&2; exit 1; }
wineserver --persistent
trap 'wineserver --kill || true' EXIT
# At most six test programs at once: with fifteen, wine now and then failed to run one (it ended
# with no output, or ran into its time-out) in two of eight full runs; with six, twenty runs in
# a row passed, and took a second longer. Should it happen all the same, a failed test gets a
# second run; a test that fails twice still fails the build.
jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --repeat until-pass:2

mkdir -p dist
rm -f dist/tastenwerk-windows-x64.zip dist/tastenwerk-windows-x64-setup.exe
(cd "$build" && cpack -G ZIP -B "$build/packages" && cpack -G NSIS -B "$build/packages")
cp "$build/packages/tastenwerk-windows-x64.zip" dist/
# The zip unpacks into a folder of its own, Tastenwerk\, with the program in it.
if ! unzip -Z1 dist/tastenwerk-windows-x64.zip | grep -qx 'Tastenwerk/tastenwerk\.exe'; then
    echo "dist/tastenwerk-windows-x64.zip does not hold Tastenwerk/tastenwerk.exe" >&2
    exit 1
fi
cp "$build/packages/tastenwerk-windows-x64.exe" dist/tastenwerk-windows-x64-setup.exe
echo "Windows build: $(ls dist/tastenwerk-windows-x64.zip dist/tastenwerk-windows-x64-setup.exe)"
