#!/usr/bin/env bash
# The layers in the compiler and in the build. A folder's library sees the headers of the
# folders it builds on and no others, so an include of a folder above fails to compile, the
# compiler naming the file and the header it cannot find; and the build checks the layers
# before it compiles, naming the file and the line. Each case is tried on a scratch copy of
# the tree, configured without the tests: the object of one source, built by itself,
# compiles as the tree has it and fails once the include is added.
set -u
source_dir=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

tree="$scratch/tree"
build="$scratch/build"
mkdir "$tree"
for entry in CMakeLists.txt cmake src data dist doc tools; do
  cp -r "$source_dir/$entry" "$tree/"
done
out=$(cmake -S "$tree" -B "$build" -G Ninja -DNUMBRAX2_BUILD_TESTS=OFF 2>&1) ||
  fail "the copy of the tree does not configure: $out"

compile() {  # source under src/: its object alone, by the compiler's own command
  local object command
  object=$(cd "$build" && ninja -t targets all | sed -n "s|^\([^:]*/src/$1\.o\): .*|\1|p")
  [ -n "$object" ] || fail "the build has no object of src/$1"
  command=$(cd "$build" && ninja -t commands -s "$object")
  (cd "$build" && bash -c "$command") 2>&1
}

refused() {  # source to compile, file under src/ to add the include to, include line, header
  local source=$1 changed=$2 line=$3 header=$4
  out=$(compile "$source") || fail "src/$source does not compile as the tree has it: $out"
  echo "$line" >>"$tree/src/$changed"
  if out=$(compile "$source"); then
    fail "compiled: '$line' in src/$changed"
  fi
  cp "$source_dir/src/$changed" "$tree/src/$changed"
  grep -qE -- "$changed:[0-9]+:[0-9]+: fatal error: $header: No such file or directory" <<<"$out" ||
    fail "the compiler's refusal of '$line' in src/$changed does not name the file and $header: $out"
}

# A folder reaching up.
refused worksheet/unique_count.cpp worksheet/unique_count.cpp \
  '#include "printing/worksheet_engine.h"' printing/worksheet_engine.h
refused core/text.cpp core/text.cpp '#include "shell/app.h"' shell/app.h
refused platform/clock.cpp platform/clock.cpp '#include "core/text.h"' core/text.h
# formats/ builds on printing/, fileutil/ on formats/ but not on printing/: the headers of a
# folder do not come along with the library that links it.
refused fileutil/file_utility.cpp fileutil/file_utility.cpp \
  '#include "printing/print_set_up.h"' printing/print_set_up.h
# A header reaching up fails every file of its folder that includes it.
refused shell/screen_kit.cpp shell/app.h '#include "formats/formats_file.h"' formats/formats_file.h
# The libraries the platform hides keep their headers to it.
refused shell/screen_kit.cpp shell/screen_kit.cpp '#include <cairo.h>' cairo.h
refused worksheet/unique_count.cpp worksheet/unique_count.cpp '#include <ft2build.h>' ft2build.h

# The build checks the layers first: a breach stops it with the file and the line.
echo '#include "printing/worksheet_engine.h"' >>"$tree/src/worksheet/unique_count.cpp"
lines=$(wc -l <"$tree/src/worksheet/unique_count.cpp")
if out=$(cmake --build "$build" 2>&1); then
  fail "the build went through an upward include"
fi
grep -qF "src/worksheet/unique_count.cpp: #include \"printing/worksheet_engine.h\" (line $lines)" \
  <<<"$out" || fail "the build's refusal does not name the file and the line: $out"
if grep -q "Building CXX object.*/src/worksheet/" <<<"$out"; then
  fail "the build compiled the folder before it checked the layers: $out"
fi
echo "upward includes: all checks passed"
