# The program started from a folder without the directory "DBphone": an error box titled with the program's name
# appears while the window is first shown and standard error carries its text; Enter closes it and the window stays
# open until it is closed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.bash"
start_session "$@"

mkdir "$work/start"

start_program "$work/start" program
wait_for_window 30 "$box_title"
box=$window
# The engine cannot connect to the directory: its text alone, without the table's name.
error_line="$box_title: no such directory: DBphone."
wait_until 10 "no line \"$error_line\" on standard error" grep -qxF "$error_line" "$work/program.stderr"
window_titled "$lookup_title" >/dev/null || fail "the lookup window is not shown behind the error box"

close_box_with_enter "$box" "the error box"
program_running || fail "the program ended when the error box closed"
wait_for_window 5 "$lookup_title"

close_from_frame

echo "PASS: error box shown and logged, closed with Enter, window closed with exit code 0"
