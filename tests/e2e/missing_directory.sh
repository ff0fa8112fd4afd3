# The program started from a folder without the directory "DBphone": an error box titled with the program's name
# appears while the window is first shown and standard error carries its text; Enter closes it and the window stays
# open until it is closed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.bash"
start_session "$@"

title="Владельцы телефонов г. Велемирска - версия август 2007"
box_title=spravka
mkdir "$work/start"

start_program "$work/start" program
wait_for_window 30 "$box_title"
box=$window
# The engine cannot connect to the directory: its text alone, without the table's name.
error_line="$box_title: no such directory: DBphone."
wait_until 10 "no line \"$error_line\" on standard error" grep -qxF "$error_line" "$work/program.stderr"
window_titled "$title" >/dev/null || fail "the lookup window is not shown behind the error box"

xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return || fail "could not press Enter"
wait_until 10 "Enter did not close the error box" bash -c "! xdotool search --onlyvisible --name '^$box_title\$'"
program_running || fail "the program ended when the error box closed"
wait_for_window 5 "$title"

"$close_window" "$window" || fail "could not send WM_DELETE_WINDOW to the window"
wait_for_exit 20
[ "$exit_code" -eq 0 ] || fail "closed from its frame, the program ended with exit code $exit_code instead of 0"

echo "PASS: error box shown and logged, closed with Enter, window closed with exit code 0"
