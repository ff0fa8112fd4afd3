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
error_line="$box_title: tblLico: database or disk is full."
limit=65536

table="$work/start/DBphone/abon.adt"
write_demo_directory 3000 1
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

close_box_with_enter "$box" "the error box"
program_running || fail "the program ended after the failed write"
window=$lookup_window
close_from_frame

[ "$(sql "$table" "PRAGMA integrity_check")" = ok ] || fail "the directory file is damaged"
[ "$(sql "$table" "SELECT rowid, * FROM abon ORDER BY rowid" | md5sum)" = "$rows_before" ] ||
  fail "the directory file does not hold the records it held before the failed delete"

echo "PASS: the failed write shows the engine's box, the program goes on and ends with 0, the file is whole"
