#!/usr/bin/env bash
# The Windows version resource and the program agree: the resource's numbers are the program's
# version, its texts write them as a Windows version record does (the minor number in two digits,
# the revision in four: 3.01.0005), and the program shows the same major, minor and revision
# numbers (3.1.5) in its About window and --version. Arguments: the resource script, the program.
set -uo pipefail
resource=$1 program=$2

failed=0
fail() { printf '%s\n' "$*"; failed=1; }

numbers=$(sed -n 's/^FILEVERSION \([0-9]*,[0-9]*,[0-9]*,[0-9]*\)$/\1/p' "$resource")
[ -n "$numbers" ] || { echo "$resource: no FILEVERSION line"; exit 1; }
IFS=, read -r major minor patch revision <<<"$numbers"
grep -qxF "PRODUCTVERSION $numbers" "$resource" || fail "PRODUCTVERSION differs from FILEVERSION $numbers"

text=$(printf '%d.%02d.%04d' "$major" "$minor" "$revision")
for key in FileVersion ProductVersion; do
  line=$(grep -F "VALUE \"$key\"" "$resource")
  [ "$line" = "      VALUE \"$key\", \"$text\"" ] || fail "$key: wanted \"$text\" for $numbers, found: $line"
done

shown=$("$program" --version)
[ "$shown" = "Wyrdling $major.$minor.$revision" ] || fail "--version shows \"$shown\", the resource holds $numbers"
exit $failed
