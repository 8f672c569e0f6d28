#!/usr/bin/env bash
# Both programs speak the first language of the user's environment that they speak, English
# included: each row sets LANGUAGE, LANG and LC_ALL as a desktop or a shell would, and both programs'
# help must come in the language of the row. Arguments: the window program, the command-line program.
set -uo pipefail
wyrdling=$1 names_program=$2

# A line of each program's help in each language.
declare -A window_help=([en]="Makes random names for role-playing games."
                        [de]="Erzeugt Zufallsnamen für Rollenspiele."
                        [fr]="Crée des noms au hasard pour les jeux de rôle.")
declare -A names_help=([en]="Give exactly one name file."
                       [de]="Geben Sie genau eine Namensdatei an."
                       [fr]="Donnez exactement un fichier de noms.")

failed=0
# check <LANGUAGE> <LANG> <LC_ALL> <language expected>
check() {
  local environment=(env -u LC_MESSAGES LANGUAGE="$1" LANG="$2" LC_ALL="$3" LC_CTYPE=C.UTF-8)
  local window names
  window=$("${environment[@]}" "$wyrdling" --help 2>&1)
  names=$("${environment[@]}" "$names_program" 2>&1)
  if ! grep -qxF -- "${window_help[$4]}" <<<"$window"; then
    printf 'LANGUAGE=%s LANG=%s LC_ALL=%s: wyrdling --help is not in %s:\n%s\n' "$1" "$2" "$3" "$4" "$window"
    failed=1
  fi
  if ! grep -qF -- "${names_help[$4]}" <<<"$names"; then
    printf 'LANGUAGE=%s LANG=%s LC_ALL=%s: wyrdling-names does not refuse in %s:\n%s\n' "$1" "$2" "$3" "$4" "$names"
    failed=1
  fi
}

#     LANGUAGE      LANG          LC_ALL        language
check en_GB:de      de_DE.UTF-8   ""            en
check ""            de_DE.UTF-8   ""            de
check de:en         en_US.UTF-8   ""            de
check fr_CA         de_DE.UTF-8   ""            fr
check es:fr         es_ES.UTF-8   ""            fr
check pt_BR:en:de   pt_BR.UTF-8   ""            en
check es            es_ES.UTF-8   ""            en
check ""            en_US.UTF-8   fr_FR.UTF-8   fr
check ""            C             ""            en
exit $failed
