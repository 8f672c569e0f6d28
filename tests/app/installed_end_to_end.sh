#!/usr/bin/env bash
# Runs the real program as an unprivileged user from a program folder that user cannot write to,
# as a system-wide install is, with a name file on its command line. It must work in the user's
# data folder: the samples copied there, and the last-file record naming the file it was given.
# Usage: installed_end_to_end.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1
if [ "$(id -u)" -ne 0 ]; then
  run_as_user=()
else
  # Root may write anywhere whatever the permission bits say: run as nobody instead.
  run_as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
chmod 755 "$folder"
mkdir -p "$folder/install" "$folder/home" "$folder/files"
cp -r "$program_dir"/. "$folder/install"/
rm -f "$folder/install/wyd.ini"
chmod -R a-w "$folder/install"
printf '"Given"\r\n"[first]"\r\n"Ka"\r\n"[middle]"\r\n"ri"\r\n"[last]"\r\n"on"\r\n"[stop]"\r\n' >"$folder/files/Given.nam"
if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$folder/home" "$folder/files"; fi

set +e
HOME="$folder/home" XDG_DATA_HOME="$folder/home/data" timeout --signal=TERM 9 "${run_as_user[@]}" \
  xvfb-run -a -s "-screen 0 1024x768x24" "$folder/install/wyrdling" "$folder/files/Given.nam" \
  >"$folder/output.log" 2>&1
status=$?
set -e

if [ "$status" -ne 124 ] && [ "$status" -ne 143 ]; then
  echo "the program ended by itself (status $status) instead of staying up:"
  cat "$folder/output.log"
  exit 1
fi
data="$folder/home/data/Wyrdling"
for sample in "$program_dir"/Rules/*.nam; do
  cmp -s "$sample" "$data/Rules/$(basename "$sample")" || { echo "sample $(basename "$sample") was not copied"; exit 1; }
done
expected=$(printf '"/%s"\r\n' "$folder/files/Given.nam")
actual=$(cat "$data/wyd.ini" 2>/dev/null || echo "<no wyd.ini>")
if [ "$actual" != "$expected" ]; then
  echo "wyd.ini holds: $actual, not $expected"
  exit 1
fi
[ ! -e "$folder/install/wyd.ini" ] || { echo "the program folder was written"; exit 1; }
echo "the installed program worked in the user's data folder and opened the file it was given"
