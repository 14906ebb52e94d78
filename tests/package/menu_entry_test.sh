#!/usr/bin/env bash
# The desktop menu's entry, started as its Exec line says, in a real terminal (tmux): a
# start that must be refused (another copy in the folder, a folder it cannot use, a
# terminal it cannot run on) keeps its message in the window until Enter is pressed, and
# then ends with status 2, because the window closes with the program. A window too small
# shows its message inside until it grows. From a shell the same refusal does not wait.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"
source_dir=$(readlink -f "$(dirname "$0")/../..")
exec_line=$(sed -n 's/^Exec=//p' "$source_dir/dist/numbrax2.desktop")
[ "${exec_line%% *}" = numbrax2 ] || fail "the desktop entry's Exec line: $exec_line"
real=$program
mkdir "$dir/home"
pane_env="HOME='$dir/home'"

# The pane runs $program: a script that runs the built program with the arguments of
# $1, the Exec line's own unless given.
command_is() {
  program="$dir/start-program"
  printf '#!/bin/sh\nexec "%s" %s\n' "$real" "${1-${exec_line#numbrax2}}" >"$program"
  chmod +x "$program"
}
# Starts the command in a fresh pane of $2 by $3 (80 by 25 unless given), with the
# settings $1 in front of it, without waiting for the program's screen.
open_pane() {
  rm -f "$dir/status"
  tm -f /dev/null new-session -d -s numbrax2 -x "${2:-80}" -y "${3:-25}" \
    "cd '$dir' && ${pane_env} LANG=C.UTF-8 ${1:-} '$program'; echo \"EXIT=\$?\" > '$dir/status'; echo ended; sleep 60"
}
# The process of the built program in the pane, if it runs.
running() { pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}')" -f "$real" >/dev/null; }
# A refused start of the entry: its message ($1, with $2 set before the command) stays
# with the program waiting until Enter is pressed; then status 2.
refused_until_enter() {
  open_pane "${2:-}"
  wait_for "$1" || fail "the entry did not say: $1"
  wait_for "Press Enter to end." || fail "$1: the entry did not wait for Enter"
  running || fail "$1: the program did not wait"
  [ -e "$dir/status" ] && fail "$1: the program ended before Enter: $(cat "$dir/status")"
  tm send-keys -t numbrax2 Enter
  [ "$(wait_status)" = "EXIT=2" ] || fail "$1: status $(cat "$dir/status" 2>/dev/null)"
  wait_for "$1" || fail "$1: the message went before the window closed"
  tm kill-session -t numbrax2
}

# A copy of the entry is running in ~/NUMBRAX2; a second start of the entry is refused.
command_is
start
[ -d "$dir/home/NUMBRAX2" ] || fail "the entry does not work in ~/NUMBRAX2"
tm rename-session -t numbrax2 first
refused_until_enter "another copy of the program is running in this folder"
# From a shell the same refusal ends at once, with the message on stderr.
command_is --own-folder
open_pane
[ "$(wait_status)" = "EXIT=2" ] || fail "from a shell: status $(cat "$dir/status" 2>/dev/null)"
wait_for ended || fail "from a shell: the pane did not go on"
grep -qF "another copy of the program is running in this folder" <(tm capture-pane -p -t numbrax2) ||
  fail "from a shell: no message"
grep -qF "Press Enter" <(tm capture-pane -p -t numbrax2) && fail "from a shell, the refusal waited"
tm kill-session -t numbrax2
tm rename-session -t first numbrax2
leave_program "the first copy: "

# A terminal the program cannot run on.
command_is
refused_until_enter "the terminal type \"dumb\" cannot place the cursor" TERM=dumb
refused_until_enter "the terminal type \"no-such-terminal\" is not known here" TERM=no-such-terminal

# ~/NUMBRAX2 that is a file: a folder the program cannot use.
rmdir "$dir/home/NUMBRAX2"
touch "$dir/home/NUMBRAX2"
refused_until_enter "numbrax2: cannot work in the folder '"
rm "$dir/home/NUMBRAX2"

# A window too small keeps the program, its message inside the window until it grows.
open_pane "" 80 20
wait_for "NUMBRAX 2 needs a terminal of at least 80 columns" || fail "no message in a small window"
tm resize-window -t numbrax2 -x 80 -y 25
wait_for "NUMBRAX 2 v2.5" || fail "no screen once the window is large enough"
leave_program "grown: "
echo "menu entry: all checks passed"
