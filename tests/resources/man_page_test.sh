#!/usr/bin/env bash
# A translated manual page is in its language: help2man wrote its headings and footer in it, the
# program's help gave it the option descriptions of the translation file, and man renders it
# without a warning.
# Usage: man_page_test.sh TRANSLATIONS.ts NAME_HEADING MANUAL PAGE.gz SOURCE_TEXT [PAGE.gz SOURCE_TEXT]...
# NAME_HEADING and MANUAL are help2man's words for NAME and Games in the language; each SOURCE_TEXT
# is the English text, in the translation file, of an option description the page must hold.
set -uo pipefail
ts_file=$1 name_heading=$2 manual=$3
shift 3
if ! command -v man >/dev/null; then
  echo "skipped: man is not installed (scripts/setup installs it)"
  exit 77
fi

# The translation of a source text, as the translation file holds it (its first, if several).
translation() {
  awk -v source="<source>$1</source>" '
    found { sub(/^ *<translation>/, ""); sub(/<\/translation>.*/, ""); print; exit }
    index($0, source) { found = 1 }' "$ts_file" |
    sed "s/&apos;/'/g; s/&quot;/\"/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g"
}
# The rendered text on one line, with the typographic apostrophe and dashes groff sets for ' and -.
flatten() { tr '\n' ' ' | sed "s/’/'/g; s/[‐−]/-/g; s/  */ /g"; }

failed=0
fail() { echo "$page: $*"; failed=1; }
while (($# >= 2)); do
  page=$1 source=$2
  shift 2
  expected=$(translation "$source")
  if [ -z "$expected" ] || [ "$expected" = "$source" ]; then
    fail "the translation file has no translation of \"$source\""
    continue
  fi
  roff=$(gzip -dc "$page") || { fail "cannot be read"; continue; }
  first_heading=$(sed -n 's/^\.SH //p' <<<"$roff" | head -n 1)
  [ "$first_heading" = "$name_heading" ] || fail "its first heading is $first_heading, not $name_heading"
  grep -q "^\.TH .* \"$manual\"\$" <<<"$roff" || fail "its title line names no manual \"$manual\": $(grep '^\.TH' <<<"$roff")"

  # As lintian renders pages, but unhyphenated and unjustified so texts are found whole.
  warnings=$(mktemp)
  text=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --nh --nj --warnings -E UTF-8 -l "$page" 2>"$warnings" | flatten)
  [ ! -s "$warnings" ] || fail "man warns: $(cat "$warnings")"
  rm -f "$warnings"
  grep -qF -- "$expected" <<<"$text" || fail "its rendered text lacks the translation \"$expected\""
done
((failed)) || echo "the pages are in the language of $ts_file, and render without warnings"
exit $failed
