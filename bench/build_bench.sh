# Sourced by the benchmark scripts: build_bench NAME builds bench/NAME_bench.cpp against the
# program's libraries in the build folder $build and sets $out to the program it made.
build_bench() {
  cmake --build "$build" --target numbrax2_core numbrax2_platform >/dev/null
  out="$build/$1_bench"
  g++ -std=c++20 -O2 -Isrc "bench/$1_bench.cpp" "$build/libnumbrax2_core.a" \
    "$build/libnumbrax2_platform.a" \
    $(pkg-config --libs ncursesw cairo cairo-ft fontconfig freetype2) -lcups -o "$out"
}
