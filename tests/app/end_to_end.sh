#!/usr/bin/env bash
# Starts the real program under a virtual X display from a fresh program folder: it must come up,
# stay up past the splash's five seconds, and record the bundled sample as the last file used.
set -euo pipefail
program_dir=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$program_dir"/. "$folder"/
rm -f "$folder/wyd.ini"

set +e
timeout --signal=TERM 8 xvfb-run -a -s "-screen 0 1024x768x24" "$folder/wyrdling" >"$folder/output.log" 2>&1
status=$?
set -e

if [ "$status" -ne 124 ] && [ "$status" -ne 143 ]; then
  echo "the program ended by itself (status $status) instead of staying up:"
  cat "$folder/output.log"
  exit 1
fi
expected=$(printf '"/Rules/Rules.nam"\r\n')
actual=$(cat "$folder/wyd.ini" 2>/dev/null || echo "<no wyd.ini>")
if [ "$actual" != "$expected" ]; then
  echo "wyd.ini holds: $actual"
  exit 1
fi
echo "the program came up and recorded the sample"
