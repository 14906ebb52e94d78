#!/usr/bin/env bash
# The command line of the built program: --help and --version answer without a terminal,
# a wrong option or argument gives the usage on stderr and status 2, and -C and
# --own-folder choose the folder the program works in (seen in tmux as its own cwd).
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"
version=$(sed -n 's/^project(numbrax2 VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

# Runs the program with no terminal; the status lands in $got, the streams in $dir/out
# and $dir/err.
run() { "$program" "$@" </dev/null >"$dir/out" 2>"$dir/err"; got=$?; }
# Each case: expected status, a text standard output must hold ("-" for none at all),
# a text standard error must hold ("-" for none at all), the arguments.
check() {
  local want=$1 out=$2 err=$3; shift 3
  run "$@"
  [ "$got" = "$want" ] || fail "$*: status $got, not $want"
  if [ "$out" = - ]; then [ ! -s "$dir/out" ] || fail "$*: stdout: $(cat "$dir/out")"
  else grep -qF -- "$out" "$dir/out" || fail "$*: stdout lacks '$out': $(cat "$dir/out")"; fi
  if [ "$err" = - ]; then [ ! -s "$dir/err" ] || fail "$*: stderr: $(cat "$dir/err")"
  else grep -qF -- "$err" "$dir/err" || fail "$*: stderr lacks '$err': $(cat "$dir/err")"; fi
}
touch "$dir/plain-file"
usage="Usage: numbrax2 [OPTION]..."
check 0 "$usage" - --help
check 0 "$usage" - -h
check 0 "$usage" - --hel
check 0 "numbrax2 $version" - --version
check 0 "numbrax2 $version" - -V
check 0 "$usage" - --version --help
check 2 - "unrecognized option '--bogus'" --bogus
check 2 - "$usage" --bogus
check 2 - "invalid option -- 'x'" -x
check 2 - "unexpected argument 'stray'" stray
check 2 - "unexpected argument 'stray'" -C "$dir" stray
check 2 - "unexpected argument '--help'" -- --help
check 2 - "requires an argument" -C
check 2 - "requires an argument" --directory
check 2 - "doesn't allow an argument" --help=yes
check 2 - "numbrax2: cannot work in the folder '$dir/none': No such file or directory" -C "$dir/none"
check 2 - "cannot work in the folder '$dir/plain-file': Not a directory" --directory="$dir/plain-file"
check 2 - "cannot work in the folder '': No such file or directory" -C ""
check 2 - "give one of them" --own-folder -C "$dir"
# Without a terminal to press Enter on, the menu entry's refusal does not wait.
check 2 - "--menu-entry and --directory choose two folders" --menu-entry -C "$dir"
mkdir "$dir/entry-home"
HOME="$dir/entry-home" check 2 - "standard input and output must be a terminal" --menu-entry
[ -d "$dir/entry-home/NUMBRAX2" ] || fail "--menu-entry does not work in ~/NUMBRAX2"
check 2 - "standard input and output must be a terminal" -C "$dir"
check 2 - "standard input and output must be a terminal"
HOME="$dir/plain-file" check 2 - "cannot make the folder '$dir/plain-file/NUMBRAX2': Not a directory" --own-folder
[ -e "$dir/NUMBRAX2" ] && fail "--own-folder made a folder outside the home folder"

# --version is the name and version, the copyright line and the licence, as GNU
# programs say it, and nothing else.
run --version
[ "$(wc -l <"$dir/out")" = 5 ] || fail "--version: $(cat "$dir/out")"
sed -n 2p "$dir/out" | grep -q "^Copyright (C) [0-9]\{4\} " || fail "--version: no copyright line"
sed -n 3p "$dir/out" | grep -qxF "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>." ||
  fail "--version: no licence line"
# The help names every option, every variable and where the supplied files are.
run --help
for text in -C --directory=DIR --own-folder --menu-entry --help --version NUMBRAX2_PRINTER \
    NUMBRAX2_PRINTER_FORMAT NUMBRAX2_DRIVE_A XDG_DATA_HOME NUMBRAX2.DAT NUMBRAX2.HDR \
    NUMBRAX2.PRN NUMBRAX2.PRC NUMBRAX2.PDB NUMBRAX2.HLP "$(dirname "$program")/share/numbrax2."; do
  grep -qF -- "$text" "$dir/out" || fail "--help does not mention $text"
done
awk 'length > 79 { exit 1 }' "$dir/out" || fail "--help has a line wider than 79 columns"
# ... and every NUMBRAX2_ variable the sources read, so a new one is not left out of it.
variables=$(grep -rhoE '"NUMBRAX2_[A-Z0-9_]+' "$(dirname "$0")/../../src" | tr -d '"' | sort -u)
[ -n "$variables" ] || fail "found no variables in the sources"
for name in $variables; do
  grep -qF -- "$name" "$dir/out" || fail "--help does not mention $name"
done
# A PDF job is what both printer formats send: the help does not promise plain text.
grep -qi "plain text" "$dir/out" && fail "--help says a printer format sends plain text"
# A help or version that cannot be written is a failure, and says so.
for option in --help --version; do
  "$program" $option >/dev/full 2>"$dir/err"
  got=$?
  [ "$got" = 1 ] || fail "$option to a full disk: status $got"
  [ "$(cat "$dir/err")" = "numbrax2: write error: No space left on device" ] ||
    fail "$option to a full disk said: $(cat "$dir/err")"
  "$program" $option >&- 2>"$dir/err"
  got=$?
  [ "$got" = 1 ] || fail "$option to a closed stream: status $got"
  [ "$(cat "$dir/err")" = "numbrax2: write error: Bad file descriptor" ] ||
    fail "$option to a closed stream said: $(cat "$dir/err")"
done

# In a terminal: -C makes the program work in the folder named, wherever it is started.
real=$program
program="$dir/start-program"
mkdir "$dir/class"
work_in() {
  printf '#!/bin/sh\nexec "%s" %s\n' "$real" "$1" >"$program"
  chmod +x "$program"
  start
  local pid
  pid=$(pgrep -P "$(tm display -p -t numbrax2 '#{pane_pid}')" -f "$real" | head -1)
  [ -n "$pid" ] || fail "$1: cannot find the program's process"
  [ "$(readlink "/proc/$pid/cwd")" = "$2" ] || fail "$1: works in $(readlink "/proc/$pid/cwd"), not $2"
  leave_program "$1: "
}
work_in "-C '$dir/class'" "$dir/class"
work_in "--directory=class" "$dir/class"
# --own-folder makes its folder in the home folder at the first start, and uses it
# again later.
mkdir "$dir/home"
pane_env="HOME='$dir/home'"
work_in --own-folder "$dir/home/NUMBRAX2"
[ -d "$dir/home/NUMBRAX2" ] || fail "--own-folder made no folder"
touch "$dir/home/NUMBRAX2/NUMBRAX2.DAT"
work_in --own-folder "$dir/home/NUMBRAX2"
[ -e "$dir/home/NUMBRAX2/NUMBRAX2.DAT" ] || fail "the second start lost the folder's files"
[ "$(ls "$dir/home")" = NUMBRAX2 ] || fail "the home folder holds: $(ls "$dir/home")"
echo "command line: all checks passed"
