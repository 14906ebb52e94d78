// What every fuzz target shares: the bytes of one input written as a data file into a
// scratch folder, and the program's own screen routine run over it on the test platform
// with a short key script; or the whole program run from its main menu with the input's
// keys.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/app.h"
#include "support/test_doubles.h"

namespace numbrax2 {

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

// One thing the user does in a run of the whole program: press a key, or (as the disk or
// the printer would) make the next operation of a kind fail once.
struct UserAction {
  enum class Kind { Key, DiskFails, PrinterFails, PrintJobFails };
  Kind kind = Kind::Key;
  std::string key;                  // Key: the key; empty, a poll that finds no key
  FileOp operation = FileOp::Open;  // DiskFails: the kind of file operation that fails
  IoError code = IoError::Ok;       // the failures: the code they fail with
};

// Empties the scratch folder and its drives, writes `files` (name and bytes; "A:NAME" on
// drive A, which then has a disk) and the files supplied with the program (the help file
// and the printer database, from the build) into the data folder, and runs the program
// from its main menu, taking `actions` one by one as it reads keys. A confirmed exit starts
// the program again on the files it left, as long as actions are left; when they are used
// up the run ends wherever the program is.
//
// Besides what runOnFile fails on, a failure is a write outside the screen's grid, the
// program working on without reading a key, and a temporary file left behind by an exit.
void runProgram(const std::vector<std::pair<std::string, std::string>>& files,
                const std::vector<UserAction>& actions);

}  // namespace numbrax2

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
