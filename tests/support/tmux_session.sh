# Shared by the real-terminal tests: the built program in a pane of a private tmux server.
# Source it with the program's path in $1; it sets `program` and `dir` (a fresh working
# folder, removed at the end together with the server).
program=$(readlink -f "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
server="numbrax2-test-$$"
tm() { tmux -L "$server" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen ---"; tm capture-pane -p -t numbrax2 2>/dev/null; exit 1; }

# Waits until the pane shows (or, with "!", no longer shows) a text.
wait_for() {
  local negate=0 text
  if [ "$1" = "!" ]; then negate=1; shift; fi
  text=$1
  for _ in $(seq 1 300); do
    # Debian's tmux 3.3a sometimes misses the end of the pane's program; a SIGCHLD to the
    # server makes it look again.
    kill -CHLD "$(tm display -p '#{pid}' 2>/dev/null)" 2>/dev/null
    if tm capture-pane -p -t numbrax2 2>/dev/null | grep -qF -- "$text"; then
      [ $negate = 0 ] && return 0
    else
      [ $negate = 1 ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# Starts the program in $dir in a window of $1 by $2 (80 by 25 unless given), with the
# variable settings of $pane_env (for example "TERM=vt220") if any; when it ends, the
# pane shows "ended" and $dir/status holds "EXIT=<status>".
start() {
  rm -f "$dir/status"
  tm -f /dev/null new-session -d -s numbrax2 -x "${1:-80}" -y "${2:-25}" \
    "cd '$dir' && ${pane_env:-} LANG=C.UTF-8 '$program'; echo \"EXIT=\$?\" > '$dir/status'; echo ended; sleep 60"
  [ "${1:-80}" -ge 80 ] && { wait_for "NUMBRAX 2 v2.5" || fail "the title line did not appear"; }
  return 0
}

# The program's status once it has ended ("EXIT=none" if it does not end).
wait_status() {
  for _ in $(seq 1 300); do
    [ -s "$dir/status" ] && { cat "$dir/status"; return; }
    sleep 0.1
  done
  echo "EXIT=none"
}

# The process id of the program in the pane.
program_pid() { pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}')" -f "$program" | head -1; }

# Leaves the program from the main menu bar with Esc and Y and checks status 0; the pane
# is then closed. $1 is put in front of failure messages.
leave_program() {
  tm send-keys -t numbrax2 Escape
  wait_for "Exit program: Y/N ?" || fail "${1}no exit prompt"
  tm send-keys -t numbrax2 y
  local status
  status=$(wait_status)
  [ "$status" = "EXIT=0" ] || fail "${1}exit status: $status"
  tm kill-session -t numbrax2
}
