# The toolkit's own menus speak the window's language, under a window manager (openbox): a right click on the
# telephone editor opens its menu with "Отменить действие", "Вырезать", "Копировать" and "Удалить", one on the record
# list's scroll bar opens "Прокрутить сюда", "Вверх", "Вниз" and "На страницу вверх", each read from the screen by OCR;
# Escape closes each.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
tesseract --list-langs 2>/dev/null | grep -qx rus || fail "tesseract has no Russian (tesseract-ocr-rus)"
start_window_manager

write_demo_directory 300

# The one shown window of the program besides the lookup window: its pop-up menu. Prints its id.
menu_window() {
  local id ids
  ids=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null) || return 1
  for id in $ids; do
    [ "$id" != "$lookup_window" ] && { echo "$id"; return 0; }
  done
  return 1
}
menu_closed() { ! menu_window; }

# expect_menu WHAT ITEM...: waits for the menu, reads it and checks that it names each item; then closes it.
expect_menu() {
  local what=$1 menu reading item
  shift
  wait_until 10 "$what: no menu opened" menu_window
  menu=$(menu_window)
  import -window "$menu" "$work/menu.png" 2>/dev/null || fail "$what: could not take a screenshot of the menu"
  convert "$work/menu.png" -colorspace Gray -resize 300% "$work/menu-large.png" ||
    fail "$what: convert could not enlarge the menu"
  reading=$(tesseract "$work/menu-large.png" - -l rus --psm 6 2>>"$work/ocr.log")
  for item in "$@"; do
    grep -qF "$item" <<<"$reading" ||
      fail "$what: the menu does not read \"$item\"; OCR reads: $(tr '\n' '|' <<<"$reading")" \
        "(screenshot kept in $(keep_for_inspection "$work/menu.png"))"
  done
  xdotool key Escape || fail "could not press Escape"
  wait_until 10 "$what: Escape did not close the menu" menu_closed
}

start_program "$work/start" program
wait_for_window 30 "$lookup_title"
lookup_window=$window

# A selected number, so that the menu's items for a selection are enabled and read as clearly as the others.
click_on_panel "${edit_tel[@]}"
xdotool type --delay 40 2011 || fail "could not type in the telephone editor"
xdotool key ctrl+a || fail "could not select the number"
xdotool mousemove --window "$window" $((search_panel_origin[0] + edit_tel[0] + 20)) \
  $((search_panel_origin[1] + edit_tel[1] + edit_tel[3] / 2)) click 3 || fail "could not right-click the editor"
expect_menu "the telephone editor" "Отменить действие" "Вырезать" "Копировать" "Удалить"

# The scroll bar runs down the right edge of the record list, 482 wide.
xdotool mousemove --window "$window" $((record_list_origin[0] + 482 - 8)) $((record_list_origin[1] + 150)) click 3 ||
  fail "could not right-click the scroll bar"
expect_menu "the record list's scroll bar" "Прокрутить сюда" "Вверх" "Вниз" "На страницу вверх"

close_from_frame

echo "PASS: the editor's and the scroll bar's menus read Russian"
