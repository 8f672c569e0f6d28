#!/usr/bin/env bash
# The bash completion of wyrdling-names, as bash runs it on Tab: options, filter values, name files
# and sets.
# Usage: completion_test.sh COMPLETION_SCRIPT PROGRAM_DIR
set -uo pipefail
completion=$1 program_dir=$2

if [ ! -f /usr/share/bash-completion/bash_completion ]; then
  echo "skipped: bash-completion is not installed (scripts/setup installs it)"
  exit 77
fi
source /usr/share/bash-completion/bash_completion
source "$completion"
PATH=$program_dir:$PATH

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/work"
cd "$folder/work"
mkdir Rules
touch Elves.nam Orcs.nam notes.txt
# The user's own name files, which wyrdling-names knows as sets by name.
export XDG_DATA_HOME=$folder/data
mkdir -p "$XDG_DATA_HOME/Wyrdling/Rules"
printf '"Goblins"\r\n"[first]"\r\n"Gob"\r\n"[middle]"\r\n"[last]"\r\n"[stop]"\r\n' >"$XDG_DATA_HOME/Wyrdling/Rules/Goblins.nam"

failures=0
# expect "EXPECTED REPLIES" WORD... : completes the last word of the command line given.
expect() {
  local expected=$1
  shift
  COMP_WORDS=(wyrdling-names "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _wyrdling_names wyrdling-names "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local actual
  actual=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | xargs)
  if [ "$actual" != "$expected" ]; then
    echo "wyrdling-names $* <Tab>: expected [$expected], got [$actual]"
    failures=$((failures + 1))
  fi
}

expect "--filter --first" --fi
expect "--seed --stats" --s
expect "7- 8+ 8-10 8-12" --filter ""
expect "8-10 8-12" --filter 8-
expect "" --count ""
expect "" -n ""
expect "" --first ""
expect "Elves.nam Goblins Orcs.nam Rules" ""
expect "Elves.nam" --unique E
expect "Goblins" --count 3 G
# An option whose value is a file of any kind completes every file.
expect "Elves.nam Orcs.nam Rules notes.txt" --learn ""
expect "notes.txt" --learn examples.txt -o n

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the completion offers options, filter values, name files and sets"
