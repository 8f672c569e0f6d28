#!/usr/bin/env bash
# The name files' MIME type: the XML builds a MIME database in which *.nam is Wyrdling's type, and
# the desktop entry takes that type and passes the file on.
# Usage: mime_type_test.sh MIME_XML DESKTOP_ENTRY
set -euo pipefail
if ! command -v update-mime-database >/dev/null; then
  echo "skipped: update-mime-database is not installed (scripts/setup installs it)"
  exit 77
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/mime/packages"
cp "$1" "$folder/mime/packages/wyrdling.xml"
XDG_DATA_HOME="$folder" update-mime-database "$folder/mime" 2>&1 | tee "$folder/log"
if [ -s "$folder/log" ]; then
  echo "update-mime-database complained"
  exit 1
fi
grep -qx '50:application/x-wyrdling-names:\*\.nam' "$folder/mime/globs2" || { echo "*.nam is not the name-file type:"; cat "$folder/mime/globs2"; exit 1; }
grep -qx 'MimeType=application/x-wyrdling-names;' "$2" || { echo "the desktop entry does not take the type"; exit 1; }
grep -qx 'Exec=wyrdling %f' "$2" || { echo "the desktop entry does not pass the file"; exit 1; }
echo "*.nam opens in Wyrdling"
