#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux): a format deleted on the formats list
# and not yet written reaches NUMBRAX2.DAT when SIGTERM ends the program.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

# Two 71-byte records: a name of 20, a type of 15, then 36 bytes of numbers.
record() { printf '%-20s%-15s' "$1" "$2"; head -c 36 /dev/zero; }
{ record First Addition; record Second Division; } > "$dir/NUMBRAX2.DAT"
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 142 ] || fail "fixture is not two records"

start

key Enter
wait_for "Recall" || fail "the Worksheets pull-down did not open"
key r
wait_for "View list" || fail "the Recall pull-down did not open"
key v
wait_for "First" || fail "the formats list did not show"
key Enter
wait_for "Delete" || fail "the command menu did not open"
key d
wait_for "will be deleted Y/N" || fail "no delete question"
key y
wait_for "Are you sure Y/N" || fail "no second question"
key y
wait_for ! "First" || fail "the deleted format is still listed"
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 142 ] || fail "the list wrote before it was left"

pid=$(program_pid)
[ -n "$pid" ] || fail "cannot find the program's process"
kill -TERM "$pid"
status=$(wait_status)
[ "$status" = "EXIT=143" ] || fail "status after SIGTERM: $status"
[ "$(wc -c < "$dir/NUMBRAX2.DAT")" = 71 ] || fail "the deletion was not written: $(wc -c < "$dir/NUMBRAX2.DAT") bytes"
[ "$(head -c 6 "$dir/NUMBRAX2.DAT")" = Second ] || fail "the wrong record is left"
[ -e "$dir/TEMP.DAT" ] && fail "TEMP.DAT was left behind"
echo "PASS"
