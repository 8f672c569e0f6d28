#!/usr/bin/env bash
# A program's --help and --version: answered without a display, its usage line naming it by its
# command, and a failure to write them a non-zero exit with a message, not a silent success.
# Usage: help_and_version_test.sh PROGRAM
set -uo pipefail
program=$1
command=$(basename "$program")
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

failures=0
fail() {
  echo "$command: $*"
  failures=$((failures + 1))
}

help=$("${no_display[@]}" "$program" --help 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--help without a display exited $status: $help"
[[ $(head -1 <<<"$help") == "Usage: $command [options]"* ]] || fail "--help's usage line: $(head -1 <<<"$help")"

version=$("${no_display[@]}" "$program" --version 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--version without a display exited $status: $version"
[[ $version =~ ^[[:alpha:]-]+\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"

# check_failure "EXPECTED MESSAGE" STATUS STDERR: the run failed and said why.
check_failure() {
  local expected=$1 status=$2 said=$3
  [ "$status" -ne 0 ] || fail "exited 0 though its output could not be written"
  [[ $said == *"$expected"* ]] || fail "said [$said], expected it to say [$expected]"
}
for option in --help --version; do
  said=$("${no_display[@]}" "$program" "$option" 2>&1 >&-)
  check_failure "Error #57: Device I/O error: standard output" $? "$said"
  if [ -w /dev/full ]; then
    said=$("${no_display[@]}" "$program" "$option" 2>&1 >/dev/full)
    check_failure "Error #61: Disk full: standard output" $? "$said"
  fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "$command answers --help and --version without a display, and says when it cannot write them"
