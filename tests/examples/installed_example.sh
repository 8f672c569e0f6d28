#!/usr/bin/env bash
# Installs the library into a fresh prefix and builds the examples against it from a clean folder,
# once through find_package and once through pkg-config, as a game developer would: print_names must
# print ten names from a bundled name file, and learn_names, learning in memory, exactly the names
# wyrdling-names prints from the file it learns from the same examples.
# Usage: installed_example.sh BUILD_DIR SOURCE_DIR CXX_COMPILER "CXX_FLAGS" WYRDLING_NAMES
set -euo pipefail
build_dir=$1 source_dir=$2 compiler=$3 flags=$4 names_program=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" --component dev >/dev/null
cp -r "$source_dir/examples" "$work/example"

# ten_names PROGRAM: the program prints ten names of letters from the bundled elven set.
ten_names() {
  local names
  names=$("$1" "$source_dir/Rules/Elves.nam")
  if [ "$(printf '%s\n' "$names" | grep -c '^[[:alpha:]]\+$')" -ne 10 ]; then
    echo "$1 printed, for ten names:"
    printf '%s\n' "$names"
    exit 1
  fi
}

# learned_names PROGRAM: the program's names from the forest examples match the command line's.
examples=$source_dir/tests/data/cli/examples_forest.txt
"$names_program" --learn "$examples" -o "$work/forest.nam" 2>/dev/null
"$names_program" "$work/forest.nam" -n 200 --seed 31 > "$work/expected.txt"
learned_names() {
  "$1" "$examples" 200 31 > "$work/learned.txt"
  if ! cmp -s "$work/expected.txt" "$work/learned.txt"; then
    echo "$1 printed other names than wyrdling-names:"
    diff "$work/expected.txt" "$work/learned.txt" | head -20
    exit 1
  fi
}

cmake -S "$work/example" -B "$work/with-cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$compiler" "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
cmake --build "$work/with-cmake" >/dev/null
ten_names "$work/with-cmake/print_names"
learned_names "$work/with-cmake/learn_names"

pc_dir=$(dirname "$(find "$prefix" -name wyrdling.pc)")
# Debian's Qt is built to need position-independent code from the programs that use it, which its
# own pkg-config file does not say.
# shellcheck disable=SC2086 # the flags are words
"$compiler" -std=c++20 -fPIC $flags "$work/example/print_names.cpp" -o "$work/print_names" \
  $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs wyrdling)
ten_names "$work/print_names"
# shellcheck disable=SC2086 # the flags are words
"$compiler" -std=c++20 -fPIC $flags "$work/example/learn_names.cpp" -o "$work/learn_names" \
  $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs wyrdling)
learned_names "$work/learn_names"

echo "the examples build against the installed library with find_package and with pkg-config"
