#!/usr/bin/env bash
# wyrdling-names speaks the language its environment asks for: its help, a refusal of the command
# line and an error's description are translated, while the exit statuses and error numbers stay.
# Arguments: the program, a language (de), then the texts expected in the help, in the refusal of a
# call without a name file, in the error for a set that does not exist, in the heading of --list, in
# the figures of --stats and in the error for a full disk under standard output.
set -uo pipefail
program=$1 language=$2 help=$3 refusal=$4 missing=$5 list=$6 stats=$7 full=$8

unset LC_ALL LC_MESSAGES
export LANGUAGE=$language LANG=${language}_${language^^}.UTF-8 LC_CTYPE=C.UTF-8
failed=0
expect() {  # expect <what> <status wanted> <status> <text wanted> <output>
  if [ "$3" -ne "$2" ] || ! grep -qF -- "$4" <<<"$5"; then
    printf '%s: status %s (wanted %s), output:\n%s\n(wanted a line holding: %s)\n' "$1" "$3" "$2" "$5" "$4"
    failed=1
  fi
}
output=$("$program" --help 2>&1); expect "--help" 0 $? "$help" "$output"
output=$("$program" 2>&1); expect "no name file" 2 $? "$refusal" "$output"
output=$("$program" no-such-set 2>&1); expect "a missing set" 1 $? "$missing" "$output"
output=$("$program" --list 2>&1); expect "--list" 0 $? "$list" "$output"
output=$("$program" --stats --filter 8-10 elves 2>&1); expect "--stats" 0 $? "$stats" "$output"
output=$("$program" --list 2>&1 >/dev/full); expect "a full disk" 1 $? "$full" "$output"
exit $failed
