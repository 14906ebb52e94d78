#!/usr/bin/env bash
# The built program's tasks without the menus, with no terminal: --list-formats in both
# forms and on an empty folder; --print of a saved format to a PDF, the same again for the
# same seed, thirty pupils' sheets in a loop with nothing else in the folder changed; the
# refusals and failures with their status and message and no file left; and both tasks
# beside a copy of the program that has the folder open in a real terminal (tmux).
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

# A 71-byte format record: name, type, across, down, the four digits, mix, numbers, the
# four ranges as low/high pairs, the unique count, and the two reserved bytes.
int16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
record() {
  printf '%-20s%-15s' "$1" "$2"; shift 2
  for value in "$@"; do int16 "$value"; done
  int16 0
}
{
  record "Week 12 adding" Addition 5 10 1 1 1 1 0 1 1 9 1 9 1 9 1 9 101
  record "Compare" Comparison 4 6 1 1 1 1 0 1 1 9 1 9 1 9 1 9 101
} >"$dir/NUMBRAX2.DAT"
[ "$(wc -c <"$dir/NUMBRAX2.DAT")" = 142 ] || fail "fixture is not two records"
printf '%-70s' "Week 12, class 4b" >"$dir/NUMBRAX2.HDR"

# Runs the program in $dir with no terminal: the status lands in $got, the streams in
# $dir/../out and $dir/../err (outside the folder, which the tests watch).
out=$(mktemp) err=$(mktemp) first=$(mktemp)
trap 'cleanup; rm -f "$out" "$err" "$first"' EXIT
run() { (cd "$dir" && "$program" "$@" </dev/null >"$out" 2>"$err"); got=$?; }
# The folder's files, hidden ones too, with their sizes, times and contents.
snapshot() {
  (cd "$dir" && for f in $(ls -A | grep -v '^pupil-.*\.pdf$'); do
    if [ -d "$f" ]; then echo "$f/"; else echo "$f $(stat -c '%s %Y' "$f") $(md5sum <"$f")"; fi
  done)
}

# --list-formats, with standard output a file.
run --list-formats
[ "$got" = 0 ] || fail "--list-formats: status $got: $(cat "$err")"
expected="  1  Week 12 adding        Addition         5 x 10  > 100
  2  Compare               Comparison        4 x 6  > 100"
[ "$(cat "$out")" = "$expected" ] || fail "--list-formats: $(cat "$out")"
[ -s "$err" ] && fail "--list-formats said: $(cat "$err")"
run --list-formats=tsv
[ "$(cat "$out")" = "$(printf '1\tWeek 12 adding\tAddition\t5 x 10\t> 100\n2\tCompare\tComparison\t4 x 6\t> 100')" ] ||
  fail "--list-formats=tsv: $(cat -A "$out")"
empty=$(mktemp -d)
(cd / && "$program" -C "$empty" --list-formats </dev/null >"$out" 2>"$err"); got=$?
[ "$got" = 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ] || fail "an empty folder: status $got: $(cat "$out" "$err")"
[ -z "$(ls -A "$empty")" ] || fail "--list-formats made files: $(ls -A "$empty")"
rmdir "$empty"

# The command of the issue, twice: the same PDF.
before=$(snapshot)
done_when=(--print="Week 12 adding" --pages=5 --answers --output=pupil-07.pdf --seed=7)
run "${done_when[@]}"
[ "$got" = 0 ] || fail "--print: status $got: $(cat "$err")"
[ -s "$err" ] && fail "--print said: $(cat "$err")"
[ "$(head -c 5 "$dir/pupil-07.pdf")" = "%PDF-" ] || fail "pupil-07.pdf is no PDF"
cp "$dir/pupil-07.pdf" "$first"
sleep 1  # a second later: nothing of the time goes into the file
run "${done_when[@]}"
cmp -s "$dir/pupil-07.pdf" "$first" || fail "the same command wrote another PDF"
[ "$(pdftotext "$dir/pupil-07.pdf" - | grep -c "ANSWER SHEET")" = 5 ] ||
  fail "pupil-07.pdf has not five answer sheets"
pdftotext "$dir/pupil-07.pdf" - | grep -q "Week 12, class 4b" || fail "the active header is missing"

# A week's sheets for thirty pupils: thirty different PDFs, nothing else changed.
for n in $(seq -w 1 30); do
  run --print="Week 12 adding" --pages=5 --answers --output="pupil-$n.pdf" --seed="$n"
  [ "$got" = 0 ] || fail "pupil $n: status $got: $(cat "$err")"
done
[ "$(cd "$dir" && md5sum pupil-??.pdf | cut -d' ' -f1 | sort -u | wc -l)" = 30 ] ||
  fail "the thirty pupils' PDFs are not all different"
[ "$(snapshot)" = "$before" ] || fail "the folder changed: $(diff <(echo "$before") <(snapshot))"

# Refusals (status 2) and failures (status 1), each said, and no file left.
check() {
  local want=$1 said=$2; shift 2
  run "$@"
  [ "$got" = "$want" ] || fail "$*: status $got, not $want: $(cat "$err")"
  grep -qF -- "$said" "$err" || fail "$*: stderr lacks '$said': $(cat "$err")"
  [ "$(snapshot)" = "$before" ] || fail "$*: the folder changed: $(diff <(echo "$before") <(snapshot))"
}
mkdir "$dir/a-folder"
before=$(snapshot)
check 2 "numbrax2: no saved format is named 'Week 13 adding'" --print="Week 13 adding" --output=x.pdf
check 2 "--pages='6': the pages are 1 to 5" --print="Week 12 adding" --pages=6
check 2 "--missing-numerator: 'Compare' is a Comparison format" --print=2 --missing-numerator --output=x.txt
check 2 "that is the name of one of the program's files" --print=1 --output=NUMBRAX2.PRN
check 1 "numbrax2: PATH NOT FOUND" --print=1 --output=no-such-folder/x.pdf
check 1 "numbrax2: BAD FILE NAME" --print=1 --output=a-folder
NUMBRAX2_PRINTER="$dir/no-such-folder/printer" check 1 "numbrax2: PRINTER NOT READY" --print=1 --answers
NUMBRAX2_PAPER=legal check 2 "NUMBRAX2_PAPER is 'legal'" --print=1 --output=x.pdf
chmod a-w "$dir"
if ! touch "$dir/probe" 2>/dev/null; then
  check 1 "numbrax2: DISK PROTECTED" --print=1 --output=x.txt
else
  rm -f "$dir/probe"  # run as root: a folder without write access is written anyway
fi
chmod u+w "$dir"

# Beside a copy of the program that has the folder open: both tasks run, and a temporary
# file that copy may be writing stays where it is.
start
echo "half a save" >"$dir/.NUMBRAX2.HDR.numbrax2-QQQQQQ"
before=$(snapshot)
run --list-formats
[ "$got" = 0 ] && [ "$(cat "$out")" = "$expected" ] || fail "beside a copy: --list-formats: $got $(cat "$err")"
run --print=Compare --pages=2 --answers --output=pupil-99.pdf --seed=99
[ "$got" = 0 ] || fail "beside a copy: --print: status $got: $(cat "$err")"
[ -s "$dir/pupil-99.pdf" ] || fail "beside a copy: no PDF"
[ "$(snapshot)" = "$before" ] || fail "beside a copy, the folder changed: $(diff <(echo "$before") <(snapshot))"
wait_for "NUMBRAX 2 v2.5" || fail "the copy's screen is gone"
leave_program "beside the tasks: "
echo "PASS"
