#!/usr/bin/env bash
# The build's help layout: a source that fits gives the fixed layout (the index area, a
# 1314-byte block per page); one whose index or pages do not fit is refused with a message
# naming the problem, and no help file is left behind.
set -u
tool="$(dirname "$(readlink -f "$1")")/numbrax2_help_layout"
[ -x "$tool" ] || { echo "FAIL: $tool was not built"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

line68=$(printf '%068d' 0)
line69=$(printf '%069d' 0)

# A source that fits: two topics, the second of two pages, one line exactly 68 wide.
cat > "$dir/good.txt" <<SRC
# a comment
.topic ^First topic
@13HEADING
$line68
.topic Second ^topic
text of page two
.page
text of page three

SRC
if "$tool" "$dir/good.txt" "$dir/GOOD.HLP" 2>"$dir/err"; then
  size=$(stat -c %s "$dir/GOOD.HLP")
  [ "$size" = $((353 + 3 * 1314)) ] || fail "good source: size $size"
  head -c 353 "$dir/GOOD.HLP" | head -n 4 | tr -d '\r' > "$dir/index"
  printf '3\n1^First topic\n2Second ^topic\n*\n' | cmp -s - "$dir/index" || fail "good source: index $(cat "$dir/index")"
  page2=$(tail -c +$((353 + 1314 + 1)) "$dir/GOOD.HLP" | head -c 1314)
  [ "$(printf '%s' "$page2" | tr -d '\r' | head -n 1)" = " text of page two$(printf '%53s' '')" ] \
    || fail "good source: page 2 does not start with its line after a blank, padded to 70"
  [ "$(printf '%s' "$page2" | tr -d '\r' | sed -n 18p)" = " " ] || fail "good source: no end line"
  lines=$(tail -c +$((353 + 1314 + 1)) "$dir/GOOD.HLP" | head -c 1314 | wc -l)
  [ "$lines" = 19 ] || fail "good source: $lines lines in a page, not 19"
else
  fail "good source refused: $(cat "$dir/err")"
fi

# Each bad source, and a word the refusal must contain.
refused() {
  local name=$1 word=$2
  echo "placeholder" > "$dir/OUT.HLP"
  if "$tool" "$dir/$name.txt" "$dir/OUT.HLP" 2>"$dir/err"; then
    fail "$name: accepted"
  else
    grep -q -- "$word" "$dir/err" || fail "$name: message '$(cat "$dir/err")' lacks '$word'"
    [ ! -e "$dir/OUT.HLP" ] || fail "$name: a help file was left behind"
    grep -q "$name.txt:" "$dir/err" || fail "$name: the message does not name the source"
  fi
}

{ echo ".topic Long page"; for i in $(seq 1 18); do echo "line $i"; done; } > "$dir/long_page.txt"
refused long_page "more than 17 lines"

printf '.topic Wide\n%s\n' "$line69" > "$dir/wide_line.txt"
refused wide_line "wider than 68"

{ for i in $(seq 1 16); do echo ".topic Topic $i"; echo "text"; done; } > "$dir/many_topics.txt"
refused many_topics "more than 15 topics"

{ for i in $(seq 1 12); do echo ".topic Topic number $i with a long name to fill"; echo "text"; done; } \
  > "$dir/long_index.txt"
refused long_index "its area holds 353"

printf '.topic 3 times table\ntext\n' > "$dir/digit_entry.txt"
refused digit_entry "begins with a digit"

printf '.topic Colours\n@9 no second digit\n' > "$dir/bad_colour.txt"
refused bad_colour "colour line"

printf '.topic Tabs\nbefore\ttab\n' > "$dir/control_char.txt"
refused control_char "cannot show"

printf 'text before any topic\n' > "$dir/no_topic.txt"
refused no_topic "before the first .topic"

{ echo ".topic Many pages"; for i in $(seq 1 99); do echo "page"; echo ".page"; done; echo "one too many"; } \
  > "$dir/many_pages.txt"
refused many_pages "more than 99 pages"

[ $failures = 0 ] && echo "all layout cases passed"
exit $((failures > 0))
