#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks its file list against the expected one, that
# it recommends Qt's translations, and its programs' hardening, checks that the desktop entry starts the packed program, and runs the
# unpacked programs as a new user: wyrdling-names makes names from the unpacked samples by their
# sets' names, and wyrdling copies the samples into the user's data folder and opens the general one.
# Usage: check_package.sh PACKAGE_DIR EXPECTED_FILES hardened|hardened-unfortified|unhardened
set -euo pipefail
package_dir=$1 expected_files=$2 hardening=$3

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

# The German and French file dialogs need Qt's own translations.
recommends=$(dpkg-deb -f "${packages[0]}" Recommends)
if [ "$recommends" != qt6-translations-l10n ]; then
  echo "the package recommends \"$recommends\", not qt6-translations-l10n"
  exit 1
fi

# Built hardened: position-independent, full RELRO with immediate binding and stack protector, as
# readelf sees the packed programs. (Fortified calls are lintian's to judge: a program may call no
# function that has a fortified form.)
for program in "$root"/usr/games/*; do
  if [ "$hardening" = unhardened ]; then
    echo "not checked: the build was configured without its hardening"
    break
  fi
  headers=$(readelf --wide --file-header --program-headers --dynamic "$program")
  symbols=$(readelf --wide --dyn-syms "$program")
  for feature in "Type: *DYN" "GNU_RELRO" "FLAGS.*BIND_NOW" "__stack_chk_fail"; do
    if ! grep -q -- "$feature" <<<"$headers$symbols"; then
      echo "$(basename "$program") is not hardened: readelf finds no $feature"
      exit 1
    fi
  done
done

exec_line=$(grep '^Exec=' "$root/usr/share/applications/wyrdling.desktop")
program=${exec_line#Exec=}
program=${program%% *}
if [ ! -x "$root$program" ]; then
  echo "the desktop entry's $exec_line names no program of the package"
  exit 1
fi

# A new user has no name files of their own: the sets come from the unpacked samples, which the
# unpacked programs must find from their own location.
home=$root/home
mkdir -m 700 "$home"
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home

sets=$("$root/usr/games/wyrdling-names" --list | awk 'NR > 1 { print $1 }' | xargs)
samples=$(cd "$root/usr/share/wyrdling/Rules" && ls -- *.nam | sed 's/\.nam$//' | xargs)
if [ "$sets" != "$samples" ]; then
  echo "the unpacked wyrdling-names lists the sets [$sets], the package holds [$samples]"
  exit 1
fi
names=$("$root/usr/games/wyrdling-names" --seed 7 --count 5 elves)
if [ "$(printf '%s\n' "$names" | grep -c '^[[:alpha:]]\{2,\}$')" -ne 5 ]; then
  echo "the unpacked wyrdling-names printed, for five names of the set elves:"
  printf '%s\n' "$names"
  exit 1
fi

QT_QPA_PLATFORM=offscreen "$root/usr/games/wyrdling" >"$home/output.log" 2>&1 &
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
echo "makes names from its samples by name, and its wyrdling copies them for a new user and opens one"
