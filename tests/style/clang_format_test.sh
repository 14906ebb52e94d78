#!/usr/bin/env bash
# The sources keep the layout of .clang-format: the tree as it stands needs no change, and a
# file laid out otherwise is refused with its name, so the check cannot pass by looking at
# nothing.
set -u
source_dir=$(readlink -f "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
clang_format=${CLANG_FORMAT:-clang-format-19}
fail() { echo "FAIL: $*"; exit 1; }
command -v "$clang_format" >/dev/null || fail "$clang_format is not installed (make deps installs it)"

cd "$source_dir"
mapfile -t sources < <(find src tests fuzz bench tools -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
[ "${#sources[@]}" -gt 0 ] || fail "no sources found under $source_dir"
out=$("$clang_format" --dry-run --Werror "${sources[@]}" 2>&1) ||
  fail "sources not laid out as .clang-format says (make format lays them out):
$(grep -E '^[^ ].*: (error|warning):' <<<"$out" | head -20)"

cp .clang-format "$scratch/"
printf 'int main() {\n        return 0; }\n' > "$scratch/astray.cpp"
if out=$(cd "$scratch" && "$clang_format" --dry-run --Werror astray.cpp 2>&1); then
  fail "a file laid out otherwise was not refused"
fi
grep -q "astray.cpp" <<<"$out" || fail "the refusal does not name the file: $out"
echo "clang-format: all checks passed"
