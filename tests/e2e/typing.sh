# Typing moves the record list: a telephone number prefix, then (name mode) the beginning of an owner's name in
# Cyrillic, then (address mode) a street and a house number, each typed key by key into the real window. After each,
# the selected panel of the list shows the record that the same search names in SQLite: the first in the tag's order
# whose key is not less than the typed text, in the middle panel unless it is the first or the last record.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.bash"
start_session "$@"
source "$here/lookup_window.bash"
source "$here/directory_queries.bash"

table="$work/start/DBphone/abon.adt"
write_demo_directory 3000 1
count=$(record_count "$table")

# shows_only_at_the_end TAG COLUMN BEFORE TEXT STEPS...: whether the search for TEXT lands on a record whose number
# is neither BEFORE (what the list showed before typing) nor that of any search on the way to it (STEPS), so that the
# screen shows that number only once the last key has been handled. Sets $landed_ntel and $landed_panel for TEXT.
shows_only_at_the_end() {
  local tag=$1 column=$2 before=$3 text=$4 step
  shift 4
  local shown=("$before")
  for step in "$@"; do
    landing "$table" "$tag" "$column" "$step"
    shown+=("$landed_ntel")
  done
  landing "$table" "$tag" "$column" "$text"
  for step in "${shown[@]}"; do
    [ "$step" = "$landed_ntel" ] && return 1
  done
  return 0
}

# The texts on the way to TEXT when it is typed one character at a time.
prefixes_of() {
  local i
  for ((i = 1; i < ${#1}; i++)); do printf '%s\n' "${1:0:i}"; done
}

# Everything a candidate text may hold: typed with the keyboard as it is, capitals by Caps Lock.
only_capitals_and_blanks() {
  [ -n "$1" ] && [ -z "${1//[А-Я ]/}" ]
}

landing "$table" IND_NTEL NTEL ""
first_by_number=$landed_ntel

# The texts are taken from the directory file, so that they suit whatever the generator writes: beginnings of keys
# spread over each order, the first that lands on a record of its own.

# A telephone prefix: the first digits of a number.
telephone=""
for tenth in 5 4 6 3 7 2 8; do
  number=$(key_at "$table" IND_NTEL NTEL $((count * tenth / 10)))
  for length in 4 5 3; do
    candidate=${number:0:length}
    mapfile -t steps < <(prefixes_of "$candidate")
    if shows_only_at_the_end IND_NTEL NTEL "$first_by_number" "$candidate" "${steps[@]}"; then
      telephone=$candidate telephone_ntel=$landed_ntel telephone_panel=$landed_panel
      break 2
    fi
  done
done
[ -n "$telephone" ] || fail "no telephone prefix of the demo directory lands on a record of its own"

# An owner's name: a surname, a blank and the first letter of a first name. Leaving telephone mode empties the
# telephone editor, which searches the empty number: the list then shows the first record by number.
name=""
for tenth in 5 4 6 3 7 2 8 1 9; do
  owner=$(key_at "$table" IND_VLAD VLAD $((count * tenth / 10)))
  read -r surname first_name _ <<<"$owner"
  candidate="$surname ${first_name:0:1}"
  only_capitals_and_blanks "$candidate" || continue
  mapfile -t steps < <(prefixes_of "$candidate")
  if shows_only_at_the_end IND_VLAD VLAD "$first_by_number" "$candidate" "${steps[@]}"; then
    name=$candidate name_ntel=$landed_ntel name_panel=$landed_panel
    break
  fi
done
[ -n "$name" ] || fail "no beginning of an owner's name in the demo directory lands on a record of its own"

# The address key: the street in 35 characters, then house, building and apartment, each 5 digits wide.
# printf pads by bytes, so the blanks are counted in characters here.
address_key() {
  local blanks house="00000$2"
  printf -v blanks '%*s' $((35 - ${#1})) ""
  printf '%s%s%s%s' "$1" "$blanks" "${house: -5}" 0000000000
}

# A street and a house: leaving name mode empties the name editor, which searches the empty name. Streets and houses
# that the keyboard types plainly and the address key holds: letters in at most 35 characters, at most five digits.
landing "$table" IND_VLAD VLAD ""
first_by_name=$landed_ntel
street=""
for tenth in 5 4 6 3 7 2 8 1 9; do
  IFS='|' read -r street_candidate house_candidate < <(key_at "$table" IND_ADR "UL, DOM" $((count * tenth / 10)))
  if ! only_capitals_and_blanks "$street_candidate" || [ "${#street_candidate}" -gt 35 ] ||
    ! [[ $house_candidate =~ ^[1-9][0-9]{0,4}$ ]]; then
    continue
  fi
  # The last letters of a street seldom move the list any further, so only the house has to be typed in full to
  # show its record; the street's record need only differ from what was shown before.
  shows_only_at_the_end IND_ADR SADR "$first_by_name" "$street_candidate" || continue
  street_ntel=$landed_ntel street_panel=$landed_panel
  steps=()
  for ((i = 1; i < ${#house_candidate}; i++)); do
    steps+=("$(address_key "$street_candidate" "${house_candidate:0:i}")")
  done
  key=$(address_key "$street_candidate" "$house_candidate")
  if shows_only_at_the_end IND_ADR SADR "$street_ntel" "$key" "${steps[@]}"; then
    street=$street_candidate house=$house_candidate house_ntel=$landed_ntel house_panel=$landed_panel
    break
  fi
done
[ -n "$street" ] || fail "no street and house of the demo directory land on records of their own"

use_russian_keyboard
start_program "$work/start" program
wait_for_window 30 "$lookup_title"
find_window_geometry
wait_until 10 "Caps Lock is not switched on after the window appeared" caps_lock_is on

# Caps Lock is on, so the letters are typed small and arrive as capitals, as the directory holds them.
type_text() {
  xdotool type --delay 40 "${1,,}" || fail "could not type \"$1\""
}

click_on_panel "${edit_tel[@]}"
type_text "$telephone"
expect_selected 15 "$telephone_panel" "$telephone_ntel" "after typing the telephone prefix \"$telephone\""

click_mode "$name_mode"
click_on_panel "${edit_fam[@]}"
type_text "$name"
expect_selected 15 "$name_panel" "$name_ntel" "after typing the name \"$name\" in name mode"

click_mode "$address_mode"
click_on_panel "${edit_nul[@]}"
type_text "$street"
expect_selected 15 "$street_panel" "$street_ntel" "after typing the street \"$street\" in address mode"
click_on_panel "${edit_ndom[@]}"
type_text "$house"
expect_selected 15 "$house_panel" "$house_ntel" "after typing the house \"$house\" in \"$street\""

boxes=$(grep "^$box_title: " "$work/program.stderr") && fail "the program showed a box: $boxes"
press_exit_button

echo "PASS: \"$telephone\" showed $telephone_ntel, \"$name\" showed $name_ntel, \"$street\" showed $street_ntel" \
  "and house $house $house_ntel, as SQLite finds them"
