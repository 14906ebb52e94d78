#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) under terminal types whose descriptions
# do not match what tmux sends: Home and End move in a line editor instead of cancelling
# it, Backspace blanks one character and Ctrl-Backspace (Ctrl-H here) the whole field, the
# keypad's Enter is Enter, not Esc, and a key whose bytes come in two pieces is that key.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

cursor_column() { echo $(( $(tm display -p -t numbrax2 '#{cursor_x}') + 1 )); }
cursor_at() { [ "$(cursor_column)" = "$1" ]; }
wait_cursor() { wait_until cursor_at "$1"; }

# The user-selected file name of the file utilities: a 12-cell field from column 33.
for term in xterm-256color rxvt vt220 screen; do
  pane_env="TERM=$term"
  start
  open_file_name_field "TERM=$term: "
  key Home
  wait_cursor 33 || fail "TERM=$term: Home left the cursor at column $(cursor_column)"
  key Q
  wait_for "<Qilename.ext>" || fail "TERM=$term: typing after Home did not replace the first character"
  key End
  wait_cursor 45 || fail "TERM=$term: End left the cursor at column $(cursor_column)"
  key BSpace
  wait_for "<Qilename.ex >" || fail "TERM=$term: Backspace did not blank the last character"
  key C-h
  wait_for "<            >" || fail "TERM=$term: Ctrl-Backspace did not blank the field"
  # The keypad's Enter (ESC O M once the keypad is switched on): Enter on a blank field
  # puts the first text back.
  key KPEnter
  wait_for "<Filename.ext>" || fail "TERM=$term: the keypad's Enter did not act as Enter"
  # A key whose bytes come apart (a slow machine or line) is still the key: the program
  # has read the first of them (ESC [) and waits for the rest before it comes.
  wait_cursor 45 || fail "TERM=$term: Enter left the cursor at column $(cursor_column)"
  key -H 1b 5b
  key D
  wait_cursor 44 || fail "TERM=$term: a Left in two pieces left the cursor at column $(cursor_column)"
  key -H 1b 5b 33
  key '~'
  wait_for "<Filename.ex >" || fail "TERM=$term: a Del in two pieces did not blank the character"
  wait_cursor 45 || fail "TERM=$term: a Del in two pieces left the cursor at column $(cursor_column)"
  key Escape
  wait_for "<Enter> - select" || fail "TERM=$term: Esc did not leave the editor"
  leave_program "TERM=$term: "
done
echo "PASS"
