# No frame shows the window before its first activation, under a window manager (openbox): while the activation
# waits for the table, which another process holds locked, the window is mapped but shows nothing of its own, not
# even its stored look; once the lock is gone, the first frame it paints is the telephone mode, the telephone
# editor alone on the editors' row, exactly as the window then stays.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
source "$here/directory_queries.bash"
start_window_manager

table="$work/start/DBphone/abon.adt"
write_demo_directory 300

# Another process holds the table in an exclusive transaction, which keeps every reader out, until told to end it.
mkfifo "$work/lock.fifo"
exec 4<>"$work/lock.fifo"
sqlite3 -batch "$table" <"$work/lock.fifo" >"$work/lock.stdout" 2>"$work/lock.stderr" &
started_pids+=($!)
# It waits for the checks below to let go of the table before it takes it.
printf '%s\n' ".timeout 10000" "BEGIN EXCLUSIVE; SELECT count(*) FROM abon;" >&4
table_locked() { ! sqlite3 -batch "$table" "SELECT count(*) FROM abon"; }
wait_until 10 "the table could not be locked" table_locked

colours_in() { convert "$1" -format %k info: 2>/dev/null; }

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
find_window_geometry
screenshot "$work/waiting.png"
grep -q "^$box_title: tblLico: " "$work/program.stderr" &&
  fail "the program gave up waiting for the locked table: $(grep "^$box_title: " "$work/program.stderr")"
[ "$(colours_in "$work/waiting.png")" -eq 1 ] ||
  fail "before its first activation the window showed a frame of its own" \
    "(screenshot kept in $(keep_for_inspection "$work/waiting.png"))"

echo "ROLLBACK;" >&4
exec 4>&-
# The first frame painted: the first screenshot in which the window shows more than one colour.
deadline=$((SECONDS + 15))
until screenshot "$work/first.png" && [ "$(colours_in "$work/first.png")" -gt 1 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the window painted nothing once the table was free"
  sleep 0.05
done
wait_until 10 "Caps Lock is not switched on by the first activation" caps_lock_is on
screenshot "$work/settled.png"
grep -q "^$box_title: " "$work/program.stderr" &&
  fail "the program showed a box: $(grep "^$box_title: " "$work/program.stderr")"

difference=$(compare -metric AE "$work/first.png" "$work/settled.png" null: 2>&1)
[ "$difference" = 0 ] ||
  fail "the first frame painted differs from the window in telephone mode in $difference pixels" \
    "(screenshots kept in $(keep_for_inspection "$work/first.png" "$work/settled.png"))"

# The editors' row of the search panel: the telephone editor's white at its place, and the panel's own colour where
# the stored look shows the name editor running on to 281.
pixel_in() {
  pixel_at "$1" $((search_panel_origin[0] + $2)) $((search_panel_origin[1] + $3))
}
panel_colour=$(pixel_in "$work/first.png" 200 70)
[ "$(pixel_in "$work/first.png" 20 30)" = "srgb(255,255,255)" ] &&
  [ "$(pixel_in "$work/first.png" 200 30)" = "$panel_colour" ] ||
  fail "the first frame painted is not the telephone mode (screenshot kept in $(keep_for_inspection "$work/first.png"))"

close_from_frame

echo "PASS: nothing of the window shown while its activation waited; its first frame was the telephone mode"
