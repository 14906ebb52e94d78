#!/usr/bin/env bash
# The build's check of the layers of src/: the tree as it stands passes, and a copy with
# one breach (curses above the platform, a folder that reaches up, a folder outside the
# layers, an include around the rule) is refused with the file and the line named; a table
# whose folders reach in a circle is refused too.
set -u
source_dir=$(readlink -f "$(dirname "$0")/../..")
check="$source_dir/cmake/check_layers.cmake"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(cmake -DSOURCE_DIR="$source_dir" -P "$check" 2>&1) || fail "the tree itself breaks its layers: $out"

breach() {  # file, line to add, text the refusal must show
  rm -rf "$scratch/src"
  cp -r "$source_dir/src" "$scratch/src"
  mkdir -p "$(dirname "$scratch/src/$1")"
  echo "$2" >> "$scratch/src/$1"
  if out=$(cmake -DSOURCE_DIR="$scratch" -P "$check" 2>&1); then
    fail "not refused: '$2' in src/$1"
  fi
  grep -qF -- "$3" <<<"$out" || fail "the refusal of '$2' in src/$1 does not say '$3': $out"
}
breach shell/screen_kit.cpp "#include <ncurses.h>" "src/shell/screen_kit.cpp: #include <ncurses.h>"
breach formats/formats_file.cpp "#include <cups/cups.h>" "only src/platform/ talks to the system"
breach main.cpp "#include <unistd.h>" "src/main.cpp: #include <unistd.h>"
breach shell/app.h '#include "formats/formats_file.h"' "shell/ builds on: platform core"
breach worksheet/unique_count.cpp '#include "printing/worksheet_engine.h"' "worksheet/ builds on:"
breach extras/more.cpp '#include "shell/app.h"' "the folder extras/ has no place in the layers"
breach worksheet/number_ranges.cpp '#include "../printing/worksheet_engine.h"' \
  'includes are written from src/, as "folder/file.h"'
breach shell/menu_box.cpp '#include "program.h"' "the top of src/ is above every folder"

# The refusal gives the number of the include's line, also where the same text stands in a
# comment before it.
rm -rf "$scratch/src"
cp -r "$source_dir/src" "$scratch/src"
sed -i '1i // #include "printing/worksheet_engine.h"' "$scratch/src/worksheet/unique_count.cpp"
sed -i '3i #include "printing/worksheet_engine.h"' "$scratch/src/worksheet/unique_count.cpp"
out=$(cmake -DSOURCE_DIR="$scratch" -P "$check" 2>&1) && fail "not refused: an include on line 3"
grep -qF 'src/worksheet/unique_count.cpp: #include "printing/worksheet_engine.h" (line 3)' <<<"$out" ||
  fail "the refusal does not give line 3: $out"

# Each folder builds only on folders listed before it.
sed 's/^set(builds_on_core platform)$/set(builds_on_core platform shell)/' "$check" >"$scratch/circle.cmake"
grep -q 'builds_on_core platform shell' "$scratch/circle.cmake" || fail "the table has no row for core"
out=$(cmake -DSOURCE_DIR="$source_dir" -P "$scratch/circle.cmake" 2>&1) && fail "a circle is not refused"
grep -qF "core/ builds on shell/, which the list of folders does not name before it" <<<"$out" ||
  fail "the refusal of the circle does not name it: $out"
echo "layers: all checks passed"
