# The program reads no command line, and neither does the toolkit: started with the toolkit's own options (another
# title, a mirrored layout, another style, the offscreen platform), the window still shows on the X display with its
# own title, and no window takes the other one.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"

write_demo_directory 300

other_title="Другое окно"
start_program "$work/start" program -qwindowtitle "$other_title" -reverse -style fusion -platform offscreen
wait_for_window 30 "$lookup_title"
xdotool search --name "^$other_title\$" >/dev/null 2>&1 && fail "a window took the title given on the command line"

close_from_frame

echo "PASS: the toolkit's options on the command line changed nothing"
