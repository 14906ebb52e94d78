#!/usr/bin/env bash
# Builds the data files benchmark against the program's libraries and runs it for the
# formats and headers files, short and huge (sparse, made with ftruncate):
#   bench/data_files.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
. bench/build_bench.sh
build_bench data_files
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "| file | bytes | load ms | rewrite ms | peak memory kB | result |"
echo "|---|---|---|---|---|---|"
for kind in formats headers; do
  for bytes in 10650 2147483648; do
    rm -f "$dir"/*
    "$out" "$dir" "$kind" "$bytes"
  done
done
