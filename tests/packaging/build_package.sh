#!/usr/bin/env bash
# Packs the build folder's installed files into the Debian package, as a user would with cpack.
# Usage: build_package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build_dir=$1 output_dir=$2

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "skipped: dpkg-deb and dpkg-shlibdeps are needed to build the Debian package (Debian's dpkg-dev)"
  exit 77
fi
rm -rf "$output_dir"
mkdir -p "$output_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$output_dir"
