#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) under terminal types without a screen
# of their own for full-screen programs (linux, vt220): however the program ends (the
# exit prompt, SIGTERM, SIGHUP), it leaves a cleared terminal with the cursor at the top
# left, so the shell goes on from there.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

for term in linux vt220; do
  for way in prompt TERM HUP; do
    pane_env="TERM=$term"
    start
    if [ $way = prompt ]; then
      key Escape
      wait_for "Exit program: Y/N ?" || fail "TERM=$term: no exit prompt"
      key y
      expected=EXIT=0
    else
      pid=$(program_pid)
      [ -n "$pid" ] || fail "cannot find the program's process"
      kill -"$way" "$pid"
      expected=EXIT=$((128 + $(kill -l $way)))
    fi
    status=$(wait_status)
    [ "$status" = "$expected" ] || fail "TERM=$term, end by $way: status $status"
    wait_for "ended" || fail "TERM=$term, end by $way: the shell did not go on"
    # The shell's "ended" is the only text, on the first row.
    shown=$(tm capture-pane -p -t numbrax2 | grep -v '^ *$')
    [ "$shown" = "ended" ] || fail "TERM=$term, end by $way: the program's screen was left behind"
    [ "$(tm capture-pane -p -t numbrax2 | head -1)" = "ended" ] ||
      fail "TERM=$term, end by $way: the cursor was not at the top left"
    tm kill-session -t numbrax2
  done
done
echo "PASS"
