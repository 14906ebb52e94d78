#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) and ends it in the middle of a worksheet
# written to a ".PDF" file: the name only ever holds a whole PDF. Closed at the ANSWERS
# prompt (SIGHUP, or the terminal going away) it gets the worksheet pages made so far, as a
# text file keeps them; SIGTERM before any page leaves no file, nor does kill -9. When the
# disk holds the writing past the second the program has, the name is left empty-handed and
# the temporary file beside it goes at the next start.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

pdf_pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
temporaries() { ls -A "$dir" | grep '^\.WEEK\.PDF\.numbrax2-' || true; }

# Worksheets > Create > Addition with one digit everywhere, 4 across and 4 down, two pages
# each different, to the file WEEK.PDF; waits for the first question after the name.
to_file_name() {
  key Enter
  wait_for "│ Create │" || fail "$1: the Worksheets pull-down did not open"
  key c
  wait_for "│ Addition" || fail "$1: the Create pull-down did not open"
  key a
  wait_for "Select number of digits" || fail "$1: no digits screen"
  for digit in 1 1 1 1; do key "$digit"; done
  wait_for "(Number ranges)" || fail "$1: no number ranges"
  key Enter
  wait_for "Odd and even" || fail "$1: no numbers choice"
  key Enter
  wait_for "Unique problems:" || fail "$1: no count"
  key Enter
  wait_for "problems across page" || fail "$1: no across question"
  key 4
  key Enter
  wait_for "problems down page" || fail "$1: no down question"
  key 4
  key Enter
  wait_for "reselect number of problems" || fail "$1: no page picture"
  key Enter
  wait_for "print worksheets" || fail "$1: no print choice"
  key Enter
  wait_for "Number of pages to print" || fail "$1: no page count question"
  key 2
  wait_for "Each different" || fail "$1: no page mode"
  key E
  wait_for "<F> - to file" || fail "$1: no destination"
  key F
  wait_for "<Filename.ext" || fail "$1: no file name field"
  key C-h
  wait_for "<            " || fail "$1: the field was not blanked"
  # One key at a time, each seen in the field before the next: the line editor takes keys
  # typed one by one.
  local name=WEEK.PDF typed="" i
  for ((i = 0; i < ${#name}; i++)); do
    typed+=${name:i:1}
    key "${name:i:1}"
    wait_for "<$typed" || fail "$1: \"$typed\" did not reach the field"
  done
  key Enter
  wait_for "Print as shown ?" || fail "$1: no first question"
}

# Answers "N" to every question until the ANSWERS prompt shows.
to_answers() {
  local screen question
  for _ in $(seq 1 300); do
    screen=$(tm capture-pane -p -t numbrax2)
    grep -q "ANSWERS" <<<"$screen" && return 0
    question=$(grep -o '[A-Z][a-z ]* ?' <<<"$screen" | head -1)
    if [ -n "$question" ]; then
      key N
      wait_for ! "$question" || fail "$1: \"$question\" did not go"
    else
      sleep 0.1
    fi
  done
  fail "$1: no ANSWERS prompt"
}

# The program's process, found once it shows its title.
pid_or_fail() {
  pid=$(program_pid)
  [ -n "$pid" ] || fail "$1: cannot find the program's process"
}

# SIGHUP, SIGTERM, SIGINT and SIGQUIT at the ANSWERS prompt: the two worksheet pages, whole.
for signal in HUP TERM INT QUIT; do
  rm -f "$dir/WEEK.PDF"
  start
  pid_or_fail "SIG$signal"
  to_file_name "SIG$signal"
  to_answers "SIG$signal"
  [ -e "$dir/WEEK.PDF" ] && fail "SIG$signal: the name holds a file before the run's end"
  kill -"$signal" "$pid"
  status=$(wait_status)
  [ "$status" = "EXIT=$((128 + $(kill -l "$signal")))" ] || fail "SIG$signal: status $status"
  [ "$(pdf_pages "$dir/WEEK.PDF")" = 2 ] ||
    fail "SIG$signal at ANSWERS: WEEK.PDF is no whole PDF of 2 pages ($(wc -c < "$dir/WEEK.PDF" 2>&1))"
  [ -z "$(temporaries)" ] || fail "SIG$signal: a temporary file was left: $(temporaries)"
  tm kill-session -t numbrax2
done

# The terminal window closed at the ANSWERS prompt, under a shell that ignores SIGHUP: the
# program hears of it from the terminal itself, and ends the same way.
rm -f "$dir/WEEK.PDF" "$dir/status"
tm -f /dev/null new-session -d -s numbrax2 -x 80 -y 25 \
  "cd '$dir' && trap '' HUP; LANG=C.UTF-8 '$program'; echo \"EXIT=\$?\" > '$dir/status'"
wait_for "NUMBRAX 2 v2.5" || fail "window closed: the title line did not appear"
pid_or_fail "window closed"
to_file_name "window closed"
to_answers "window closed"
tm kill-server
status=$(wait_status)
if [ "$status" != "EXIT=129" ]; then
  kill -KILL "$pid" 2>/dev/null
  fail "window closed at ANSWERS: status $status"
fi
[ "$(pdf_pages "$dir/WEEK.PDF")" = 2 ] || fail "window closed at ANSWERS: WEEK.PDF is no whole PDF"

# Ended by the signal $1 at the first question after the name ($2 "question") or at the
# ANSWERS prompt ("answers"): the status the signal gives, and the folder holds nothing.
ends_leaving_nothing() {
  local what="SIG$1 at the $2"
  start
  pid_or_fail "$what"
  to_file_name "$what"
  [ "$2" = answers ] && to_answers "$what"
  kill -"$1" "$pid"
  status=$(wait_status)
  [ "$status" = "EXIT=$((128 + $(kill -l "$1")))" ] || fail "$what: status $status"
  local left
  left=$(ls -A "$dir" | grep -v '^status$' | tr '\n' ' ')
  [ -z "$left" ] || fail "$what left: $left"
  tm kill-session -t numbrax2
}

# Before any page is made there is nothing to write: the name is not even created.
rm -f "$dir/WEEK.PDF"
ends_leaving_nothing TERM question
# kill -9 leaves the program no time at all: the name holds nothing.
ends_leaving_nothing KILL answers

# A disk that holds the finished PDF past the program's last second: the program ends
# without it (the name holds nothing) and its temporary file, hidden, waits beside it...
command -v cc >/dev/null || fail "no C compiler for the slow-rename library"
cc -shared -fPIC -O2 -o "$dir/slow_rename.so" "$(dirname "$0")/slow_rename.c" -ldl ||
  fail "cannot build the slow-rename library"
pane_env="LD_PRELOAD='$dir/slow_rename.so' $preload_asan NUMBRAX2_SLOW_RENAME=WEEK.PDF NUMBRAX2_SLOW_SECONDS=30"
start
pid_or_fail "slow disk"
trap 'kill -KILL "$pid" 2>/dev/null; cleanup' EXIT
to_file_name "slow disk"
to_answers "slow disk"
kill -TERM "$pid"
status=$(wait_status)
[ "$status" = "EXIT=143" ] || fail "slow disk: status $status"
[ -e "$dir/WEEK.PDF" ] && fail "slow disk: the name holds a file"
[ -n "$(temporaries)" ] || fail "slow disk: no temporary file was left to sweep"
tm kill-session -t numbrax2
rm -f "$dir/slow_rename.so"

# ...until the next start in that folder, which opens no file at all.
pane_env=""
start
[ -z "$(temporaries)" ] || fail "the next start left the temporary file: $(temporaries)"
leave_program "after the slow disk: "
echo "PASS"
