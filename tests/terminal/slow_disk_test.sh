#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) with a drive that answers slowly (a
# preloaded library makes every open and read of its files wait): what the file utility
# writes before a file operation is on the terminal while the operation waits, and a
# signal during a long copy ends the program at its next file operation, in order. Then
# with a drive that does not answer at all: SIGTERM and SIGHUP still end the program, with
# the terminal given back.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

command -v cc >/dev/null || { echo "no C compiler for the slow-disk library"; exit 1; }
cc -shared -fPIC -O2 -o "$dir/slow.so" "$(dirname "$0")/slow_files.c" -ldl ||
  fail "cannot build the slow-disk library"
mkdir "$dir/slowdisk"
printf 'Header from the slow drive%*s' 44 '' > "$dir/slowdisk/NUMBRAX2.HDR"
slow_env() {
  pane_env="NUMBRAX2_DRIVE_A='$dir/slowdisk' LD_PRELOAD='$dir/slow.so' $preload_asan"
  pane_env+=" NUMBRAX2_SLOW_PATH=slowdisk/ NUMBRAX2_SLOW_SECONDS=$1"
}
row() { tm capture-pane -p -t numbrax2 | sed -n "${1}p"; }

# Files > Load > Header, from drive A.
load_header_from_a() {
  key Right
  key Enter
  wait_for "│ Load   │" || fail "the Files pull-down did not open"
  key Enter
  wait_for "File type" || fail "no file type list"
  key h
  wait_for "Load NUMBRAX2.HDR from which drive ?" || fail "no drive question"
  start_work a
}

slow_env 1.5
start
load_header_from_a
# The source is being opened: the status is on the terminal while the open waits.
wait_for "Accessing Drive" || fail "\"Accessing Drive\" did not show while the drive was opened"
wait_for "will be copied from drive A: Y/N" || fail "no copy question"
start_work y
wait_for "Copying file" || fail "\"Copying file\" did not show while the copy ran"
row 15 | grep -q "Y/N" && fail "the question stayed up during the copy"
wait_for "<Enter> - select" || fail "the copy did not end"
cmp -s "$dir/NUMBRAX2.HDR" "$dir/slowdisk/NUMBRAX2.HDR" || fail "the header was not copied"
leave_program "slow drive: "
rm -f "$dir/NUMBRAX2.HDR"

# A long copy of many short steps (each of a few reads of the file system, 32 of them at
# least, so that it lasts long enough to be seen on a busy machine): a signal ends the
# program at its next file operation, the orderly way, so the abandoned copy leaves no
# temporary file behind.
head -c 2097152 /dev/zero | tr '\0' H > "$dir/slowdisk/NUMBRAX2.HDR"
slow_env 0.05
start
pid=$(program_pid)
load_header_from_a
wait_for "will be copied from drive A: Y/N" || fail "long copy: no copy question"
start_work y
wait_for "Copying file" || fail "long copy: \"Copying file\" did not show"
kill -TERM "$pid"
status=$(wait_status)
[ "$status" = "EXIT=143" ] || fail "SIGTERM during a long copy: status $status"
ls -A "$dir" | grep -q '^\.NUMBRAX2' && fail "SIGTERM during a long copy left a temporary file"
[ -e "$dir/NUMBRAX2.HDR" ] && fail "the abandoned copy replaced the header file"
tm kill-session -t numbrax2

# A drive that does not answer: the program is stuck in an open that goes on through
# signals. A signal still ends it, with the signal's status and the terminal given back:
# bracketed paste off, the user's screen, or on a terminal without one (vt220) a cleared
# screen with the cursor at the top left.
for case in "TERM screen" "HUP vt220"; do
  read -r signal term <<< "$case"
  slow_env 600
  pane_env+=" TERM=$term"
  start
  pid=$(program_pid)
  [ -n "$pid" ] || fail "cannot find the program's process"
  trap 'kill -KILL "$pid" 2>/dev/null; cleanup' EXIT
  load_header_from_a
  wait_for "Accessing Drive" || fail "SIG$signal: the program did not reach the drive"
  tm pipe-pane -O -t numbrax2 "cat >> '$dir/output-$signal'"
  kill -"$signal" "$pid"
  status=$(wait_status)
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "EXIT=$expected" ] || fail "SIG$signal while the drive hangs: status $status"
  wait_for "ended" || fail "SIG$signal: the shell did not go on"
  [ "$(tm capture-pane -p -t numbrax2 | grep -v '^ *$')" = "ended" ] ||
    fail "SIG$signal, TERM=$term: the program's screen was left behind"
  [ "$(tm capture-pane -p -t numbrax2 | head -1)" = "ended" ] ||
    fail "SIG$signal, TERM=$term: the cursor was not at the top left"
  grep -qaF "$(printf '\033[?2004l')" "$dir/output-$signal" ||
    fail "SIG$signal, TERM=$term: bracketed paste was not switched off"
  tm kill-session -t numbrax2
done
echo "PASS"
