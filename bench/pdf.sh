#!/usr/bin/env bash
# Builds the PDF renderer benchmark against the program's libraries and runs it:
#   bench/pdf.sh [build folder] [runs per paper]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
. bench/build_bench.sh
build_bench pdf
"$out" "$runs"
