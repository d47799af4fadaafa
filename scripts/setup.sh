#!/usr/bin/env bash
# Installs what Tastenwerk needs on Debian 12, when it is missing.
#
# Usage: scripts/setup.sh [build | test] [PACKAGE...]
#   build  what building and running the program needs (scripts/run.sh): the compiler, CMake,
#          Qt with its translation tools and translations, the fonts, and the virtual display
#          and screenshot tools for a machine without a display.
#   test   that, and what the tests, the benchmarks, the formatting check and the Debian
#          package need (scripts/test.sh, CI). This is the set when none is named.
# Packages named after the set are installed too, for the builds that need more (Windows);
# when the first argument names no set, every argument is such a package.
set -euo pipefail

# qt6-l10n-tools compiles the windows' translations (lrelease), for the Windows build too, and
# checks them (lupdate); qt6-translations-l10n has Qt's own translations of its dialogs.
# scripts/main_window_shot.sh photographs the main window with xwd (x11-apps) and convert
# (imagemagick) on the virtual display of xvfb-run (xvfb, xauth).
build_packages=(build-essential cmake qt6-base-dev qt6-l10n-tools qt6-translations-l10n
                libfontconfig-dev fonts-dejavu-core fonts-liberation2
                xvfb xauth x11-apps imagemagick)
# GoogleTest and Google Benchmark, hyperfine for the start-up, clang-format for CI's check, and
# for the Debian package its validators and what cpack -G DEB runs (dpkg-shlibdeps, file).
test_packages=(libgtest-dev libbenchmark-dev hyperfine clang-format
               desktop-file-utils appstream dpkg-dev file)

set_name=test
case "${1:-}" in
    build|test) set_name=$1; shift ;;
esac
packages=("${build_packages[@]}")
[ "$set_name" = build ] || packages+=("${test_packages[@]}")
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
