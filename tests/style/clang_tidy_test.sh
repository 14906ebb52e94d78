#!/usr/bin/env bash
# The program's sources pass the checks of .clang-tidy (every function below a cognitive
# complexity of 25, no cast in C's form or of the kinds that hide a fault): clang-tidy finds
# nothing in any source of src/, read with the build's compile commands, several files at a
# time. A tangled function, a C cast and a functional cast are refused with the file's name,
# so the check cannot pass by looking at nothing.
set -u
source_dir=$(readlink -f "$(dirname "$0")/../..")
build_dir=$(dirname "$(readlink -f "$1")")  # the program's folder is the build's top
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
clang_tidy=${CLANG_TIDY:-clang-tidy-19}
fail() { echo "FAIL: $*"; exit 1; }
command -v "$clang_tidy" >/dev/null || fail "$clang_tidy is not installed (make deps installs it)"
[ -f "$build_dir/compile_commands.json" ] || fail "no compile_commands.json in $build_dir"

# Each finding is a line "file:line:column: error: ... [check]"; the rest of what clang-tidy
# says (the code it points at) is left out.
findings() { grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning):' <<<"$1" | sort -u; }

cd "$source_dir"
mapfile -t sources < <(find src -type f -name '*.cpp' | sort)
[ "${#sources[@]}" -gt 0 ] || fail "no sources found under $source_dir/src"
out=$(printf '%s\0' "${sources[@]}" |
  xargs -0 -n 4 -P "$(nproc)" "$clang_tidy" -p "$build_dir" --quiet 2>&1) ||
  fail "clang-tidy finds what .clang-tidy refuses:
$(findings "$out" | head -40)"

cp .clang-tidy "$scratch/"
cat > "$scratch/astray.cpp" <<'CPP'
int tangled(int a, int b, int c) {
  int n = 0;
  for (int i = 0; i < a; ++i)
    for (int j = 0; j < b; ++j)
      for (int k = 0; k < c; ++k)
        if (i == j)
          if (j == k)
            if (k == i)
              if (n < 10) ++n;
  return n;
}
int truncated(double x) { return (int)x; }
int cut(double x) { return int(x); }
CPP
printf '[{"directory": "%s", "command": "c++ -std=c++20 -c astray.cpp", "file": "astray.cpp"}]\n' \
  "$scratch" > "$scratch/compile_commands.json"
if out=$(cd "$scratch" && "$clang_tidy" -p . --quiet astray.cpp 2>&1); then
  fail "a tangled function and two casts were not refused"
fi
for check in readability-function-cognitive-complexity clang-diagnostic-old-style-cast; do
  findings "$out" | grep "astray.cpp" | grep -q "$check" ||
    fail "the refusal does not name the file and $check: $out"
done
# The functional cast, on line 13, is refused on its own line.
findings "$out" | grep "astray.cpp:13:" | grep -q google-readability-casting ||
  fail "the functional cast int(x) was not refused: $out"
echo "clang-tidy: all checks passed"
