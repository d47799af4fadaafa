#!/usr/bin/env bash
# Installs what building, testing and running Tastenwerk needs on Debian 12, when it is missing.
# Packages named as arguments are installed too, for the builds that need more (Windows).
set -euo pipefail

# qt6-l10n-tools compiles the windows' translations (lrelease) and checks them (lupdate), for the
# Windows build too; qt6-translations-l10n has Qt's own translations of its dialogs.
packages=(build-essential cmake libgtest-dev qt6-base-dev qt6-l10n-tools qt6-translations-l10n
          xvfb xauth x11-apps imagemagick
          libfontconfig-dev fonts-dejavu-core fonts-liberation2 clang-format
          desktop-file-utils appstream dpkg-dev file libbenchmark-dev hyperfine "$@")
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
