# The window's outside, frame and title bar included, is 514 x 487 in the middle of the screen, on a bare X server
# and under a window manager (openbox) that adds a frame and a title bar of its own: from the moment it is mapped
# until it closes, with no other size or place on the way, as the X server records it and as the screen shows it.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"

write_demo_directory 300

outer_width=514 outer_height=487
outer_left=$(((screen_width - outer_width) / 2)) outer_top=$(((screen_height - outer_height) / 2))
expected="$outer_left $outer_top $outer_width $outer_height"
watch_top_level_windows

# The screen's black shows just outside the outer rectangle on every side, and the window just inside it.
check_edges_on_screen() {
  local shot=$1 what=$2 black="srgb(0,0,0)"
  local right=$((outer_left + outer_width - 1)) bottom=$((outer_top + outer_height - 1))
  local middle_x=$((outer_left + outer_width / 2)) middle_y=$((outer_top + outer_height / 2)) inside outside
  for inside_outside in "$outer_left,$middle_y $((outer_left - 1)),$middle_y" \
    "$right,$middle_y $((right + 1)),$middle_y" "$middle_x,$outer_top $middle_x,$((outer_top - 1))" \
    "$middle_x,$bottom $middle_x,$((bottom + 1))"; do
    read -r inside outside <<<"$inside_outside"
    [ "$(pixel_at "$shot" "${outside%,*}" "${outside#*,}")" = "$black" ] ||
      fail "$what: the window shows outside its place at $outside (screenshot kept in $(keep_for_inspection "$shot"))"
    [ "$(pixel_at "$shot" "${inside%,*}" "${inside#*,}")" != "$black" ] ||
      fail "$what: the window does not reach $inside (screenshot kept in $(keep_for_inspection "$shot"))"
  done
}

# check_outer_geometry WHAT NAME: one run of the program, measured from its mapping to its end; the frame's widths
# are left in $frame_left, $frame_right, $frame_top and $frame_bottom.
check_outer_geometry() {
  local what=$1 name=$2
  start_program "$work/start" "$name"
  wait_for_window 30 "$lookup_title"
  find_window_geometry
  find_frame_extents
  # Looked at once the first frame is painted.
  wait_for_painted_list 15 "$what"
  local screen="$work/$name-screen.png"
  import -window root "$screen" 2>/dev/null || fail "$what: could not take a screenshot of the screen"
  check_edges_on_screen "$screen" "$what"

  local outer
  outer=$(outer_window "$window")
  close_from_frame "$what"
  wait_until 10 "$what: no end of the window's mapping was recorded" outer_unmapped "$outer"
  local geometries
  geometries=$(outer_geometries "$outer")
  [ -n "$geometries" ] || fail "$what: no mapping of the window was recorded"
  while read -r geometry; do
    [ "$geometry" = "$expected" ] ||
      fail "$what: the window's outside was \"$geometry\" (left top width height), not \"$expected\"; from its" \
        "mapping on it stood at: $(tr '\n' ';' <<<"$geometries")"
  done <<<"$geometries"
}

check_outer_geometry "on a bare X server" bare
[ $((frame_left + frame_right + frame_top + frame_bottom)) -eq 0 ] || fail "a bare X server framed the window"
start_window_manager
check_outer_geometry "under openbox" framed
[ "$frame_top" -gt 0 ] || fail "openbox announced no title bar for the window"
echo "PASS: the outside is $outer_width x $outer_height at $outer_left, $outer_top from its mapping on, bare and" \
  "under openbox"
