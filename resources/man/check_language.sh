#!/bin/sh
# Fails when help2man wrote a page in English that it was asked to write in another language: it
# falls back to English headings, without a word, when the locale it was given cannot be loaded.
# Usage: check_language.sh PAGE LANGUAGE
page=$1 language=$2
heading=$(sed -n 's/^\.SH //p' "$page" | head -n 1)
if [ -z "$heading" ] || [ "$heading" = NAME ]; then
  echo "$page: help2man wrote the headings in English, not in the language $language" >&2
  echo "(was the locale compiled, and has help2man a translation for it?)" >&2
  exit 1
fi
# The usage line is recognised only when the program wrote its help in help2man's language.
if grep -q '^Usage:' "$page"; then
  echo "$page: the program wrote its help in English, not in the language $language" >&2
  exit 1
fi
