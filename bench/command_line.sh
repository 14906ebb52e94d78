#!/usr/bin/env bash
# Times the built program as a whole process (its start included) printing a saved format
# from the command line: five different pages of 5 across and 10 down with their answer
# sheets, to a PDF file and to a text file, beside --version (the start alone). Needs
# hyperfine (Debian's package of that name).
#   bench/command_line.sh [build/numbrax2] [runs]
set -eu
program=$(readlink -f "${1:-build/numbrax2}")
runs=${2:-50}
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (apt install hyperfine)"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# One saved format, as wide as the dialogs allow: Variety A+S+M+D, two digits, 1 to 99.
int16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
{
  printf '%-20s%-15s' "Bench" Variety
  for value in 5 10 2 2 2 2 3 1 1 99 1 99 1 99 1 99 101 0; do int16 "$value"; done
} >"$dir/NUMBRAX2.DAT"
printf '%-70s' "@DATE----| Bench, class 4b" >"$dir/NUMBRAX2.HDR"

print="'$program' -C '$dir' --print=Bench --pages=5 --answers --seed=7"
hyperfine -N --warmup 5 --runs "$runs" --style basic \
  -n "version (the start alone)" "'$program' --version" \
  -n "print to a PDF" "$print --output=bench.pdf" \
  -n "print to a text file" "$print --output=bench.txt"
pages=$(pdfinfo "$dir/bench.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
echo "bench.pdf: $(stat -c %s "$dir/bench.pdf") bytes, ${pages:-?} pages"
