#!/usr/bin/env bash
# Two copies of the built program in one folder, each in a real terminal (tmux): the
# second says that the first is running and ends with status 2 before it takes the
# screen; the first goes on. Once the first has ended, or was killed, a copy starts again.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

second_ended() { [ -s "$dir/second" ]; }
second() {
  rm -f "$dir/second"
  tm new-window -t numbrax2 -n second \
    "cd '$dir' && LANG=C.UTF-8 '$program' 2>'$dir/said'; echo \"EXIT=\$?\" > '$dir/second'; sleep 600"
  wait_until second_ended
}

start
second
[ "$(cat "$dir/second" 2>/dev/null)" = "EXIT=2" ] ||
  fail "the second copy's status: $(cat "$dir/second" 2>/dev/null)"
grep -q "another copy of the program is running in this folder" "$dir/said" ||
  fail "the second copy said: $(cat "$dir/said")"
tm kill-window -t numbrax2:second
wait_for "NUMBRAX 2 v2.5" || fail "the first copy's screen is gone"
leave_program "after a second copy: "

# A copy killed outright leaves the folder free.
start
pid=$(program_pid)
[ -n "$pid" ] || fail "cannot find the program's process"
kill -KILL "$pid"
[ "$(wait_status)" = "EXIT=137" ] || fail "the killed copy did not end"
tm kill-session -t numbrax2
start
leave_program "after a killed copy: "
echo "PASS"
