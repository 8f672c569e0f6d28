#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks its file list against the expected one,
# checks that the desktop entry starts the packed program, and runs the unpacked wyrdling-names on
# the unpacked samples.
# Usage: check_package.sh PACKAGE_DIR EXPECTED_FILES
set -euo pipefail
package_dir=$1 expected_files=$2

packages=("$package_dir"/wyrdling_*_amd64.deb)
if [ ! -f "${packages[0]}" ]; then
  echo "skipped: no package was built (see the package_build test)"
  exit 77
fi
if [ ${#packages[@]} -ne 1 ]; then
  echo "expected one package, found: ${packages[*]}"
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "${packages[0]}" "$root"

if ! diff -u "$expected_files" <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); then
  echo "the package's files differ from $expected_files (- expected, + packed)"
  exit 1
fi

exec_line=$(grep '^Exec=' "$root/usr/share/applications/wyrdling.desktop")
program=${exec_line#Exec=}
program=${program%% *}
if [ ! -x "$root$program" ]; then
  echo "the desktop entry's $exec_line names no program of the package"
  exit 1
fi

names=$("$root/usr/games/wyrdling-names" --seed 7 --count 5 "$root/usr/share/wyrdling/Rules/Elves.nam")
if [ "$(printf '%s\n' "$names" | grep -c '^[[:alpha:]]\{2,\}$')" -ne 5 ]; then
  echo "the unpacked wyrdling-names printed, for five names from the unpacked Elves.nam:"
  printf '%s\n' "$names"
  exit 1
fi
echo "the package holds the expected files, and its wyrdling-names makes names from its samples"
