# The program on a demo directory under a private X server: its window appears with its title and switches Caps
# Lock on; a close request from the frame ends it with exit code 0, and so does its exit button.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.bash"
start_session "$@"

write_demo_directory 3000

caps_lock_is off || fail "Caps Lock is on before the program starts"
start_program "$work/start" first
wait_for_window 30 "$lookup_title"
wait_until 10 "Caps Lock is not switched on after the window appeared" caps_lock_is on
grep -q . "$work/first.stdout" && fail "the program wrote to standard output: $(head -n 3 "$work/first.stdout")"
grep -q "tblLico" "$work/first.stderr" && fail "the program showed an error box: $(grep tblLico "$work/first.stderr")"

close_from_frame

start_program "$work/start" second
wait_for_window 30 "$lookup_title"
# The exit button: search panel at 8, 8 in the window, the button at 440, 16 on it, 25 x 25.
xdotool mousemove --window "$window" 460 36 click 1 || fail "could not click the exit button"
expect_exit_code_0 "the exit button ended the program"

echo "PASS: window shown with Caps Lock on; frame close and exit button both end it with exit code 0"
