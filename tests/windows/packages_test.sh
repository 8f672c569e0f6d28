#!/usr/bin/env bash
# The Windows packages as a user meets them, each in a clean Wine prefix that holds nothing but
# Windows: the portable zip unzipped and run; the installer installed silently, run, and uninstalled
# silently, leaving nothing under Program Files and the user's own files in place.
# Usage: packages_test.sh PACKAGES_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --inside-display ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$(realpath "$1")"
fi
packages=$2
source "$here/wine_desktop.sh"
work=$(mktemp -d)
trap 'end_wine; rm -rf "$work"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Nothing of the build may help: no DLL path, no plugin path, Qt's own platform choice.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH

fail() { echo "$*" >&2; exit 1; }

new_prefix() {
  end_wine
  export WINEPREFIX=$work/$1
  wineboot --init
  wineserver --wait
}

# The command line in a folder ($1, a Windows path) makes names, one a line.
check_names() {
  local names
  names=$(wine "$1\\wyrdling-names.exe" elves -n 5 -s 7 | tr -d '\r') || fail "wyrdling-names failed in $1"
  [ "$(printf '%s\n' "$names" | grep -c '^[[:upper:]]')" -eq 5 ] || fail "wyrdling-names in $1 printed: $names"
  echo "wyrdling-names in $1 made $(printf '%s' "$names" | tr '\n' ' ')"
}

# The command line in a folder ($1) speaks the language the desktop's locale ($2) names: its help
# begins with $3, from the catalogues the folder carries.
check_language() {
  local help first
  help=$(LANG=$2 wine "$1\\wyrdling-names.exe" --help | tr -d '\r') || fail "wyrdling-names --help failed in $1"
  first=${help%%$'\n'*}
  [ "$first" = "$3" ] || fail "wyrdling-names in $1 with LANG=$2 began its help with: $first"
  echo "wyrdling-names in $1 speaks $2: $first"
}

# The program in a folder ($1, a Windows path) comes up with its main window titled with a name file.
check_window() {
  wine "$1\\wyrdling.exe" >"$work/window.log" 2>&1 &
  local pid=$!
  wait_for_window '^Wyrdling : ' 120 "$pid" >/dev/null || { cat "$work/window.log"; fail "no main window from $1"; }
  echo "wyrdling.exe in $1 came up with its main window"
  end_wine
}

zip=$(ls "$packages"/wyrdling-*-windows-x64.zip)
setup=$(ls "$packages"/wyrdling-*-setup.exe)

# The portable zip, unzipped anywhere: it works in its own folder.
new_prefix portable
unzip -q "$zip" -d "$work/unzipped"
portable=$(winepath -w "$(ls -d "$work"/unzipped/wyrdling-*)" | tr -d '\r')
check_names "$portable"
check_window "$portable"
check_language "$portable" de_DE.UTF-8 "Aufruf: wyrdling-names [Optionen] FILE.nam"
[ -f "$(winepath -u "$portable\\wyd.ini")" ] || fail "the portable copy kept no wyd.ini beside itself"

# The installer: Program Files for every user, each user's files in their own data folder.
new_prefix installed
wine "$setup" /S
wineserver --wait
program_files=$(winepath -u 'C:\Program Files\Wyrdling')
[ -f "$program_files/wyrdling.exe" ] || fail "the installer put no wyrdling.exe in Program Files"
check_names 'C:\Program Files\Wyrdling'
check_window 'C:\Program Files\Wyrdling'
check_language 'C:\Program Files\Wyrdling' fr_FR.UTF-8 "Utilisation : wyrdling-names [options] FILE.nam"
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
[ -f "$appdata/Wyrdling/Rules/Elves.nam" ] || fail "the installed program did not fill the user's data folder"
[ ! -e "$program_files/wyd.ini" ] || fail "the installed program wrote into Program Files"
wine reg query 'HKLM\Software\Classes\.nam' /ve | grep -q 'Wyrdling.NameFile' || fail "no .nam file type"
wine reg query 'HKLM\Software\Classes\Wyrdling.NameFile\shell\open\command' /ve | grep -q 'wyrdling.exe' ||
  fail "the .nam type does not open in Wyrdling"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wyrdling' /v UninstallString >/dev/null ||
  fail "not in the system's list of programs"
start_menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
[ -f "$start_menu/Wyrdling.lnk" ] || fail "no Start menu entry"
echo "the installer installed into Program Files, with a Start menu entry, the .nam type and an uninstaller"

# Uninstalling removes every installed file and leaves the user's own.
wine 'C:\Program Files\Wyrdling\uninstall.exe' /S
for _ in $(seq 300); do [ -e "$program_files" ] || break; sleep 0.2; done
wineserver --wait
[ ! -e "$program_files" ] || fail "left under Program Files: $(cd "$program_files" && find . | head)"
[ ! -e "$start_menu/Wyrdling.lnk" ] || fail "the Start menu entry stayed"
! wine reg query 'HKLM\Software\Classes\Wyrdling.NameFile' >/dev/null 2>&1 || fail "the file type stayed"
[ -f "$appdata/Wyrdling/Rules/Elves.nam" ] || fail "the uninstaller took the user's own files"
echo "the uninstaller removed every installed file and kept the user's own"
