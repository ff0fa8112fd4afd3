# The Search button in telephone mode, in the real window: a number of the directory typed in full is found, with no
# box, and the selected panel shows it; the same number with one digit more is missing: the box titled with the
# program's name says so, also on standard error, Enter closes it, the list stays where typing left it and the
# window goes on until its exit button ends it with exit code 0.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
source "$here/directory_queries.bash"

box_title=spravka
not_found_line="$box_title: Нет телефона с таким номером!"
box_gone() { ! xdotool search --onlyvisible --name "^$box_title\$"; }

mkdir "$work/start"
table="$work/start/DBphone/abon.adt"
"$make_demo_directory" "$work/start/DBphone" 3000 1 >/dev/null 2>"$work/demo.stderr" ||
  fail "make_demo_directory could not write the demo directory"

# A number from the middle of the order, so that the list shows records before and after it.
middle=$(($(record_count "$table") / 2))
present=$(key_at "$table" IND_NTEL NTEL "$middle")
after_present=$(key_at "$table" IND_NTEL NTEL $((middle + 1)))
landing "$table" IND_NTEL NTEL "$present"
[ "$landed_ntel" = "$present" ] || fail "typing $present would not show it but $landed_ntel"
present_panel=$landed_panel
missing="${present}0"
[ "$(sql "$table" "SELECT count(*) FROM abon WHERE NTEL = $(sql_text "$missing")")" -eq 0 ] ||
  fail "the demo directory holds $missing, which should be missing"
landing "$table" IND_NTEL NTEL "$missing"
typed_to=$landed_ntel typed_to_panel=$landed_panel

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
lookup_window=$window
find_window_geometry

click_on_panel "${edit_tel[@]}"
xdotool type --delay 40 "$present" || fail "could not type $present"
expect_selected 15 "$present_panel" "$present" "after typing $present"

# Moved off the number first, so that the Search's landing on it shows on the screen.
click_on_panel "${navigator_next[@]}"
expect_selected 10 any "$after_present" "after the navigator's next button"
click_on_panel "${search_button[@]}"
expect_selected 10 "$present_panel" "$present" "after the Search for $present"
no_box_within 2 "$box_title"
boxes=$(grep "^$box_title: " "$work/program.stderr") && fail "the Search for $present showed a box: $boxes"
# A modal box would keep the window from taking this click.
click_on_panel "${navigator_next[@]}"
expect_selected 10 any "$after_present" "after the navigator's next button, following the Search"

click_on_panel "${edit_tel[@]}"
xdotool key End || fail "could not press End"
xdotool type 0 || fail "could not type a digit more"
expect_selected 15 "$typed_to_panel" "$typed_to" "after typing $missing"
click_on_panel "${search_button[@]}"
wait_for_window 10 "$box_title"
box=$window
window=$lookup_window
wait_until 10 "no line \"$not_found_line\" on standard error" grep -qxF "$not_found_line" "$work/program.stderr"

xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return || fail "could not press Enter"
wait_until 10 "Enter did not close the box \"$box_title\"" box_gone
program_running || fail "the program ended when the box closed"
window_is_mapped || fail "the lookup window is no longer shown after the box closed"
expect_selected 10 any "$typed_to" "after the box closed, the list should stay on the record typing showed"

click_on_panel "${exit_button[@]}"
wait_for_exit 20
[ "$exit_code" -eq 0 ] || fail "the exit button ended the program with exit code $exit_code instead of 0"

echo "PASS: $present found with no box; $missing reported missing in a box \"$box_title\" closed with Enter;" \
  "exit code 0"
