// What every fuzz target shares: the bytes of one input written as a data file into a
// scratch folder, and the program's own screen routine run over it on the test platform
// with a short key script.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/app.h"

using namespace numbrax2;

// One screen routine and the keys pressed while it runs. When the routine asks for a key
// past the end of `keys`, the step ends quietly, wherever the program is.
struct FuzzStep {
  std::vector<std::string> keys;
  std::function<void(App&)> routine;
};

// Writes the input's bytes as `fileName` into the scratch folder, then runs each step in
// turn, each with an App built afresh from doubles (screen, keyboard, capturing printer,
// fixed clock, seeded random) over the same folder, as if the program were started again
// on the files the last step left. The scratch folder is made once per process and
// emptied before each input, so every input starts from the same files and costs little
// more than the routines themselves.
//
// A standard exception escaping a routine, or a visible cursor outside the screen when the
// program asks for a key or a step ends, is a failure: it aborts with the screen printed,
// so the fuzzer keeps the input.
void runOnFile(const std::string& fileName, const std::uint8_t* data, std::size_t size,
               const std::vector<FuzzStep>& steps);

// Writes `bytes` as `name` in the scratch folder: from inside a step, for another data
// file that its routine needs.
void writeScratchFile(const std::string& name, const std::string& bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
