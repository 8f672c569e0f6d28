#!/usr/bin/env bash
# Starts wyrdling.exe from a fresh copy of its folder under Wine, on a virtual display with Qt's
# windows platform: the main window must come up titled with the bundled sample and show a batch of
# 20 names. A screenshot of the main window is kept in the screenshots folder.
# Usage: main_window_end_to_end.sh WINE_RUN PROGRAM_DIR WINE_PREFIX SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/wine_desktop.sh"

if [ "${1:-}" = --inside-display ]; then
  folder=$2 wine_run=$3 screenshots=$4
  QT_QPA_PLATFORM=windows "$wine_run" "$folder/wyrdling.exe" >"$folder/output.log" 2>&1 &
  pid=$!
  trap 'end_wine' EXIT
  # The splash stays five seconds; Wine's first start of a prefix takes a while too.
  window=$(wait_for_window '^Wyrdling : Rules\.nam$' 120 "$pid") || { cat "$folder/output.log"; exit 1; }

  # The names as the user can take them: into the output box, select all, copy. The window may take
  # a moment to accept input after it first shows, so this is tried again for up to ten seconds.
  # The output box's middle, in the client area: 4440 + 1815 / 2 by 2400 + 4350 / 2 twips.
  count=0
  for _ in $(seq 10); do
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 356 305 click 1
    sleep 0.3
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    names=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || names=
    count=$(printf '%s\n' "$names" | grep -c .) || true
    [ "$count" -eq 20 ] && break
    sleep 0.4
  done
  mkdir -p "$screenshots"
  import -window "$window" "$screenshots/main-window.png"
  if [ "$count" -ne 20 ]; then
    echo "the output box holds $count names instead of 20:"
    printf '%s\n' "$names"
    exit 1
  fi
  echo "the main window came up titled with the sample and shows 20 names, such as $(printf '%s' "$names" | head -1)"
  exit 0
fi

wine_run=$1 program_dir=$2 prefix=$3 screenshots=$4
run_on_virtual_display "$program_dir" "$prefix" "$wine_run" "$screenshots"
