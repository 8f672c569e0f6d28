#!/usr/bin/env bash
# Starts the real program under a virtual X display in the language given by the environment and
# checks that it speaks it: the Information window, opened through the Help menu by that language's
# access keys, has its translated title. Arguments: the program folder, the locale (LANG, as
# de_DE.UTF-8), the languages in the order preferred (LANGUAGE, as de_DE or en_GB:de), the keys
# (alt+h i) and the title expected.
set -euo pipefail
source "$(dirname "$0")/program_windows.sh"

# Runs inside the virtual display: starts the program in folder $1, then asks for its Information
# window with the keys $2.
watch_program() {
  local folder=$1 keys=$2 expected=$3
  "$folder/wyrdling" >"$folder/output.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT

  local main
  main=$(wait_for_window '^Wyrdling : ')
  # The keys reach the window once it has the keyboard; the splash may only just have handed over.
  local tries=20
  until xdotool search --all --onlyvisible --pid "$pid" --name "^${expected}\$" >/dev/null 2>&1; do
    ((tries-- > 0)) || break
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    # shellcheck disable=SC2086 # one key sequence a word
    xdotool key --delay 100 $keys escape 2>/dev/null || true
    sleep 0.5
  done
  wait_for_window "^${expected}\$" >/dev/null
}

if [ "${1:-}" = --inside-display ]; then
  watch_program "$2" "$3" "$4"
  exit
fi

program_dir=$1 locale=$2 languages=$3 keys=$4 expected=$5
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$program_dir"/. "$folder"/
rm -f "$folder/wyd.ini"

# The language as desktops set it; characters are classified as UTF-8 whether or not the system has
# the locale itself.
unset LC_ALL LC_MESSAGES
export LANG=$locale LANGUAGE=$languages LC_CTYPE=C.UTF-8
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$folder" "$keys" "$expected"
