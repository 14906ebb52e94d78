#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) of 16 colours (xterm-256color) and of 8
# (xterm) and reads the colours of its cells back from the pane as tmux keeps them: each
# colour the screens draw in reaches the terminal as the colour of its name. The title line
# is cyan on blue, the menu bar black on cyan, a pull-down blue on cyan with its highlight
# bar white on red (its hot letter black), the other hot letters red and the shadow black on
# white; the legend row is white on blue and an error on it white on red.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

# tmux's colour numbers are the terminal's: 0 black, 1 red, 4 blue, 6 cyan, 7 white.
expect_colours() {  # row, text, colours
  local got
  got=$(style_of "$1" "$2")
  [ "$got" = "$3" ] || fail "TERM=$term: '$2' on row $1 is '${got:-not found}', not '$3'"
}

for term in xterm-256color xterm; do
  pane_env="TERM=$term NUMBRAX2_DRIVE_A='$dir/no-disk'"
  start
  expect_colours 1 "NUMBRAX 2 v2.5" "fg6 bg4"
  expect_colours 2 "Files" "fg0 bg6"
  expect_colours 2 "Worksheets" "fg7 bg1"
  expect_colours 25 "<Esc> - exit" "fg7 bg4"

  key Enter
  wait_for "│ Recall │" || fail "TERM=$term: the Worksheets pull-down did not open"
  expect_colours 3 "┌" "fg4 bg6"
  expect_colours 4 "C" "fg0 bg1"
  expect_colours 4 "reate" "fg7 bg1"
  expect_colours 5 "R" "fg1 bg6"
  expect_colours 5 "ecall" "fg0 bg6"
  expect_colours 5 "█" "fg0 bg7"
  key Escape
  wait_for ! "│ Recall │" || fail "TERM=$term: Esc did not close the pull-down"

  show_disk_not_ready "TERM=$term: "
  expect_colours 25 "DISK NOT READY" "fg7 bg1"
  expect_colours 25 "correct problem - any key to continue" "fg7 bg4"
  key Escape
  wait_for ! "DISK NOT READY" || fail "TERM=$term: Esc did not give up the load"
  leave_program "TERM=$term: "
done
echo "PASS"
