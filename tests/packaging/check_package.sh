#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks its file list against the expected one,
# checks that the desktop entry starts the packed program, runs the unpacked wyrdling-names on the
# unpacked samples, and starts the unpacked wyrdling as a user whose data folder is new: as in any
# system-wide install it must find the samples from its own location, copy them into that folder
# and open the general sample.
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
home=$root/home
mkdir -m 700 "$home"
HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen \
  "$root/usr/games/wyrdling" >"$home/output.log" 2>&1 &
program_pid=$!
record=$home/data/Wyrdling/wyd.ini
expected_record=$(printf '"/Rules/Rules.nam"\r\n')
# The record is written once the sample is open; a minute is far more than any machine needs.
for _ in $(seq 600); do
  [ "$(cat "$record" 2>/dev/null)" = "$expected_record" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
if [ "$(cat "$record" 2>/dev/null)" != "$expected_record" ]; then
  echo "the unpacked wyrdling did not record the opened sample; its record holds: $(cat -A "$record" 2>&1)"
  cat "$home/output.log"
  exit 1
fi
if ! diff <(ls "$root/usr/share/wyrdling/Rules") <(ls "$home/data/Wyrdling/Rules"); then
  echo "the user's Rules folder is not a copy of the bundled samples (< bundled, > copied)"
  exit 1
fi

echo "the package holds the expected files, its desktop entry starts its program, its wyrdling-names"
echo "makes names from its samples, and its wyrdling copies them for a new user and opens one"
