#!/usr/bin/env bash
# System Info under Wine: with Wine's registry naming a stand-in tool, pressing the About window's
# System Info button starts it; without the value, the message box says the tool is unavailable.
# Usage: system_info_end_to_end.sh WINE_RUN PROGRAM_DIR WINE_PREFIX STAND_IN_EXE
set -euo pipefail
source "$(dirname "$0")/wine_desktop.sh"
key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'

# Opens the About window from the main window and presses System Info (Alt+S).
press_system_info() {
  local main=$1 about
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key alt+h
  sleep 0.5
  xdotool key a
  about=$(wait_for_window '^About Wyrdling' 30)
  xdotool windowfocus --sync "$about" 2>/dev/null || true
  xdotool key alt+s
}

if [ "${1:-}" = --inside-display ]; then
  folder=$2 wine_run=$3 stand_in=$4
  trap 'end_wine' EXIT
  mark="$folder/stand-in.mark"
  WYRDLING_STAND_IN_MARK=$("$wine_run" winepath -w "$mark" | tr -d '\r')
  export WYRDLING_STAND_IN_MARK

  # With the value: the stand-in starts.
  "$wine_run" reg add "$key" /v PATH /t REG_SZ /d "$("$wine_run" winepath -w "$stand_in" | tr -d '\r')" /f >/dev/null
  QT_QPA_PLATFORM=windows "$wine_run" "$folder/wyrdling.exe" >"$folder/output.log" 2>&1 &
  main=$(wait_for_window '^Wyrdling : ' 120 $!) || { cat "$folder/output.log"; exit 1; }
  press_system_info "$main"
  for _ in $(seq 100); do [ -f "$mark" ] && break; sleep 0.2; done
  if [ ! -f "$mark" ]; then echo "System Info did not start the tool the registry names"; exit 1; fi
  echo "System Info started the tool the registry names: $(cat "$mark")"
  end_wine

  # Without it: the message, titled with the program title.
  "$wine_run" reg delete "$key" /v PATH /f >/dev/null 2>&1 || true
  "$wine_run" reg delete "$location_key" /v MSINFO /f >/dev/null 2>&1 || true
  QT_QPA_PLATFORM=windows "$wine_run" "$folder/wyrdling.exe" >>"$folder/output.log" 2>&1 &
  main=$(wait_for_window '^Wyrdling : ' 120 $!) || { cat "$folder/output.log"; exit 1; }
  press_system_info "$main"
  wait_for_window '^Wyrdling$' 30 >/dev/null || { echo "System Info showed no message without the registry value"; exit 1; }
  echo "without the registry value, System Info said the tool is unavailable"
  exit 0
fi

wine_run=$1 program_dir=$2 prefix=$3 stand_in=$4
run_on_virtual_display "$program_dir" "$prefix" "$wine_run" "$stand_in"
