#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux): Ctrl-C and Ctrl-\ typed are keys like
# any other, so they end nothing and type nothing, in a line editor or on the menu bar,
# where Ctrl-C asks to exit as Esc does.
# The same signals sent from outside still end the program with their status and the
# terminal given back.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

start
# The user-selected file name of the file utilities.
open_file_name_field
# One key at a time: the editor drops keys typed before it waits.
key Home
key Q
wait_for "<Qilename.ext>" || fail "typing after Home did not replace the first character"
key C-c
key 'C-\'
key W
wait_for "<QWlename.ext>" || fail "Ctrl-C or Ctrl-\\ in the line editor did something"
[ -s "$dir/status" ] && fail "the program ended: $(cat "$dir/status")"
key Escape
wait_for "<Enter> - select" || fail "Esc did not leave the editor"
# On the menu bar ("Files" is still selected): Ctrl-\ does nothing, Ctrl-C asks to exit,
# and N gives the bar back, which still follows the keys.
key 'C-\'
key C-c
wait_for "Exit program: Y/N ?" || fail "Ctrl-C on the menu bar did not ask to exit"
key n
wait_for ! "Exit program: Y/N ?" || fail "N did not close the exit prompt"
key Enter
wait_for "│ Load   │" || fail "the bar did not follow the keys after Ctrl-C and Ctrl-\\"
[ -s "$dir/status" ] && fail "the program ended: $(cat "$dir/status")"
key Escape
wait_for ! "│ Load   │" || fail "Esc did not close the pull-down"
leave_program

for signal in INT QUIT; do
  start
  pid=$(program_pid)
  [ -n "$pid" ] || fail "cannot find the program's process"
  kill -"$signal" "$pid"
  status=$(wait_status)
  [ "$status" = "EXIT=$((128 + $(kill -l $signal)))" ] || fail "status after SIG$signal: $status"
  wait_for "ended" || fail "the shell did not go on after SIG$signal"
  tm capture-pane -p -t numbrax2 | grep -q "NUMBRAX 2 v2.5" && fail "screen not restored after SIG$signal"
  tm kill-session -t numbrax2
done
echo "PASS"
