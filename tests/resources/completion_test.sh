#!/usr/bin/env bash
# The shell completions of wyrdling-names as each shell runs them: options, filter values, name files
# and sets in any case from bash on Tab and from fish; for zsh, the option specs and sets it hands to
# zsh's completion system.
# Usage: completion_test.sh COMPLETION_DIR PROGRAM
set -uo pipefail
completions=$1 program=$2

if [ ! -f /usr/share/bash-completion/bash_completion ]; then
  echo "skipped: bash-completion is not installed (scripts/setup installs it)"
  exit 77
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Installed alone, without samples beside it: the sets are the user's own name files.
mkdir -p "$folder/bin" "$folder/work/Rules"
cp "$program" "$folder/bin/wyrdling-names"
export PATH=$folder/bin:$PATH
cd "$folder/work"
touch Elves.nam Orcs.nam notes.txt
export XDG_DATA_HOME=$folder/data
mkdir -p "$XDG_DATA_HOME/Wyrdling/Rules"
for set in Goblins Gnomes Elves; do
  printf '"%s"\r\n"[first]"\r\n"Gob"\r\n"[middle]"\r\n"[last]"\r\n"[stop]"\r\n' "$set" >"$XDG_DATA_HOME/Wyrdling/Rules/$set.nam"
done

failures=0
# check SHELL "EXPECTED REPLIES" "ACTUAL REPLIES" WORD...
check() {
  local shell=$1 expected=$2 actual
  actual=$(printf '%s\n' $3 | LC_ALL=C sort -u | xargs)
  shift 3
  if [ "$actual" != "$expected" ]; then
    echo "$shell: wyrdling-names $* <Tab>: expected [$expected], got [$actual]"
    failures=$((failures + 1))
  fi
}

source /usr/share/bash-completion/bash_completion
source "$completions/wyrdling-names"
# bash EXPECTED WORD... : completes the last word of the command line given.
bash_completes() {
  local expected=$1
  shift
  COMP_WORDS=(wyrdling-names "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _wyrdling_names wyrdling-names "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  check bash "$expected" "${COMPREPLY[*]}" "$@"
}
bash_completes "--filter --first" --fi
bash_completes "--seed --stats" --s
bash_completes "7- 8+ 8-10 8-12" --filter ""
bash_completes "8-10 8-12" --filter 8-
bash_completes "" --count ""
bash_completes "" -n ""
bash_completes "" --first ""
bash_completes "Elves.nam Orcs.nam Rules elves gnomes goblins" ""
bash_completes "elves" el  # file names complete with the case bash is set to; sets in any case
bash_completes "goblins" --count 3 GO
bash_completes "gnomes goblins" -u g
# An option whose value is a file of any kind completes every file.
bash_completes "Elves.nam Orcs.nam Rules notes.txt" --learn ""
bash_completes "notes.txt" --learn examples.txt -o n

if command -v fish >/dev/null; then
  # fish COMMAND-LINE EXPECTED
  fish_completes() {
    local replies
    replies=$(fish --no-config -c "source '$completions/wyrdling-names.fish'; complete -C '$1'" | cut -f1)
    check fish "$2" "$replies" "${1#wyrdling-names }"
  }
  fish_completes "wyrdling-names --fi" "--filter --first"
  fish_completes "wyrdling-names --filter " "7- 8+ 8-10 8-12"
  fish_completes "wyrdling-names -n " ""
  fish_completes "wyrdling-names el" "Elves.nam elves"
  fish_completes "wyrdling-names -u GO" "goblins"
  fish_completes "wyrdling-names --learn n" "notes.txt"
else
  echo "fish is not installed (scripts/setup installs it): its completion is not checked"
  failures=$((failures + 1))
fi

if command -v zsh >/dev/null; then
  # zsh's completion system itself needs a terminal; in its place, stand-ins print what the
  # completion hands it: the option specs for _arguments, and the sets it offers.
  zsh_says=$(zsh -f -c '
    _call_program() { shift; eval "$@"; }
    _arguments() { shift; print -rl -- "$@"; }
    _wanted() { shift 3; "$@"; }
    compadd() { print -r -- "set:${(P)${@[-1]}}"; }
    words=(wyrdling-names)
    source "$1"
    _wyrdling_names_sets' zsh "$completions/_wyrdling-names")
  for entry in \
    '(-n --count)-n+[How many names to print (default 20).]:N: ' \
    '(-n --count)--count=[How many names to print (default 20).]:N: ' \
    '--filter=[Accept only names of 8 to 10 characters (8-10), 8 to 12 (8-12), 8 or more (8+) or 7 or fewer (7-).]:8-10|8-12|8+|7-:(8-10 8-12 8+ 7-)' \
    '(-u --unique)-u[Print no name twice.]' \
    '--learn=[Instead of printing names, learn a name file from example names in FILE (one a line; - for standard input) every example can be made from its lists, and most names it makes are new. Give no name file.]:FILE:_files' \
    '(-o --output)-o+[Where --learn writes the name file (default standard output).]:OUT-FILE:_files' \
    'set:elves gnomes goblins'; do
    if ! grep -qxF -- "$entry" <<<"$zsh_says"; then
      echo "zsh: the completion does not hand zsh [$entry]; it hands:"
      echo "$zsh_says"
      failures=$((failures + 1))
    fi
  done
else
  echo "zsh is not installed (scripts/setup installs it): its completion is not checked"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the bash, fish and zsh completions offer options, filter values, name files and sets"
