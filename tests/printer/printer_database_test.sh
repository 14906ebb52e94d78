#!/usr/bin/env bash
# The build's handling of the printer database source: comments left out, CR LF line ends,
# and a printer's or a function's name longer than the 15 characters the lists show refused
# with a message naming it. The supplied database passes.
set -u
rule="$(dirname "$(readlink -f "$0")")/../../data/printer_database.cmake"
supplied="$(dirname "$rule")/printer_database.pdb"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

lay_out() {  # source file; the message goes to $dir/err
  cmake -DNUMBRAX2_PDB_SOURCE="$1" -DNUMBRAX2_DATA_DIR="$dir" -P "$rule" >"$dir/err" 2>&1
}

# Names of exactly 15 characters pass; a "^" does not count; ";" and "[" are characters.
printf '%s\n' '# comment' '* HP ^LaserJet PCL' '123456789012345,27' 'a;b[c,1' 'No codes' \
  '* ^Custom' > "$dir/good.pdb"
if lay_out "$dir/good.pdb"; then
  printf '* HP ^LaserJet PCL\r\n123456789012345,27\r\na;b[c,1\r\nNo codes\r\n* ^Custom\r\n' |
    cmp -s - "$dir/NUMBRAX2.PDB" || fail "good source laid out as: $(od -c "$dir/NUMBRAX2.PDB")"
else
  fail "good source refused: $(cat "$dir/err")"
fi

refused() {  # name, source lines..., then the text the message must hold is $want
  local name=$1
  shift
  printf '%s\n' "$@" > "$dir/$name.pdb"
  if lay_out "$dir/$name.pdb"; then
    fail "$name: accepted"
  else
    grep -qF -- "$want" "$dir/err" || fail "$name: message '$(cat "$dir/err")' lacks '$want'"
  fi
}
want='line 3: the function name "Double width off" has 16 characters'
refused function '* ^IBM' 'Set Page,27' 'Double width off,27,87,0'
want='line 1: the printer name "Sixteen letters!" has 16 characters'
refused printer '* ^Sixteen letters!' 'F,1'
want='line 2: the function name "A name without codes" has 20 characters'
refused nocodes '* P' 'A name without codes'

lay_out "$supplied" || fail "the supplied database is refused: $(cat "$dir/err")"

[ "$failures" = 0 ] && echo "printer database checks passed"
exit $((failures > 0))
