#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux): the title line and the bar appear, a
# pull-down opens and closes, Esc and Y end the program with status 0 and the terminal is
# given back; SIGTERM also ends it with the terminal given back.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

start
screen=$(tm capture-pane -p -t numbrax2)
echo "$screen" | sed -n 1p | grep -q "NUMBRAX 2 v2.5" || fail "title not on row 1"
echo "$screen" | sed -n 2p | grep -q "       Worksheets       Files       Utilitys       Help" || fail "bar not on row 2"
echo "$screen" | sed -n 25p | grep -qF "<Esc> - exit" || fail "legend not on row 25"
echo "$screen" | sed -n 25p | grep -qF "←↓→" || fail "arrows not drawn as glyphs"

# Alt with a key (Esc and the key in one burst) is not Esc: it opens no exit prompt, which
# would take no Right.
key M-x
shows "Exit program" && fail "Alt-x was taken for Esc"
key Right
wait_highlight 2 Files || fail "the bar did not follow Right after Alt-x"
shows "Exit program" && fail "Alt-x was taken for Esc"
key Left
wait_highlight 2 Worksheets || fail "the bar did not follow Left"

# Ctrl-S is no flow control: after it the screen still follows the keys.
key C-s
key Enter
wait_for "│ Create │" || fail "the Worksheets pull-down did not open (after Ctrl-S)"
key Escape
wait_for ! "│ Create │" || fail "Esc did not close the pull-down"
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt"
key y
status=$(wait_status)
[ "$status" = "EXIT=0" ] || fail "exit status: $status"
wait_for "ended" || fail "the shell did not go on"
tm capture-pane -p -t numbrax2 | grep -q "NUMBRAX 2 v2.5" && fail "the program's screen was left behind"
tm kill-session -t numbrax2

start
pid=$(program_pid)
[ -n "$pid" ] || fail "cannot find the program's process"
kill -TERM "$pid"
status=$(wait_status)
[ "$status" = "EXIT=143" ] || fail "status after SIGTERM: $status"
wait_for "ended" || fail "the shell did not go on after SIGTERM"
tm capture-pane -p -t numbrax2 | grep -q "NUMBRAX 2 v2.5" && fail "screen not restored after SIGTERM"
tm kill-session -t numbrax2

# A window smaller than 80 by 24 gets a message until it is made larger; after the resize
# the program runs as usual and still gives the screen back at the end.
start 70 20
wait_for "needs a terminal of at least 80 columns by 24 rows" || fail "no message for a small window"
# Narrower still: the message is folded at blanks to fit, and it is there after each
# resize between two sizes that are both too small.
tm resize-window -t numbrax2 -x 40 -y 10
wait_for "80 columns by 24 rows." || fail "the message does not fit a window 40 wide"
tm resize-window -t numbrax2 -x 30 -y 8
wait_for "Please make this window" || fail "no message after a second resize"
wait_for "80 columns by 24" || fail "the message does not fit a window 30 wide"
tm resize-window -t numbrax2 -x 100 -y 30
wait_for "NUMBRAX 2 v2.5" || fail "no redraw once the window is large enough"
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt after the resize"
key y
status=$(wait_status)
[ "$status" = "EXIT=0" ] || fail "exit status after a resize: $status"
wait_for "ended" || fail "the shell did not go on after a resize"
tm capture-pane -p -t numbrax2 | grep -q "Exit program" && fail "screen not restored after a resize"
tm kill-session -t numbrax2

# Without a terminal, or with a terminal type that has no description or cannot place the
# cursor, the program says why on stderr and ends with status 2, touching nothing.
"$program" < /dev/null > "$dir/out" 2> "$dir/err"
[ $? = 2 ] || fail "status without a terminal"
grep -q "must be a terminal" "$dir/err" || fail "no message without a terminal"
rm -f "$dir/status"
tm -f /dev/null new-session -d -s numbrax2 -x 80 -y 25 \
  "cd '$dir' && TERM=nosuchterm '$program' 2> '$dir/err'; echo \"EXIT=\$?\" > '$dir/status'; sleep 60"
status=$(wait_status)
[ "$status" = "EXIT=2" ] || fail "status with an unknown terminal type: $status"
grep -q '"nosuchterm" is not known' "$dir/err" || fail "no message for an unknown terminal type"
# TERM unset is told as such, not as a type of no name.
rm -f "$dir/status"
tm -f /dev/null new-session -d -s noterm -x 80 -y 25 \
  "cd '$dir' && env -u TERM '$program' 2> '$dir/err'; echo \"EXIT=\$?\" > '$dir/status'; sleep 60"
status=$(wait_status)
[ "$status" = "EXIT=2" ] || fail "status with TERM unset: $status"
grep -q "TERM is not set" "$dir/err" || fail "no message for TERM unset: $(cat "$dir/err")"
# A terminal type that cannot place the cursor would leave the program running blind.
rm -f "$dir/status"
tm -f /dev/null new-session -d -s dumb -x 80 -y 25 \
  "cd '$dir' && TERM=dumb '$program' 2> '$dir/err'; echo \"EXIT=\$?\" > '$dir/status'; sleep 60"
status=$(wait_status)
[ "$status" = "EXIT=2" ] || fail "status with TERM=dumb: $status"
grep -q '"dumb" cannot place the cursor' "$dir/err" || fail "no message for TERM=dumb"
echo "PASS"
