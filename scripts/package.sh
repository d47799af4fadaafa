#!/usr/bin/env bash
# Builds Tastenwerk's Debian package in build-package/ and checks the files it installs with
# the desktop's own validators. With --try-install, as CI runs it, it then installs the package
# with apt-get, starts the installed program on a virtual display, waits for its main window
# and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PACKAGE_BUILD_DIR:-build-package}"
try_install=false
case "${1:-}" in
    "") ;;
    --try-install) try_install=true ;;
    *) echo "Usage: $0 [--try-install]" >&2; exit 2 ;;
esac

scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTASTENWERK_BUILD_UI=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel
id="$(sed -n 's/^TASTENWERK_DESKTOP_ID:INTERNAL=//p' "$build/CMakeCache.txt")"
[ -n "$id" ] || { echo "The build has no desktop id." >&2; exit 1; }

# The installed files, validated where an installation puts them.
stage="$PWD/$build/stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" > /dev/null
share="$stage/usr/share"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The validators look at one file each; that the files name each other is checked here.
grep -qx "Icon=$id" "$share/applications/$id.desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml"
for icon in "$share/icons/hicolor/scalable/apps/$id.svg" \
            "$share/icons/hicolor/"{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}"/apps/$id.png"; do
    [ -f "$icon" ] || { echo "Icon missing: $icon" >&2; exit 1; }
done
echo "Installed files of $id: valid."

rm -f "$build"/tastenwerk_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
debs=("$build"/tastenwerk_*.deb)
deb="$PWD/${debs[0]}"
echo "Package: $deb ($(stat -c %s "$deb") bytes)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
$try_install || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W -f='${Status}' tastenwerk 2> /dev/null | grep -q 'install ok installed'; then
    echo "A tastenwerk package is installed already; this check would remove it, so it stops." >&2
    exit 1
fi
$sudo apt-get install -y -q -o DPkg::Lock::Timeout=120 "$deb"
trap '$sudo apt-get remove -y -q -o DPkg::Lock::Timeout=120 tastenwerk > /dev/null' EXIT
[ "$(command -v tastenwerk)" = /usr/bin/tastenwerk ] || { echo "tastenwerk is not in /usr/bin." >&2; exit 1; }

shot="$PWD/$build/installed_main_window.png"
rm -f "$shot"
XDG_RUNTIME_DIR="$(mktemp -d)"  # a private runtime folder, as a desktop session would give
export XDG_RUNTIME_DIR
xvfb-run -a -s "-screen 0 1024x768x24" scripts/main_window_shot.sh /usr/bin/tastenwerk "$shot"
rm -rf "$XDG_RUNTIME_DIR"
echo "The installed tastenwerk showed its main window: $shot"

trap - EXIT
$sudo apt-get remove -y -q -o DPkg::Lock::Timeout=120 tastenwerk
if [ -e /usr/bin/tastenwerk ]; then
    echo "/usr/bin/tastenwerk is still there after the package was removed." >&2
    exit 1
fi
echo "Package installed, started and removed again."
