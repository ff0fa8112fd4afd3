# Sourced by the end-to-end scripts: a private X server, the program started under it, bounded waits, and the
# clean-up of everything started here. Usage in a script: source it, then `start_session "$@"`.

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.stderr; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
  done
  exit 1
}

# wait_until SECONDS WHAT COMMAND...: polls the command until it succeeds; fails naming WHAT when time runs out.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what (not within $seconds s)"
    sleep 0.1
  done
}

started_pids=()

end_session() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${started_pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  [ -n "${work:-}" ] && rm -rf "$work"
}

# Checks the arguments, makes a temporary folder and starts Xvfb on a free display.
start_session() {
  [ $# -ge 2 ] || { echo "usage: $0 <spravka binary> <make_demo_directory binary>" >&2; exit 2; }
  spravka=$(realpath "$1")
  make_demo_directory=$(realpath "$2")
  close_window=${SPRAVKA_CLOSE_WINDOW:-$(dirname "$spravka")/../tests/e2e_close_window}
  local tool
  for tool in "$spravka" "$make_demo_directory" "$close_window"; do
    [ -x "$tool" ] || { echo "FAIL: no program at $tool" >&2; exit 1; }
  done
  for tool in Xvfb xdotool xset; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
  done

  work=$(mktemp -d)
  trap end_session EXIT
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY

  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.stderr" &
  started_pids+=($!)
  wait_until 20 "Xvfb did not report its display" test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_until 10 "Xvfb on $DISPLAY does not answer" xset q
}

# start_program FOLDER NAME: starts the program in FOLDER; its pid goes to $program, its output to NAME.stdout and
# NAME.stderr in the session's folder.
start_program() {
  local folder=$1 name=$2
  (cd "$folder" && exec "$spravka" >"$work/$name.stdout" 2>"$work/$name.stderr") &
  program=$!
  started_pids+=("$program")
}

# The id of the one visible window whose title is exactly TITLE, printed; fails when there is none.
window_titled() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  [ "$(printf '%s\n' "$ids" | wc -l)" -eq 1 ] || return 1
  printf '%s\n' "$ids"
}

# Whether the program still runs; one that has ended but not been waited for counts as ended.
program_running() {
  local stat
  stat=$(cat "/proc/$program/stat" 2>/dev/null) || return 1
  # The state follows the command's name, which stands in parentheses.
  stat=${stat##*) }
  [[ $stat != Z* ]]
}

# wait_for_window SECONDS TITLE: sets $window to the id of the window once it shows.
wait_for_window() {
  local seconds=$1 title=$2
  local deadline=$((SECONDS + seconds))
  until window=$(window_titled "$title"); do
    program_running || fail "the program ended before the window \"$title\" appeared"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window \"$title\" within $seconds s"
    sleep 0.1
  done
}

# wait_for_exit SECONDS: waits until the program ends and sets $exit_code.
wait_for_exit() {
  wait_until "$1" "the program did not end" program_ended
  wait "$program"
  exit_code=$?
}

program_ended() { ! program_running; }

caps_lock_is() {
  xset q | grep -q "Caps Lock: *$1"
}

# A Russian group beside the US one, so that xdotool types Cyrillic: set before the program starts, which reads the
# keyboard map then.
use_russian_keyboard() {
  command -v setxkbmap >/dev/null || fail "setxkbmap is not installed"
  setxkbmap -layout us,ru || fail "setxkbmap could not set the layouts us,ru"
}
