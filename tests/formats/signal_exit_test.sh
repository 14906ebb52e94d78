#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux): a format deleted on the formats list
# and not yet written reaches NUMBRAX2.DAT when SIGTERM ends the program.
set -u
program=$(readlink -f "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

dir=$(mktemp -d)
server="numbrax2-formats-$$"
tm() { tmux -L "$server" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen ---"; tm capture-pane -p -t numbrax2 2>/dev/null; exit 1; }

wait_for() {
  local text=$1
  for _ in $(seq 1 300); do
    kill -CHLD "$(tm display -p '#{pid}' 2>/dev/null)" 2>/dev/null
    tm capture-pane -p -t numbrax2 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  return 1
}

# Two 71-byte records: a name of 20, a type of 15, then 36 bytes of numbers.
record() { printf '%-20s%-15s' "$1" "$2"; head -c 36 /dev/zero; }
{ record First Addition; record Second Division; } > "$dir/NUMBRAX2.DAT"
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 142 ] || fail "fixture is not two records"

rm -f "$dir/status"
tm -f /dev/null new-session -d -s numbrax2 -x 80 -y 25 \
  "cd '$dir' && LANG=C.UTF-8 '$program'; echo \"EXIT=\$?\" > '$dir/status'; sleep 60"
wait_for "NUMBRAX 2 v2.5" || fail "the title line did not appear"

tm send-keys -t numbrax2 Enter
wait_for "Recall" || fail "the Worksheets pull-down did not open"
tm send-keys -t numbrax2 r
wait_for "View list" || fail "the Recall pull-down did not open"
tm send-keys -t numbrax2 v
wait_for "First" || fail "the formats list did not show"
tm send-keys -t numbrax2 Enter
wait_for "Delete" || fail "the command menu did not open"
tm send-keys -t numbrax2 d
wait_for "will be deleted Y/N" || fail "no delete question"
tm send-keys -t numbrax2 y
wait_for "Are you sure Y/N" || fail "no second question"
tm send-keys -t numbrax2 y
for _ in $(seq 1 300); do
  tm capture-pane -p -t numbrax2 | grep -qF "First" || break
  sleep 0.1
done
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 142 ] || fail "the list wrote before it was left"

pid=$(pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}')" -f "$program" | head -1)
[ -n "$pid" ] || fail "cannot find the program's process"
kill -TERM "$pid"
for _ in $(seq 1 300); do [ -s "$dir/status" ] && break; sleep 0.1; done
[ "$(cat "$dir/status" 2>/dev/null)" = "EXIT=143" ] || fail "status after SIGTERM: $(cat "$dir/status" 2>/dev/null)"
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 71 ] || fail "the deletion was not written: $(wc -c < "$dir/NUMBRAX2.DAT") bytes"
[ "$(head -c 6 "$dir/NUMBRAX2.DAT")" = Second ] || fail "the wrong record is left"
[ -e "$dir/TEMP.DAT" ] && fail "TEMP.DAT was left behind"
echo "PASS"
