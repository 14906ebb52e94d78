#!/usr/bin/env bash
# Builds the generation benchmark against the program's libraries and runs it:
#   bench/generation.sh [build folder] [runs per setting]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
. bench/build_bench.sh
build_bench generation
"$out" "$runs"
