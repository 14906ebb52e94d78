#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) whose shell ignores SIGHUP, so the
# program hears of the terminal's end only from the terminal itself: when the terminal
# goes away, the program ends with the hang-up status instead of waiting on a dead
# terminal for ever.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

rm -f "$dir/status"
tm -f /dev/null new-session -d -s numbrax2 -x 80 -y 25 \
  "cd '$dir' && trap '' HUP; LANG=C.UTF-8 '$program'; echo \"EXIT=\$?\" > '$dir/status'"
wait_for "NUMBRAX 2 v2.5" || fail "the title line did not appear"
pid=$(program_pid)
[ -n "$pid" ] || fail "cannot find the program's process"
tm kill-server
wait_until has_status
status=$(cat "$dir/status" 2>/dev/null)
if [ "$status" != "EXIT=129" ]; then
  kill "$pid" 2>/dev/null
  echo "FAIL: status after the terminal went away: ${status:-none (still running)}"
  exit 1
fi
echo "PASS"
