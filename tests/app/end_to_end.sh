#!/usr/bin/env bash
# Starts the real program under a virtual X display from a fresh program folder: it must come up,
# hand over from the splash to the main window and stay up, and record the bundled sample as the
# last file used. It waits for each step with a generous limit rather than a fixed time, so a slow
# or busy machine passes as well.
set -euo pipefail
source "$(dirname "$0")/program_windows.sh"

# Runs inside the virtual display: starts the program in folder $1 and watches its windows.
watch_program() {
  local folder=$1
  "$folder/wyrdling" >"$folder/output.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT

  # The main window is titled with the file it loaded; the splash has closed by then.
  wait_for_window '^Wyrdling : ' >/dev/null
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended after showing its main window:"
    cat "$folder/output.log"
    return 1
  fi
}

if [ "${1:-}" = --inside-display ]; then
  watch_program "$2"
  exit
fi

program_dir=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$program_dir"/. "$folder"/
rm -f "$folder/wyd.ini"

xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$folder"

expected=$(printf '"/Rules/Rules.nam"\r\n')
actual=$(cat "$folder/wyd.ini" 2>/dev/null || echo "<no wyd.ini>")
if [ "$actual" != "$expected" ]; then
  echo "wyd.ini holds: $actual"
  exit 1
fi
echo "the program came up, handed over to its main window and recorded the sample"
