# Sourced by the benchmark scripts: build_bench NAME builds bench/NAME_bench.cpp against the
# program's libraries in the build folder $build and sets $out to the program it made.
# numbrax2_program links every layer of src/; the linker takes the layers' archives as one
# group, so their order need not be written here.
build_bench() {
  cmake --build "$build" --target numbrax2_program >/dev/null
  out="$build/$1_bench"
  g++ -std=c++20 -O2 -Isrc "bench/$1_bench.cpp" \
    -Wl,--start-group "$build"/libnumbrax2_*.a -Wl,--end-group \
    $(pkg-config --libs ncursesw cairo cairo-ft fontconfig freetype2) -lcups -o "$out"
}
