#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) under terminal types without colours
# (vt220, vt100): what the screens draw in their highlight colours stands out by the
# attributes such a terminal has, read from the pane as tmux keeps them: the chosen entry
# of the menu bar, a pull-down's highlight bar and hot letters, the selection of a list,
# the range editor's cursor, the legend row and an error on it; the desktop stays plain.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

# Two saved formats for the list: 71-byte records, a name of 20, a type of 15, 36 bytes of
# numbers.
record() { printf '%-20s%-15s' "$1" "$2"; head -c 36 /dev/zero; }
{ record First Addition; record Second Division; } > "$dir/NUMBRAX2.DAT"

expect_style() {  # row, text, style
  local got
  got=$(style_of "$1" "$2")
  [ "$got" = "fg- bg-${3:+ $3}" ] || fail "TERM=$term: '$2' on row $1 is '${got:-not found}', not '$3'"
}
# Every run of window row $1 is plain.
expect_plain() {
  styles "$1" | awk -F'\t' '$1 != "fg- bg-" { exit 1 }' ||
    fail "TERM=$term: row $1 is not plain: $(styles "$1" | tr '\t\n' ':|')"
}

for term in vt220 vt100; do
  pane_env="TERM=$term NUMBRAX2_DRIVE_A='$dir/no-disk'"
  start
  # The menu bar: the chosen entry stands out, the rest and the desktop are plain; the
  # title line and the legend row are in reverse.
  expect_style 2 Worksheets "bold reverse"
  expect_style 2 "Files       Utilitys       Help" ""
  for row in 3 12 24; do expect_plain $row; done
  [ "$(styles 25 | cut -f1 | sort -u)" = "fg- bg- reverse" ] ||
    fail "TERM=$term: the legend row is not in reverse: $(styles 25)"
  styles 1 | grep -q "reverse" || fail "TERM=$term: the title line is plain"
  key Right
  wait_highlight 2 Files || fail "TERM=$term: the chosen entry did not follow Right"
  key Left
  wait_highlight 2 Worksheets || fail "TERM=$term: the chosen entry did not follow Left"

  # A pull-down: the highlight bar (its hot letter underlined in it), the hot letters of the
  # other items underlined, the rest plain.
  key Enter
  wait_for "│ Recall │" || fail "TERM=$term: the Worksheets pull-down did not open"
  expect_style 4 C "reverse underline"
  expect_style 4 reate "bold reverse"
  expect_style 5 R "underline"
  key Down
  wait_highlight 5 Recall || fail "TERM=$term: the highlight bar did not follow Down"
  expect_style 4 reate ""

  # The formats list: its selection stands out.
  key r
  wait_for "View list" || fail "TERM=$term: the Formats pull-down did not open"
  key v
  wait_for "Second" || fail "TERM=$term: the formats list did not show"
  wait_highlight 5 "First                 A" || fail "TERM=$term: the list's selection: $(highlight 5)"
  key Down
  wait_highlight 6 "Second                D" || fail "TERM=$term: the selection did not follow Down"
  key Escape
  wait_for ! "Second" || fail "TERM=$term: Esc did not leave the list"

  # The range editor: its cursor stands out on the digit it is on.
  key Enter
  wait_for "│ Create │" || fail "TERM=$term: the Worksheets pull-down did not open again"
  key c
  wait_for "│ Addition" || fail "TERM=$term: no problem types"
  key a
  wait_for "Select number of digits" || fail "TERM=$term: no digits screen"
  for _ in 1 2 3 4; do key 1; done
  wait_for "(Number ranges)" || fail "TERM=$term: no range editor"
  expect_style 6 0 "bold reverse"
  key Right
  wait_highlight 6 9 || fail "TERM=$term: the range editor's cursor did not follow Right"
  key Escape
  wait_for ! "(Number ranges)" || fail "TERM=$term: Esc did not leave the range editor"
  key Escape
  wait_for ! "Select number of digits" || fail "TERM=$term: Esc did not leave the digits screen"

  # An error on the legend row stands out from the rest of the row.
  show_disk_not_ready "TERM=$term: "
  expect_style 25 "DISK NOT READY" "bold reverse"
  expect_style 25 "correct problem - any key to continue" "reverse"
  key Escape
  wait_for ! "DISK NOT READY" || fail "TERM=$term: Esc did not give up the load"
  leave_program "TERM=$term: "
done

# With colours the highlights keep their colours: the chosen entry white on red.
pane_env="TERM=xterm-256color"
start
[ "$(style_of 2 Worksheets)" = "fg7 bg1" ] || fail "xterm: the chosen entry is $(style_of 2 Worksheets)"
expect_plain_colours() { styles 12 | awk -F'\t' '$1 !~ / bg7$/ { exit 1 }'; }
expect_plain_colours || fail "xterm: the desktop is not white: $(styles 12)"
leave_program "xterm: "
echo "PASS"
