# Shared by the real-terminal tests: the built program in a pane of a private tmux server.
# Source it with the program's path in $1; it sets `program` and `dir` (a fresh working
# folder, removed at the end together with the server).
#
# Every wait is for a state (a text on the screen, the program's status, the program
# having read a key), never for a fixed time, and gives up only after $wait_seconds, so
# that a busy machine slows the tests down without failing them.
program=$(readlink -f "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
dir=$(mktemp -d)
server="numbrax2-test-$$"
wait_seconds=${wait_seconds:-90}
tm() { tmux -L "$server" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen ---"; tm capture-pane -p -t numbrax2 2>/dev/null; exit 1; }

# Runs the command given until it succeeds (0) or $wait_seconds have passed (1).
wait_until() {
  local end=$((SECONDS + wait_seconds))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}

# Whether the pane shows (or, with "!", no longer shows) a text.
shows() {
  local negate=0
  if [ "$1" = "!" ]; then negate=1; shift; fi
  # Debian's tmux 3.3a sometimes misses the end of the pane's program; a SIGCHLD to the
  # server makes it look again.
  kill -CHLD "$(tm display -p '#{pid}' 2>/dev/null)" 2>/dev/null
  if tm capture-pane -p -t numbrax2 2>/dev/null | grep -qF -- "$1"; then
    [ $negate = 0 ]
  else
    [ $negate = 1 ]
  fi
}

# For a pane that preloads a library of the tests' (a slow disk): a program built with
# AddressSanitizer wants its runtime first among the libraries and would refuse to start;
# the preloaded library has no part in what it checks, so the order is not checked then.
preload_asan="ASAN_OPTIONS='${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0'"

# Waits until the pane shows (or, with "!", no longer shows) a text.
wait_for() { wait_until shows "$@"; }

# The process id of the program in the pane.
program_pid() { pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}')" -f "$program" | head -1; }

# The program's process in the pane, however it was started (a wrapper that execs it
# included): the pane shell's child that runs numbrax2.
pane_program() {
  pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}' 2>/dev/null)" -f numbrax2 2>/dev/null | head -1
}

# How many bytes process $1 has read so far (its terminal's included).
bytes_read() { sed -n 's/^rchar: //p' "/proc/$1/io" 2>/dev/null; }

# Whether process $1 is asleep (or has ended).
asleep() {
  local stat
  { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = S ]
}

# Whether process $1 has ended or waits: asleep, having read nothing more, over two looks
# far enough apart that the short wait of the terminal library after an Esc (for the rest
# of a key sequence) cannot be both.
waiting() {
  local before
  asleep "$1" || return 1
  before=$(bytes_read "$1")
  sleep 0.05
  asleep "$1" && [ "$(bytes_read "$1")" = "$before" ]
}

# Whether process $1 has read more than $2 bytes, or has ended; where its count cannot be
# read at all, there is nothing to wait for.
has_read_more() {
  [ -d "/proc/$1" ] && [ -n "$2" ] || return 0
  [ "$(bytes_read "$1")" != "$2" ]
}

# Sends keys to the program (as tmux's send-keys takes them) and waits until it has read
# them and waits again, so that the next key cannot reach it while it is still busy with
# this one: the screens drop the keys typed ahead before they wait. Keys that a screen
# ignores are read all the same, so this holds for them too. With no program in the pane,
# the keys are only sent.
key() {
  start_work "$@"
  [ -n "$key_pid" ] || return 0
  wait_until waiting "$key_pid" || fail "the program did not come back to wait after the key $*"
}

# Sends keys that start work the test watches while it runs (a copy from a slow drive)
# and waits only until the program has read them.
start_work() {
  local before
  key_pid=$(pane_program)
  [ -n "$key_pid" ] && before=$(bytes_read "$key_pid")
  tm send-keys -t numbrax2 "$@"
  [ -n "$key_pid" ] || return 0
  wait_until has_read_more "$key_pid" "$before" || fail "the program did not read the key $*"
}

# Pastes a text into the pane as the terminal does when the program has asked for
# bracketed paste, and waits until the program has read it.
paste_text() {
  local pid before
  pid=$(pane_program)
  [ -n "$pid" ] && before=$(bytes_read "$pid")
  tm set-buffer -- "$1"
  tm paste-buffer -p -t numbrax2
  [ -n "$pid" ] || return 0
  wait_until has_read_more "$pid" "$before" || fail "the program did not read the paste"
  wait_until waiting "$pid" || fail "the program did not come back to wait after the paste"
}

# The runs of window row $1 as the terminal shows them, one a line: the style (tmux's
# colour numbers "fgN bgN", "-" for the default, then bold, reverse or underline), a tab,
# the text.
styles() {
  tm capture-pane -e -N -p -t numbrax2 | awk -v want="$1" '
    function reset() { fg = "-"; bg = "-"; bold = 0; rev = 0; ul = 0 }
    function sgr(params,   n, p, i, c) {
      n = split(params, p, ";")
      if (n == 0) { reset(); return }
      for (i = 1; i <= n; i++) {
        c = p[i] + 0
        if (c == 0) reset()
        else if (c == 1) bold = 1; else if (c == 22) bold = 0
        else if (c == 4) ul = 1; else if (c == 24) ul = 0
        else if (c == 7) rev = 1; else if (c == 27) rev = 0
        else if (c >= 30 && c <= 37) fg = c - 30; else if (c == 39) fg = "-"
        else if (c >= 40 && c <= 47) bg = c - 40; else if (c == 49) bg = "-"
        else if (c >= 90 && c <= 97) fg = c - 82
        else if (c >= 100 && c <= 107) bg = c - 92
        else if ((c == 38 || c == 48) && p[i + 1] == 5) {
          if (c == 38) fg = p[i + 2]; else bg = p[i + 2]
          i += 2
        }
      }
    }
    function style(   s) {
      s = "fg" fg " bg" bg
      if (bold) s = s " bold"
      if (rev) s = s " reverse"
      if (ul) s = s " underline"
      return s
    }
    function put(text) {
      if (NR != want || text == "") return
      if (style() != last && run != "") { print last "\t" run; run = "" }
      last = style(); run = run text
    }
    BEGIN { reset(); esc = sprintf("%c", 27) }
    {
      line = $0
      while (line != "") {
        i = index(line, esc)
        if (i == 0) { put(line); break }
        put(substr(line, 1, i - 1))
        line = substr(line, i)
        j = index(line, "m")
        sgr(substr(line, 3, j - 3))
        line = substr(line, j + 1)
      }
      if (NR == want && run != "") print last "\t" run
    }'
}

# The style of the first run of window row $1 whose text, blanks in front left out, begins
# with $2.
style_of() {
  styles "$1" | awk -F'\t' -v text="$2" '{ t = $2; sub(/^ +/, "", t) }
    substr(t, 1, length(text)) == text { print $1; exit }'
}

# The texts of window row $1 that are highlighted, one a line: on red in colour, else in
# reverse with bold or underline; blanks at both ends left out.
highlight() {
  styles "$1" | awk -F'\t' '
    function put() { sub(/^ +/, "", text); sub(/ +$/, "", text); if (text != "") print text; text = "" }
    $1 ~ / bg1( |$)/ || ($1 ~ /reverse/ && $1 ~ /bold|underline/) { text = text $2; next }
    { put() }
    END { put() }'
}

# Waits until window row $1 highlights the text $2.
highlights() { highlight "$1" | grep -qxF -- "$2"; }
wait_highlight() { wait_until highlights "$1" "$2"; }

# Starts the program in $dir in a window of $1 by $2 (80 by 25 unless given), with the
# variable settings of $pane_env (for example "TERM=vt220") if any, and waits for its
# first screen (the title line, or the menu bar in a window of 24 rows) and for it to wait
# for a key; when it ends, the pane shows "ended" and $dir/status holds "EXIT=<status>".
# With $record set to a file name, everything the program writes to the terminal is
# added to that file, from its first byte.
start() {
  local cols=${1:-80} rows=${2:-25} go=""
  rm -f "$dir/status"
  if [ -n "${record:-}" ]; then
    rm -f "$record" "$dir/go"
    mkfifo "$dir/go"
    go="read < '$dir/go'; "
  fi
  tm -f /dev/null new-session -d -s numbrax2 -x "$cols" -y "$rows" \
    "cd '$dir' && $go${pane_env:-} LANG=C.UTF-8 '$program'; echo \"EXIT=\$?\" > '$dir/status'; echo ended; sleep 600"
  if [ -n "${record:-}" ]; then
    tm pipe-pane -O -t numbrax2 "cat >> '$record'"
    echo > "$dir/go"
  fi
  if [ "$cols" -ge 80 ] && [ "$rows" -ge 25 ]; then
    wait_for "NUMBRAX 2 v2.5" || fail "the title line did not appear"
  elif [ "$cols" -ge 80 ] && [ "$rows" -ge 24 ]; then
    wait_for "Worksheets       Files" || fail "the menu bar did not appear"
  fi
  wait_until started || fail "the program did not start"
  local pid
  pid=$(pane_program)
  [ -z "$pid" ] || wait_until waiting "$pid" || fail "the program did not wait for a key"
  return 0
}
started() { [ -n "$(pane_program)" ] || [ -s "$dir/status" ]; }

# From the main menu bar with Worksheets chosen, opens the file name editor of Files >
# Load > User selected, which shows "Filename.ext" in a field of 12 cells from column 33.
# $1 is put in front of failure messages.
open_file_name_field() {
  key Right
  key Enter
  wait_for "│ Load   │" || fail "${1:-}the Files pull-down did not open"
  key Enter
  wait_for "User selected" || fail "${1:-}no file type list"
  key u
  wait_for "<Filename.ext>" || fail "${1:-}no file name field"
}

# From the main menu bar with Worksheets chosen, loads the headers file from drive A, which
# has no disk (NUMBRAX2_DRIVE_A names a missing folder), and waits for " DISK NOT READY " on
# the legend row; Esc then gives the load up. $1 is put in front of failure messages.
show_disk_not_ready() {
  key Right
  key Enter
  wait_for "│ Load   │" || fail "${1:-}the Files pull-down did not open"
  key Enter
  wait_for "File type" || fail "${1:-}no file type list"
  key h
  wait_for "from which drive ?" || fail "${1:-}no drive question"
  key a
  wait_for "DISK NOT READY" || fail "${1:-}no error for a drive without a disk"
}

has_status() { [ -s "$dir/status" ]; }

# The program's status once it has ended ("EXIT=none" if it does not end).
wait_status() {
  if wait_until has_status; then cat "$dir/status"; else echo "EXIT=none"; fi
}

# Leaves the program from the main menu bar with Esc and Y and checks status 0; the pane
# is then closed. $1 is put in front of failure messages.
leave_program() {
  key Escape
  wait_for "Exit program: Y/N ?" || fail "${1}no exit prompt"
  key y
  local status
  status=$(wait_status)
  [ "$status" = "EXIT=0" ] || fail "${1}exit status: $status"
  tm kill-session -t numbrax2
}
