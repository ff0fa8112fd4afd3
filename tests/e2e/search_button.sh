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

table="$work/start/DBphone/abon.adt"
write_demo_directory 3000 1

# A number from the middle of the order, so that the list shows records before and after it.
middle=$(($(record_count "$table") / 2))
missing_number_at "$table" "$middle"
after_present=$(key_at "$table" IND_NTEL NTEL $((middle + 1)))
landing "$table" IND_NTEL NTEL "$present"
[ "$landed_ntel" = "$present" ] || fail "typing $present would not show it but $landed_ntel"
present_panel=$landed_panel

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

close_box_with_enter "$box" "the box \"$box_title\""
program_running || fail "the program ended when the box closed"
window_is_mapped || fail "the lookup window is no longer shown after the box closed"
expect_selected 10 any "$typed_to" "after the box closed, the list should stay on the record typing showed"

press_exit_button

echo "PASS: $present found with no box; $missing reported missing in a box \"$box_title\" closed with Enter;" \
  "exit code 0"
