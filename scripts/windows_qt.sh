#!/usr/bin/env bash
# Cross-builds the Qt that the Windows build links against, once, into a cache outside the
# checkout, and prints its prefix as the last line. The cache is keyed by the Qt version and
# by what shapes the build (the Debian package version, the options, the toolchain file); a
# build counts as cached only once it has been installed completely.
#
# Environment: TASTENWERK_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/tastenwerk),
# TASTENWERK_QT_JOBS (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${TASTENWERK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tastenwerk}
jobs=${TASTENWERK_QT_JOBS:-$(nproc)}
toolchain=$root/cmake/mingw-w64.cmake

# Debian's own moc, rcc and uic serve as the host tools, so the source is the same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream_version=${host_version%%+*}
host_cmake_dir=/usr/lib/$(gcc -dumpmachine)/cmake

# Only what the windows and their tests use: Core, Gui, Widgets and Test with the Windows and
# offscreen platforms. The dfsg source lacks the tablet header, and with OpenGL off the
# Windows platform has to go without dynamic GL.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
)
key=$( (echo "$host_version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain") |
       sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream_version-$key
if [ -f "$prefix/.complete" ]; then
    echo "Windows Qt $upstream_version from the cache: $prefix" >&2
    echo "$prefix"
    exit 0
fi

work=$cache/work-qt-$upstream_version-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"

# Fetches the source package through a deb-src entry for the mirror apt already uses, with a
# private apt configuration so nothing under /etc changes.
mirror=$(grep -hoE '^URIs: *[^ ]+/debian/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1 |
         sed -E 's/^URIs: *//')
[ -n "$mirror" ] || mirror=$(grep -hoE '^deb +[^ ]+/debian/? ' /etc/apt/sources.list 2>/dev/null |
                             head -n1 | awk '{print $2}')
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
    >"$apt_dir/sources.list"
cat >"$apt_dir/apt.conf" <<CONF
Dir::State "$apt_dir";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir";
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/none";
CONF
echo "Fetching the source of Qt $host_version from $mirror" >&2
export APT_CONFIG=$apt_dir/apt.conf
apt-get update -q >&2
(cd "$work" && apt-get source -q --download-only "qt6-base=$host_version" >&2)
dpkg-source -x "$work"/qt6-base_*.dsc "$work/source" >&2
unset APT_CONFIG

# The Debian patches are applied by dpkg-source; the build itself is an ordinary cross-build.
echo "Configuring Qt $upstream_version for Windows" >&2
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DQt6HostInfo_DIR="$host_cmake_dir/Qt6HostInfo" \
    "${qt_options[@]}" >&2
echo "Building Qt with $jobs jobs (progress in [done/total])" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" --strip >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "Windows Qt $upstream_version built into $prefix" >&2
echo "$prefix"
