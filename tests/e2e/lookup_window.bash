# Sourced by the end-to-end scripts after session.bash: where the lookup window's controls stand, clicks on them, and
# the record list read back from the screen as a person reads it: which panel is selected and the telephone number
# in it, by OCR. Positions are those of the window's client area, inside any frame a window manager puts around it.

# What the box of a telephone search that finds no record says, on standard error too.
not_found_line="$box_title: Нет телефона с таким номером!"

# The search panel stands at 8, 8; the rectangles of its controls are relative to it: left top width height.
search_panel_origin=(8 8)
edit_tel=(8 20 137 21)
edit_fam=(8 20 273 21)
edit_nul=(8 20 153 21)
edit_ndom=(168 20 33 21)
search_button=(290 16 31 25)
navigator_next=(380 16 26 25)
exit_button=(440 16 25 25)

# The mode selector: three items in equal columns across it, below its caption.
mode_selector=(8 88 473 41)
telephone_mode=0 name_mode=1 address_mode=2

# The record list: three panels of 465 x 101 from 8, 136; the number box of each at 8, 16 inside it, 105 x 17.
record_list_origin=(8 136)
panel_height=101
number_box=(8 16 105 17)
# A point of a panel that no text or line covers, and the selected panel's background there.
panel_probe=(300 68)
selected_colour="srgb(219,219,213)"

for tool in import convert tesseract; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
# One OCR thread: the machine runs other tests beside these.
export OMP_THREAD_LIMIT=1

click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "could not click at $1, $2 in the window"
}

# click_on_panel LEFT TOP WIDTH HEIGHT: a click in the middle of a control of the search panel.
click_on_panel() {
  click_at $((search_panel_origin[0] + $1 + $3 / 2)) $((search_panel_origin[1] + $2 + $4 / 2))
}

# Ends the program with its exit button and fails unless its exit code is 0.
press_exit_button() {
  click_on_panel "${exit_button[@]}"
  expect_exit_code_0 "the exit button ended the program"
}

# click_mode INDEX: a click on the caption of that item of the mode selector.
click_mode() {
  local column_width=$((mode_selector[2] / 3))
  click_at $((mode_selector[0] + $1 * column_width + 30)) $((mode_selector[1] + mode_selector[3] * 5 / 8))
}

# screenshot FILE: the window's client area as it is on the screen now.
screenshot() {
  import -window root -crop "${window_width}x${window_height}+${window_x}+${window_y}" +repage "$1" 2>/dev/null ||
    fail "could not take a screenshot of the window"
}

# pixel_at SCREENSHOT X Y: the colour of one pixel of the screenshot.
pixel_at() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null
}

# selected_panel SCREENSHOT: prints the index (0 to 2, top to bottom) of the panel drawn in the selected colour, or
# "none".
selected_panel() {
  local panel colour
  for panel in 0 1 2; do
    colour=$(pixel_at "$1" $((record_list_origin[0] + panel_probe[0])) \
      $((record_list_origin[1] + panel * panel_height + panel_probe[1])))
    [ "$colour" = "$selected_colour" ] && { echo "$panel"; return; }
  done
  echo none
}

# number_crop SCREENSHOT PANEL PERCENT FILE: the panel's number box enlarged and reduced to black on white.
number_crop() {
  local left=$((record_list_origin[0] + number_box[0]))
  local top=$((record_list_origin[1] + $2 * panel_height + number_box[1]))
  convert "$1" -crop "${number_box[2]}x${number_box[3]}+${left}+${top}" +repage -colorspace Gray \
    -resize "$3%" -threshold 60% -bordercolor white -border 20 "$4"
}

# read_number SCREENSHOT PANEL EXPECTED: prints the digits OCR reads in the panel's number box. A reading that differs
# from EXPECTED is tried again at a second and a third scale, since single strokes of a small bold font come and go
# with the scaling.
read_number() {
  local percent reading=""
  for percent in 400 600 300; do
    number_crop "$1" "$2" "$percent" "$work/number.png" || fail "convert could not crop the number box"
    reading=$(tesseract "$work/number.png" - --psm 7 -c tessedit_char_whitelist=0123456789 2>>"$work/ocr.log" |
      tr -cd '0-9')
    [ "$reading" = "$3" ] && break
  done
  printf '%s\n' "$reading"
}

# wait_for_painted_list SECONDS WHAT: waits until the window shows the list's selected panel, so that its first
# activation has run and the window has been painted; the screenshot that shows it is left in $work/window.png.
wait_for_painted_list() {
  local deadline=$((SECONDS + $1))
  until screenshot "$work/window.png" && [ "$(selected_panel "$work/window.png")" != none ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2: the window does not show its list (not within $1 s)"
    sleep 0.2
  done
}

# Copies the files into a folder that outlives the session and prints where it is.
keep_for_inspection() {
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/spravka-e2e-$(basename "$0" .sh).XXXXXX") || return
  cp "$@" "$folder/" 2>/dev/null
  echo "$folder"
}

# expect_selected SECONDS PANEL NUMBER WHAT: waits until the list's selected panel is PANEL ("any" for any) and shows
# NUMBER. The callers make sure that no state before the one they wait for shows the same, so the first match is
# the answer to their last input.
expect_selected() {
  local seconds=$1 panel=$2 number=$3 what=$4
  local deadline=$((SECONDS + seconds)) shot="$work/window.png" selected reading
  while :; do
    screenshot "$shot"
    selected=$(selected_panel "$shot")
    reading=""
    if [ "$selected" != none ] && { [ "$panel" = any ] || [ "$selected" = "$panel" ]; }; then
      reading=$(read_number "$shot" "$selected" "$number")
      [ "$reading" = "$number" ] && return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] && { sleep 0.2; continue; }
    local crops=("$shot")
    if [ "$selected" != none ]; then
      [ -n "$reading" ] || reading=$(read_number "$shot" "$selected" "$number")
      number_crop "$shot" "$selected" 400 "$work/number-400.png" && crops+=("$work/number-400.png")
      number_crop "$shot" "$selected" 600 "$work/number-600.png" && crops+=("$work/number-600.png")
    fi
    fail "$what: expected $number in panel $panel of the list; after $seconds s the selected panel is $selected" \
      "and OCR reads \"$reading\" there (screenshot and crops kept in $(keep_for_inspection "${crops[@]}"))"
  done
}

# no_box_within SECONDS TITLE: fails when a window titled TITLE shows within that time.
no_box_within() {
  local deadline=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    no_window_titled "$2" || fail "a window \"$2\" appeared"
    sleep 0.1
  done
}
