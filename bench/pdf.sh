#!/usr/bin/env bash
# Builds the PDF renderer benchmark against the program's core library and runs it:
#   bench/pdf.sh [build folder] [runs per paper]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
cmake --build "$build" --target numbrax2_core numbrax2_platform >/dev/null
out="$build/pdf_bench"
g++ -std=c++20 -O2 -Isrc bench/pdf_bench.cpp "$build/libnumbrax2_core.a" "$build/libnumbrax2_platform.a" \
  $(pkg-config --libs ncursesw cairo cairo-ft fontconfig freetype2) -lcups -o "$out"
"$out" "$runs"
