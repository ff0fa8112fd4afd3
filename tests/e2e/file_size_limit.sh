# Ctrl+Delete in the record list of a program whose file-size limit lies below the directory file's size: the write
# fails, and instead of dying of the limit's signal the program shows the engine's error box, also on standard
# error; Enter closes it, the window goes on until it is closed with exit code 0, and the file holds every record.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
source "$here/directory_queries.bash"

command -v prlimit >/dev/null || fail "prlimit is not installed"
box_title=spravka
error_line="$box_title: tblLico: database or disk is full."
limit=65536

mkdir "$work/start"
table="$work/start/DBphone/abon.adt"
"$make_demo_directory" "$work/start/DBphone" 3000 1 >/dev/null 2>"$work/demo.stderr" ||
  fail "make_demo_directory could not write the demo directory"
[ "$(stat -c %s "$table")" -gt "$limit" ] || fail "the directory file is not larger than the limit of $limit bytes"
rows_before=$(sql "$table" "SELECT rowid, * FROM abon ORDER BY rowid" | md5sum)

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
lookup_window=$window
# Set on the running program, so that nothing else here writes under it.
prlimit --pid "$program" --fsize="$limit:$limit" || fail "could not set the program's file-size limit"

click_at $((record_list_origin[0] + panel_probe[0])) $((record_list_origin[1] + panel_probe[1]))
xdotool key ctrl+Delete || fail "could not press Ctrl+Delete"
wait_for_window 15 "$box_title"
box=$window
wait_until 10 "no line \"$error_line\" on standard error" grep -qxF "$error_line" "$work/program.stderr"

xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return || fail "could not press Enter"
wait_until 10 "Enter did not close the error box" bash -c "! xdotool search --onlyvisible --name '^$box_title\$'"
program_running || fail "the program ended after the failed write"
window=$lookup_window
"$close_window" "$window" || fail "could not send WM_DELETE_WINDOW to the window"
wait_for_exit 20
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code instead of 0"

[ "$(sql "$table" "PRAGMA integrity_check")" = ok ] || fail "the directory file is damaged"
[ "$(sql "$table" "SELECT rowid, * FROM abon ORDER BY rowid" | md5sum)" = "$rows_before" ] ||
  fail "the directory file does not hold the records it held before the failed delete"

echo "PASS: the failed write shows the engine's box, the program goes on and ends with 0, the file is whole"
