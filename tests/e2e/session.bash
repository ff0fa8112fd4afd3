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
# The title of the program's window, and that of its message boxes: the program's name.
lookup_title="Владельцы телефонов г. Велемирска - версия август 2007"
box_title=spravka
# The private X server's screen.
screen_width=1024 screen_height=768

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
  start_x_server
}

# Makes the session's temporary folder $work and starts Xvfb on a free display, which DISPLAY then names.
start_x_server() {
  local tool
  for tool in Xvfb xdotool xset; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
  done

  work=$(mktemp -d)
  trap end_session EXIT
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY

  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${screen_width}x${screen_height}x24" 3>"$work/display" \
    2>"$work/xvfb.stderr" &
  started_pids+=($!)
  wait_until 20 "Xvfb did not report its display" test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_until 10 "Xvfb on $DISPLAY does not answer" xset q
}

# write_demo_directory COUNT [SEED]: a demo directory "DBphone" of COUNT subscribers in $work/start, the folder to
# start the program from.
write_demo_directory() {
  mkdir -p "$work/start"
  "$make_demo_directory" "$work/start/DBphone" "$@" >/dev/null 2>"$work/demo.stderr" ||
    fail "make_demo_directory could not write the demo directory"
}

# start_program FOLDER NAME [ARGUMENT...]: starts the program in FOLDER with these arguments; its pid goes to
# $program, its output to NAME.stdout and NAME.stderr in the session's folder.
start_program() {
  local folder=$1 name=$2
  shift 2
  (cd "$folder" && exec "$spravka" "$@" >"$work/$name.stdout" 2>"$work/$name.stderr") &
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

# Whether no visible window's title is exactly TITLE.
no_window_titled() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# close_box_with_enter BOX WHAT: gives the message box BOX the keyboard and presses Enter; fails naming WHAT unless
# no box is then shown.
close_box_with_enter() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key Return || fail "could not press Enter"
  wait_until 10 "Enter did not close $2" no_window_titled "$box_title"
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

# expect_exit_code_0 HOW: waits for the program to end and fails unless its exit code is 0; HOW begins the failure
# message, as in "the exit button ended the program".
expect_exit_code_0() {
  wait_for_exit 20
  [ "$exit_code" -eq 0 ] || fail "$1 with exit code $exit_code instead of 0"
}

# close_from_frame [WHAT]: closes $window as its frame's close button does, and fails unless the program then ends
# with exit code 0; WHAT, where given, begins the failure messages.
close_from_frame() {
  local what=${1:+$1: }
  "$close_window" "$window" || fail "${what}could not send WM_DELETE_WINDOW to the window"
  expect_exit_code_0 "${what}closed from its frame, the program ended"
}

caps_lock_is() {
  xset q | grep -q "Caps Lock: *$1"
}

# A Russian group beside the US one, so that xdotool types Cyrillic: set before the program starts, which reads the
# keyboard map then.
use_russian_keyboard() {
  command -v setxkbmap >/dev/null || fail "setxkbmap is not installed"
  setxkbmap -layout us,ru || fail "setxkbmap could not set the layouts us,ru"
}

# Starts openbox on the session's display, as every desktop runs a window manager, and waits until it manages
# windows. Its settings are its own defaults, whatever the user running the tests has configured.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed"
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.stdout" 2>"$work/openbox.stderr" &
  started_pids+=($!)
  wait_until 20 "openbox does not manage windows on $DISPLAY" window_manager_running
}

# Whether a window manager runs on the display: the root window names its check window, which names itself.
window_manager_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check\$"
}

# Sets $window_x, $window_y, $window_width and $window_height: the client area of $window, as the X server has it.
find_window_geometry() {
  local info
  info=$(xwininfo -id "$window") || fail "xwininfo cannot see the window $window"
  window_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  window_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  window_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  window_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  [[ $window_x =~ ^[0-9]+$ && $window_y =~ ^[0-9]+$ ]] || fail "the window is not on the screen: $info"
}

window_is_mapped() {
  xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable"
}

# Sets $frame_left, $frame_right, $frame_top and $frame_bottom from the frame the window manager says it put around
# $window (_NET_FRAME_EXTENTS); all 0 when none says so, as on a bare X server.
find_frame_extents() {
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p')
  if [ -z "$extents" ]; then
    frame_left=0 frame_right=0 frame_top=0 frame_bottom=0
    return
  fi
  IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
}

# Records every creation, reparenting, mapping and move or resize of a top-level window on the display from now
# on, for outer_geometries.
watch_top_level_windows() {
  xev -root -event substructure -event property >"$work/top-level.events" 2>"$work/xev.stderr" &
  started_pids+=($!)
  # A property of the root window changed once xev listens shows that it does.
  local mark=SPRAVKA_E2E_WATCHING
  wait_until 10 "xev does not report the root window's events" watching_marked "$mark"
}

watching_marked() {
  xprop -root -f "$1" 8s -set "$1" yes 2>/dev/null
  grep -q "($1)" "$work/top-level.events"
}

# outer_window CLIENT: prints the id of the window's outside as watch_top_level_windows saw it: the window manager's
# frame that the client window was put into, or the client window itself where none framed it.
outer_window() {
  local client frame
  client=$(printf '0x%x' "$1")
  frame=$(awk -v client="$client" '/^ReparentNotify/ && index($0, "window " client ",") {
      match($0, /parent 0x[0-9a-f]+/); print substr($0, RSTART + 7, RLENGTH - 7); exit }' RS= "$work/top-level.events")
  printf '%s\n' "${frame:-$client}"
}

# outer_unmapped OUTER: whether the recorded events hold the end of that window's mapping.
outer_unmapped() {
  awk -v outer="$1" '/^(UnmapNotify|DestroyNotify)/ && index($0, "window " outer ",") { found = 1 } END { exit !found }' \
    RS= "$work/top-level.events"
}

# outer_geometries OUTER: prints "left top width height" of that window as it stood when it was mapped and after
# each later move or resize until it was unmapped, from what watch_top_level_windows recorded.
outer_geometries() {
  awk -v outer="$1" '
    function geometry(record,   place, size) {
      match(record, /\([-0-9]+,[-0-9]+\)/)
      place = substr(record, RSTART + 1, RLENGTH - 2)
      sub(/,/, " ", place)
      match(record, /width [0-9]+, height [0-9]+/)
      size = substr(record, RSTART, RLENGTH)
      gsub(/[^0-9]+/, " ", size)
      return place size
    }
    !index($0, "window " outer ",") { next }
    /^(CreateNotify|ConfigureNotify)/ { last = geometry($0); if (mapped) print last }
    /^MapNotify/ && !mapped { mapped = 1; print last }
    /^UnmapNotify/ && mapped { exit }
  ' RS= "$work/top-level.events"
}
