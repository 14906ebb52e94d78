#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux) under several terminal types: F1 to F5
# reach the header editor (date at the left and right end, the sample on the printer,
# erase all, make active) and F1 the custom printer editor (erase all codes).
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

records() { od -An -c -w70 "$1" | tr -s ' '; }
header() { printf '%-70s' "$1"; }

for term in xterm-256color vt220 rxvt linux; do
  { header "First header"; header "Second header"; } > "$dir/NUMBRAX2.HDR"
  printf '%-70s%-70s' "My printer" "Set Page,27,67,66" > "$dir/NUMBRAX2.PRC"
  rm -f "$dir/printer.out"
  pane_env="TERM=$term NUMBRAX2_PRINTER='$dir/printer.out'"
  start
  key Right
  key Right
  wait_highlight 2 Utilitys || fail "TERM=$term: Right and Right did not reach Utilitys"
  key Enter
  wait_for "│ Headers             │" || fail "TERM=$term: the Utilitys pull-down did not open"
  key Enter
  wait_for "<First header" || fail "TERM=$term: no header editor"

  key F1
  wait_for "<@DATE----|    " || fail "TERM=$term: F1 did not put the date at the left end"
  key F2
  wait_for "@DATE----|>" || fail "TERM=$term: F2 did not put the date at the right end"
  key F3
  wait_until grep -q "###-1" "$dir/printer.out" 2>/dev/null || fail "TERM=$term: F3 printed nothing"
  sample=$(sed -n 3p "$dir/printer.out" | tr -d '\r')
  [[ "$sample" =~ ^\ {66}[0-9]{2}-[0-9]{2}-[0-9]{4}$ ]] ||
    fail "TERM=$term: F3 printed '$sample' as the sample header"

  key F4
  wait_for "All headers will be deleted Y/N" || fail "TERM=$term: F4 did not ask"
  key n
  wait_for ! "All headers will be deleted Y/N" || fail "TERM=$term: N did not answer"
  key Down
  wait_for " 2  of  3" || fail "TERM=$term: Down did not move to header 2"
  key F5
  wait_for " 1  of  3" || fail "TERM=$term: F5 did not save and go back to header 1"
  wait_for "<Second header" || fail "TERM=$term: F5 did not make header 2 active"
  [ "$(head -c 70 "$dir/NUMBRAX2.HDR")" = "$(header "Second header")" ] ||
    fail "TERM=$term: F5 left record 1 as: $(records "$dir/NUMBRAX2.HDR")"
  key Escape
  wait_for "<Enter> - select" || fail "TERM=$term: Esc did not leave the header editor"

  key Enter
  wait_for "│ Headers             │" || fail "TERM=$term: the Utilitys pull-down did not open again"
  key Up
  wait_highlight 9 "Edit custom printer" || fail "TERM=$term: Up did not reach the last item"
  key Enter
  wait_for "<My printer" || fail "TERM=$term: no custom printer editor"
  key F1
  wait_for "All codes will be deleted Y/N" || fail "TERM=$term: F1 did not ask"
  key n
  wait_for ! "All codes will be deleted Y/N" || fail "TERM=$term: N did not answer"
  key Escape
  wait_for "<Enter> - select" || fail "TERM=$term: Esc did not leave the custom printer editor"
  [ "$(wc -c < "$dir/NUMBRAX2.PRC")" = 140 ] || fail "TERM=$term: the custom printer changed"

  leave_program "TERM=$term: "
done
echo "PASS"
