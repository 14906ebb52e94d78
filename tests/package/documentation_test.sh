#!/usr/bin/env bash
# The manual page and the desktop entry: the page the build makes shows without a
# warning and tells of every option and every variable the program reads; the desktop
# entry validates and starts the program in its own folder.
set -u
program=$(readlink -f "$1")
source_dir=$(readlink -f "$(dirname "$0")/../..")
page="$(dirname "$program")/doc/numbrax2.1"
fail() { echo "FAIL: $*"; exit 1; }
for tool in man groff desktop-file-validate; do
  command -v $tool >/dev/null || fail "$tool is not installed"
done

[ -s "$page" ] || fail "the build made no manual page at $page"
[ -s "$page.gz" ] || fail "the build made no compressed manual page"
cmp -s "$page" <(gzip -dc "$page.gz") || fail "the compressed manual page is another page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
warnings=$(groff -ww -man -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff -ww: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
  grep -qx "$section" <<<"$text" || fail "the manual page has no $section"
done
version=$(sed -n 's/^project(numbrax2 VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
grep -q "^numbrax2 $version " <<<"$text" || fail "the manual page is not of version $version"
# Its date is the changelog's (or SOURCE_DATE_EPOCH's), not the day of the build.
. "$source_dir/tests/package/package_day.sh"
day=$(package_day "$source_dir")
grep -q '^\.TH "numbrax2" "1" "'"$day"'" ' "$page" || fail "the manual page is not of $day: $(grep '^\.TH' "$page")"

# Every variable the program reads, and every option its help shows, is in the page.
variables=$(grep -rhoE 'getenv\("[A-Za-z0-9_]+|"NUMBRAX2_[A-Z0-9_]+' "$source_dir/src" |
            sed 's/.*"//' | sort -u)
[ -n "$variables" ] || fail "found no variables in the sources"
options=$("$program" --help | grep -oE -- '--[a-z][a-z-]+|-[A-Za-z],' | tr -d , | sort -u)
for name in $variables $options XDG_DATA_HOME LPDEST PRINTER CUPS_SERVER NUMBRAX2.DAT \
    NUMBRAX2.HDR NUMBRAX2.PRN NUMBRAX2.PRC NUMBRAX2.PDB NUMBRAX2.HLP; do
  grep -qF -- "$name" <<<"$text" || fail "the manual page does not mention $name"
done

# The desktop entry: valid, in a terminal, in the program's own folder.
entry="$source_dir/dist/numbrax2.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Terminal=true" "$entry" || fail "the desktop entry does not start a terminal"
grep -qx "Exec=numbrax2 --menu-entry" "$entry" || fail "the desktop entry does not use --menu-entry"
grep -qx "Icon=numbrax2" "$entry" || fail "the desktop entry has not the program's icon"
grep -q "<svg" "$source_dir/dist/numbrax2.svg" || fail "the icon is no SVG"
echo "documentation: all checks passed"
