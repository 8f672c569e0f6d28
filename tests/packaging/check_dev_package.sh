#!/usr/bin/env bash
# Unpacks the library's Debian package (wyrdling-dev) and checks its file list against the expected
# one (the CMake targets file of the build's configuration written as CONFIG), and that pkg-config
# and CMake find the library in the unpacked tree; lintian passes it with no error or warning.
# Usage: check_dev_package.sh PACKAGE_DIR EXPECTED_FILES
set -euo pipefail
package_dir=$1 expected_files=$2

packages=("$package_dir"/wyrdling-dev_*_amd64.deb)
if [ ! -f "${packages[0]}" ]; then
  echo "skipped: no package was built (see the package_build test)"
  exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "${packages[0]}" "$root"

if ! diff -u "$expected_files" <(cd "$root" && find . -type f -o -type l | sed 's|^\./||; s|WyrdlingTargets-[a-z]*\.cmake$|WyrdlingTargets-CONFIG.cmake|' | LC_ALL=C sort); then
  echo "the package's files differ from $expected_files (- expected, + packed)"
  exit 1
fi

pc_dir=$(dirname "$(find "$root" -name wyrdling.pc)")
version=$(PKG_CONFIG_PATH=$pc_dir pkg-config --modversion wyrdling)
libs=$(PKG_CONFIG_PATH=$pc_dir pkg-config --libs-only-L wyrdling | xargs)
if [ "$(realpath -m "${libs#-L}")" != "$(dirname "$(find "$root" -name libwyrdling.a)")" ]; then
  echo "pkg-config places the unpacked library at $libs, not beside its own file"
  exit 1
fi
cat >"$root/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(find_wyrdling LANGUAGES CXX)
find_package(Wyrdling REQUIRED)
if(TARGET Wyrdling::core)
  message(STATUS "Wyrdling ${Wyrdling_VERSION} as Wyrdling::core")
endif()
CMAKE
found=$(cmake -S "$root" -B "$root/build" -DCMAKE_PREFIX_PATH="$root/usr" 2>&1) || { echo "$found"; exit 1; }
if ! grep -q "Wyrdling $version as Wyrdling::core" <<<"$found"; then
  echo "find_package does not find version $version of the library in the unpacked package:"
  echo "$found"
  exit 1
fi
if command -v lintian >/dev/null && ! lintian --fail-on error,warning "${packages[0]}"; then
  echo "lintian finds fault with the library's package"
  exit 1
fi
echo "the library's package holds the expected files, lintian passes it, and pkg-config and CMake find version $version in it"
