# Sourced by the end-to-end scripts: what a search of the directory file should find, answered by the sqlite3
# command-line tool on the same file the program shows. A tag's order is its key, then the rowid.

command -v sqlite3 >/dev/null || fail "sqlite3 is not installed"

# sql FILE STATEMENT: the rows, fields separated by "|".
sql() {
  sqlite3 -batch -noheader -separator '|' "$1" "$2" || fail "sqlite3 could not run: $2"
}

sql_text() {
  printf "'%s'" "${1//\'/\'\'}"
}

# landing FILE TAG COLUMN VALUE: where the nearest key search for VALUE lands (the first record in the tag's order
# whose key is not less than VALUE, else the last record): sets $landed_ntel, and $landed_panel, the panel of the
# list it is shown in (the middle one, but the top one for the first record and the bottom one for the last).
landing() {
  local file=$1 tag=$2 column=$3 value
  value=$(sql_text "$4")
  local row
  row=$(sql "$file" "
    WITH hit AS (SELECT rowid AS id, $column AS k FROM abon INDEXED BY $tag WHERE $column >= $value
                 ORDER BY $column, rowid LIMIT 1),
         last AS (SELECT rowid AS id, $column AS k FROM abon INDEXED BY $tag ORDER BY $column DESC, rowid DESC LIMIT 1),
         target AS (SELECT id, k FROM hit UNION ALL SELECT id, k FROM last WHERE NOT EXISTS (SELECT 1 FROM hit))
    SELECT a.NTEL, (SELECT count(*) FROM abon b WHERE b.$column < t.k OR b.$column = t.k AND b.rowid < t.id),
           (SELECT count(*) FROM abon)
    FROM target t JOIN abon a ON a.rowid = t.id")
  [ -n "$row" ] || fail "the directory $file holds no records"
  local rank count
  IFS='|' read -r landed_ntel rank count <<<"$row"
  if [ "$rank" -eq 0 ]; then
    landed_panel=0
  elif [ "$rank" -eq $((count - 1)) ]; then
    landed_panel=$((count < 3 ? count - 1 : 2))
  else
    landed_panel=1
  fi
}

# key_at FILE TAG COLUMNS POSITION: the columns of the record at that position (from 0) of the tag's order.
key_at() {
  local order
  order=$(sql "$1" "SELECT group_concat(name, ', ') FROM pragma_index_info('$2')")
  sql "$1" "SELECT $3 FROM abon INDEXED BY $2 ORDER BY $order, rowid LIMIT 1 OFFSET $4"
}

record_count() {
  sql "$1" "SELECT count(*) FROM abon"
}

# missing_number_at FILE POSITION: sets $present, the number at that position (from 0) of the number order, and
# $missing, that number with a 0 appended, which the file must not hold; and $typed_to and $typed_to_panel, where
# typing $missing lands (see landing).
missing_number_at() {
  present=$(key_at "$1" IND_NTEL NTEL "$2")
  missing="${present}0"
  [ "$(sql "$1" "SELECT count(*) FROM abon WHERE NTEL = $(sql_text "$missing")")" -eq 0 ] ||
    fail "the demo directory holds $missing, which should be missing"
  landing "$1" IND_NTEL NTEL "$missing"
  typed_to=$landed_ntel typed_to_panel=$landed_panel
}
