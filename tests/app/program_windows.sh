# Shared by the desktop tests, sourced inside the virtual display. The program runs as $pid and
# writes its output to $folder/output.log.

# Waits up to 60 seconds for a visible window of the program titled like the pattern $1 and prints
# its id; tells what the program wrote if it ended, or which windows it has if none matched.
wait_for_window() {
  local tries=600 id
  while ((tries-- > 0)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended by itself:" >&2
      cat "$folder/output.log" >&2
      return 1
    fi
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      if [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $1 ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "no window titled like '$1' appeared; the program's windows:" >&2
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    echo "  $(xdotool getwindowname "$id" 2>/dev/null)" >&2
  done
  return 1
}
