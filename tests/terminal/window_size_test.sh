#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) whose window is too small at start: the
# program asks the terminal to make it large enough (CSI 8 ; rows ; cols t) and, while it
# is not, says what size the window has and what it needs. Once the window has the size
# asked for, the old size is asked back at the end. Everything the program writes is
# recorded to see the requests.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

out="$dir/output"
# Everything the program writes is recorded, from its first byte.
record_and_start() { record="$out" start "$1" "$2"; }
sent() { grep -qaF "$(printf '\033[%s' "$1")" "$out"; }

# Too narrow and too low: 80 by 25 is asked for.
record_and_start 70 20
wait_for "needs a terminal of at least 80 columns by 24 rows." || fail "no message for a small window"
wait_for "This window has 70 columns and 20 rows." || fail "the message does not say the window's size"
sent "8;25;80t" || fail "the terminal was not asked for 80 by 25"
# The message follows each new size.
tm resize-window -t numbrax2 -x 75 -y 22
wait_for "This window has 75 columns and 22 rows." || fail "the message did not follow the resize"
# The window takes the size asked for: the program runs, and gives the old size back.
tm resize-window -t numbrax2 -x 80 -y 25
wait_for "NUMBRAX 2 v2.5" || fail "no redraw once the window is large enough"
sent "8;20;70t" && fail "the old size was asked back before the end"
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt"
key y
[ "$(wait_status)" = "EXIT=0" ] || fail "exit status"
wait_for "ended" || fail "the shell did not go on"
sent "8;20;70t" || fail "the old size was not asked back at the end"
tm kill-session -t numbrax2

# Wide enough but too low: the width is kept. The user makes the window larger by hand,
# to another size than the one asked for: that size is not taken away at the end.
record_and_start 100 20
wait_for "This window has 100 columns and 20 rows." || fail "no message for a low window"
sent "8;25;100t" || fail "the terminal was not asked for 100 by 25"
tm resize-window -t numbrax2 -x 110 -y 30
wait_for "NUMBRAX 2 v2.5" || fail "no redraw once the window is large enough"
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt"
key y
[ "$(wait_status)" = "EXIT=0" ] || fail "exit status"
wait_for "ended" || fail "the shell did not go on"
sent "8;20;100t" && fail "a size the user chose was taken away at the end"
tm kill-session -t numbrax2

# A window large enough is left as it is.
record_and_start 80 25
wait_for "NUMBRAX 2 v2.5" || fail "the title line did not appear"
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt"
key y
[ "$(wait_status)" = "EXIT=0" ] || fail "exit status"
wait_for "ended" || fail "the shell did not go on"
grep -qaE "$(printf '\033')\\[8;[0-9]+;[0-9]+t" "$out" && fail "a window large enough was asked to change"
echo "PASS"
