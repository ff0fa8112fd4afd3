# After the not-found message the telephone editor has the number and the keyboard again, under a window manager
# (openbox): a number of the directory with one digit more is typed and searched; the real box "Нет телефона с
# таким номером!" opens and takes the keyboard; Enter closes it, and so, the second time, does Escape; then a
# BackSpace typed at once goes to the telephone editor, which still held the number: the list moves to the number
# without its last digit.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
source "$here/directory_queries.bash"
start_window_manager

table="$work/start/DBphone/abon.adt"
write_demo_directory 3000 1
missing_number_at "$table" $(($(record_count "$table") / 2))
[ "$typed_to" != "$present" ] || fail "typing $missing would show $present already"

box_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]; }
not_found_lines() { grep -cxF "$not_found_line" "$work/program.stderr"; }

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
lookup_window=$window
find_window_geometry

shown=0
for closing_key in Return Escape; do
  click_on_panel "${edit_tel[@]}"
  xdotool key ctrl+a || fail "could not select the telephone editor's text"
  xdotool type --delay 40 "$missing" || fail "could not type $missing"
  expect_selected 15 any "$typed_to" "after typing $missing"

  click_on_panel "${search_button[@]}"
  wait_for_window 10 "$box_title"
  box=$window
  window=$lookup_window
  shown=$((shown + 1))
  wait_until 10 "no line \"$not_found_line\" on standard error" test "$(not_found_lines)" -eq "$shown"
  wait_until 10 "the box \"$box_title\" did not take the keyboard" box_active
  xdotool key "$closing_key" || fail "could not press $closing_key"
  wait_until 10 "$closing_key did not close the box \"$box_title\"" no_window_titled "$box_title"

  xdotool key BackSpace || fail "could not press BackSpace"
  expect_selected 15 any "$present" \
    "after $closing_key closed the box, a BackSpace should leave $present in the telephone editor"
done

press_exit_button

echo "PASS: after the box closed with Enter, and with Escape, the telephone editor kept $missing and the keyboard"
