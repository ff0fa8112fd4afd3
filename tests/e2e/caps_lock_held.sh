# The first activation leaves Caps Lock alone while its key is held down: with the key held and the lock off (the
# state 128), the lock stays off through the start and the first activation, and after the key is let go.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
caps_lock=$(dirname "$close_window")/e2e_caps_lock
[ -x "$caps_lock" ] || fail "no program at $caps_lock"

write_demo_directory 300
caps_lock_is off || fail "Caps Lock is on before the program starts"
# A press of the key locks it; the lock is then switched off with the key still down.
xdotool keydown Caps_Lock || fail "could not hold the Caps Lock key down"
"$caps_lock" off || fail "could not switch the lock off"
caps_lock_is off || fail "the lock is on although it was switched off"

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
find_window_geometry
wait_for_painted_list 15 "with Caps Lock held down"
caps_lock_is off || fail "the first activation switched Caps Lock on while its key was held down"
xdotool keyup Caps_Lock || fail "could not let the Caps Lock key go"
caps_lock_is off || fail "Caps Lock came on when its key was let go"

close_from_frame

echo "PASS: Caps Lock held down with its lock off stayed off through the first activation"
