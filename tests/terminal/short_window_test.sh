#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) of 80 by 24, the size most terminals
# open at. tmux, like xterm, does not grow on the program's request, so the screen is shown
# without its title line: the window's row 1 is the screen's row 2, and the menu bar, the
# pull-downs, a dialogue with its legend on the last row and the exit prompt all work, the
# cursor where the screen has it. Grown to 25 rows, the whole screen with its title line
# is there; shrunk to 23 rows, a message asks for a larger window.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

row() { tm capture-pane -p -t numbrax2 | sed -n "${1}p"; }
bar="       Worksheets       Files       Utilitys       Help"
legend="   <Esc> - exit            Arrow keys (←↓→) to move          <Enter> - select"
# The cursor's place in the window, 1-based: row, column.
cursor() { echo "$(($(tm display -p -t numbrax2 '#{cursor_y}') + 1)) $(($(tm display -p -t numbrax2 '#{cursor_x}') + 1))"; }
cursor_at() { [ "$(cursor)" = "$1 $2" ]; }

for term in xterm-256color vt220; do
  pane_env="TERM=$term"
  start 80 24
  [ "$(row 1)" = "$bar" ] || fail "TERM=$term: row 1 is not the menu bar: $(row 1)"
  shows "NUMBRAX 2 v2.5" && fail "TERM=$term: the title line is in a window of 24 rows"
  [ "$(row 24)" = "$legend" ] || fail "TERM=$term: row 24 is not the legend: $(row 24)"
  wait_highlight 1 Worksheets || fail "TERM=$term: Worksheets is not the chosen entry"

  # The menu bar and a pull-down.
  key Right
  wait_highlight 1 Files || fail "TERM=$term: Right did not move along the bar"
  key Enter
  wait_for "│ Load   │" || fail "TERM=$term: the Files pull-down did not open"
  [[ "$(row 2)" == "$(printf '%21s' '')┌────────┐"* ]] || fail "TERM=$term: the pull-down's top is not on row 2: $(row 2)"
  wait_highlight 3 Load || fail "TERM=$term: Load is not highlighted on row 3"
  key Down
  wait_highlight 4 Backup || fail "TERM=$term: Down did not move the highlight"
  key Up
  wait_highlight 3 Load || fail "TERM=$term: Up did not move the highlight back"

  # A dialogue with its legend on the last row: the file name editor.
  key Enter
  wait_for "File type" || fail "TERM=$term: no file type list"
  row 24 | grep -qF "<Enter> - select" || fail "TERM=$term: the list's legend is not on row 24: $(row 24)"
  key u
  wait_for "<Filename.ext>" || fail "TERM=$term: no file name field"
  row 24 | grep -qF " EDIT KEYS:  Lt-Rt Arrow | Del | BckSpace" ||
    fail "TERM=$term: the editor's legend is not on row 24: $(row 24)"
  # The field is on the screen's row 20, columns 33 to 44: the window's row 19.
  [ "$(row 19 | cut -c32-45)" = "<Filename.ext>" ] || fail "TERM=$term: the field is not on row 19: $(row 19)"
  wait_until cursor_at 19 45 || fail "TERM=$term: the cursor is at $(cursor), not behind the text"
  key Home
  wait_until cursor_at 19 33 || fail "TERM=$term: Home left the cursor at $(cursor)"
  key Q
  wait_for "<Qilename.ext>" || fail "TERM=$term: typing did not reach the field"
  key Escape
  wait_for ! "<Qilename.ext>" || fail "TERM=$term: Esc did not leave the editor"
  wait_for "$legend" || fail "TERM=$term: the menu's legend did not come back"

  # The exit prompt: the screen's row 13 is the window's row 12.
  key Escape
  wait_for "Exit program: Y/N ?" || fail "TERM=$term: no exit prompt"
  row 12 | grep -qF "│    Exit program: Y/N ?" || fail "TERM=$term: the exit prompt is not on row 12: $(row 12)"
  key n
  wait_for ! "Exit program: Y/N ?" || fail "TERM=$term: N did not close the exit prompt"

  # Grown to 25 rows: the whole screen, the title line on row 1.
  tm resize-window -t numbrax2 -x 80 -y 25
  wait_for "NUMBRAX 2 v2.5" || fail "TERM=$term: no title line in 25 rows"
  [ "$(row 2)" = "$bar" ] || fail "TERM=$term: the bar is not on row 2 in 25 rows: $(row 2)"
  [ "$(row 25)" = "$legend" ] || fail "TERM=$term: the legend is not on row 25: $(row 25)"
  # Shrunk to 23 rows: the message; back at 24, the screen again without its title line.
  tm resize-window -t numbrax2 -x 80 -y 23
  wait_for "needs a terminal of at least 80 columns by 24 rows." ||
    fail "TERM=$term: no message in 23 rows"
  wait_for "This window has 80 columns and 23 rows." || fail "TERM=$term: the message lacks the size"
  tm resize-window -t numbrax2 -x 80 -y 24
  wait_for "$bar" || fail "TERM=$term: the screen did not come back in 24 rows"
  shows "NUMBRAX 2 v2.5" && fail "TERM=$term: the title line came back in 24 rows"
  [ "$(row 1)" = "$bar" ] || fail "TERM=$term: row 1 is not the menu bar after the resizes: $(row 1)"
  # Too narrow, however many rows: the message.
  tm resize-window -t numbrax2 -x 79 -y 30
  wait_for "This window has 79 columns and 30 rows." || fail "TERM=$term: no message at 79 columns"
  tm resize-window -t numbrax2 -x 80 -y 24
  wait_for "$bar" || fail "TERM=$term: the screen did not come back after 79 columns"
  leave_program "TERM=$term: "
done
echo "PASS"
