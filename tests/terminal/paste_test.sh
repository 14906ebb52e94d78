#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) and pastes into it, as tmux does when a
# program has switched bracketed paste on: a name pasted into a line editor is taken whole
# (cut at the field's length), a year and a month pasted into the calendar's prompts are
# typed; a paste on the menu bar, at an error's "any key" and at the exit prompt is
# ignored. Bracketed paste is on while the program runs and off again however it ends, and
# while Ctrl-Z has stopped it.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

record="$dir/output"
# The last switch of bracketed paste in the program's output: "on", "off" or "none".
paste_mode() {
  local last
  last=$(grep -aoE $'\033\\[\\?2004[hl]' "$record" | tail -1)
  case "$last" in *h) echo on ;; *l) echo off ;; *) echo none ;; esac
}
bar_is_idle() {
  wait_highlight 2 Worksheets || fail "$1: the chosen entry moved"
  shows "│ Create │" && fail "$1: a pull-down opened"
  shows "Exit program: Y/N ?" && fail "$1: the exit prompt opened"
  return 0
}

pane_env="NUMBRAX2_DRIVE_A='$dir/no-disk'"
start
[ "$(paste_mode)" = on ] || fail "bracketed paste is not on while the program runs"

# On the menu bar a paste is no keys: not Enter, not Esc, not a letter.
paste_text $'\rx\033y'
bar_is_idle "a paste on the menu bar"
key Right
wait_highlight 2 Files || fail "the bar did not follow Right after a paste"

# The user-selected file name of the file utilities: a field of 12 cells.
key Left
open_file_name_field
key C-h
wait_for "<            >" || fail "Ctrl-Backspace did not blank the field"
paste_text "WEEK12.PDF"
wait_for "<WEEK12.PDF  >" || fail "the pasted name was not taken whole"
key C-h
paste_text "A-FILE-NAME-TOO-LONG.TXT"
wait_for "<A-FILE-NAME->" || fail "the paste was not cut at the field's length"
# A paste with a line end in it ends nothing; typed keys still edit.
key C-h
paste_text $'WEEK\n13'
wait_for "<WEEK13      >" || fail "the line end of a paste did something"
key BSpace
wait_for "<WEEK1       >" || fail "Backspace after a paste did not edit"
key Escape
wait_for ! "<WEEK1" || fail "Esc did not leave the editor"

# An error's "any key to continue" takes no paste for the key.
key Enter
wait_for "│ Load   │" || fail "the Files pull-down did not open again"
key Enter
wait_for "File type" || fail "no file type list"
key h
wait_for "from which drive ?" || fail "no drive question"
key a
wait_for "DISK NOT READY    correct problem - any key to continue" || fail "no prompt for a drive without a disk"
paste_text "x"
shows "PLEASE WAIT" && fail "a paste was taken for the key that retries"
shows "DISK NOT READY" || fail "a paste answered the error's prompt"
key Escape
wait_for ! "DISK NOT READY" || fail "Esc did not give up the load"

# The calendar's prompts take a pasted year and month as typed.
key Right
wait_highlight 2 Utilitys || fail "Right did not reach Utilitys"
key Enter
wait_for "│ Calendar" || fail "the Utilitys pull-down did not open"
key c
wait_for "Su    M   Tu    W   Th    F   Sa" || fail "no calendar"
key s
wait_for "Year (1899 to 2099):" || fail "no year prompt"
paste_text "2030"
wait_for "Year (1899 to 2099): 2030" || fail "the pasted year was not typed"
key Enter
wait_for "Month (1 to 12):" || fail "no month prompt"
paste_text "3"
key Enter
wait_for "March 2030" || fail "the calendar did not show the month pasted"
key Escape
wait_for ! "March 2030" || fail "Esc did not leave the calendar"

# The exit prompt takes no paste for Y.
key Escape
wait_for "Exit program: Y/N ?" || fail "no exit prompt"
paste_text "y"
shows "Exit program: Y/N ?" || fail "a paste answered the exit prompt"
[ -s "$dir/status" ] && fail "a paste ended the program"
key y
[ "$(wait_status)" = "EXIT=0" ] || fail "the exit prompt did not end the program"
[ "$(paste_mode)" = off ] || fail "bracketed paste is $(paste_mode) after the exit prompt"
tm kill-session -t numbrax2

# Ended by a signal, the program switches bracketed paste off as well.
for signal in TERM HUP; do
  start
  kill -"$signal" "$(program_pid)"
  [ "$(wait_status)" = "EXIT=$((128 + $(kill -l $signal)))" ] || fail "SIG$signal did not end the program"
  [ "$(paste_mode)" = off ] || fail "bracketed paste is $(paste_mode) after SIG$signal"
  tm kill-session -t numbrax2
done

# Stopped by Ctrl-Z in a shell with job control, the program gives the shell a terminal
# without bracketed paste, and switches it on again when it goes on.
if command -v dash >/dev/null; then
  rm -f "$record"
  tm -f /dev/null new-session -d -s numbrax2 -x 80 -y 25 "cd '$dir' && PS1='$ ' dash -i"
  tm pipe-pane -O -t numbrax2 "cat >> '$record'"
  wait_for '$' || fail "no shell prompt"
  tm send-keys -t numbrax2 "LANG=C.UTF-8 '$program'" Enter
  wait_for "NUMBRAX 2 v2.5" || fail "the program did not start from the shell"
  wait_until waiting "$(pane_program)" || fail "the program did not wait for a key"
  tm send-keys -t numbrax2 C-z  # a signal from the terminal, no key the program reads
  wait_for "Stopped" || fail "Ctrl-Z did not stop the program"
  [ "$(paste_mode)" = off ] || fail "bracketed paste is $(paste_mode) while the program is stopped"
  tm send-keys -t numbrax2 "fg" Enter
  wait_for "NUMBRAX 2 v2.5" || fail "the program did not come back"
  wait_until waiting "$(pane_program)" || fail "the program did not wait for a key after fg"
  [ "$(paste_mode)" = on ] || fail "bracketed paste is $(paste_mode) after the program went on"
  paste_text $'\033'
  shows "Exit program" && fail "a paste after Ctrl-Z reached the menu as the Esc key"
  key Escape
  wait_for "Exit program: Y/N ?" || fail "no exit prompt after Ctrl-Z"
  key y
  wait_for ! "NUMBRAX 2 v2.5" || fail "the program did not end after Ctrl-Z"
  [ "$(paste_mode)" = off ] || fail "bracketed paste is $(paste_mode) after the end, after Ctrl-Z"
fi
echo "PASS"
