#!/usr/bin/env bash
# The build's check of the layers of src/: the tree as it stands passes, and a copy with
# one breach (curses above the platform, a folder that reaches up, a folder outside the
# layers) is refused with the file and the line named.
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
echo "layers: all checks passed"
