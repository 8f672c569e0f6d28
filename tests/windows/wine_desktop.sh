# Helpers for the tests that drive Windows programs under Wine on a virtual X display: sourced, not run.

# Waits up to $2 seconds (60 unless given) for a visible window whose title matches the pattern $1
# and prints its id; fails when none comes, or when the process $3, if given, has ended.
wait_for_window() {
  local pattern=$1 tries=$((${2:-60} * 10)) pid=${3:-} id
  while ((tries-- > 0)); do
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before a window titled like '$pattern' appeared" >&2
      return 1
    fi
    for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true); do
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  echo "no window titled like '$pattern' appeared" >&2
  return 1
}

# Ends every Wine program of the prefix and waits until they are gone.
end_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# Runs "$0 --inside-display FOLDER ARGS..." on a new virtual display, where FOLDER is a fresh copy of
# the program folder $1 (without its settings), with a Wine prefix of its own copied from $2: its Wine server and services start
# on that display, apart from the one the other tests share. Both copies go afterwards.
run_on_virtual_display() {
  local program_dir=$1 prefix=$2 folder status=0
  shift 2
  folder=$(mktemp -d)
  cp -r "$program_dir" "$folder/program"
  rm -f "$folder/program/wyd.ini"
  cp -a "$prefix" "$folder/prefix"
  WINEPREFIX="$folder/prefix" WYRDLING_WINE_PREFIX="$folder/prefix" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-display "$folder/program" "$@" || status=$?
  rm -rf "$folder"
  return $status
}
