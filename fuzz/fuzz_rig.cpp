/*
 * Feeds one input through a program screen routine and turns misbehaviour into an abort. runOnFile
 * resets the scratch folder and writes the input there, then runStep plays each step's keys into a
 * newly built App. Only the TestPlatform outlives a step, so what one step saves is what the next
 * one loads. Failed checks and escaped standard exceptions all end in fail.
 */
#include "fuzz/fuzz_rig.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/random.h"
#include "program.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace fs = std::filesystem;

namespace {

// Made at the first input; removed with its folder when the process exits.
TestPlatform& scratch() {
  static TestPlatform platform;
  return platform;
}

// The parent of any path in the folder is the folder itself, so "x" need not exist.
void emptyCurrentDir(TestPlatform& t) {
  const fs::path cwd = fs::path(t.path("x")).parent_path();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(cwd, ignored))
    fs::remove_all(entry.path(), ignored);
}

std::string printable(const std::string& key) {
  // A two-byte key with a leading zero shows its second byte: "\0H" gives "scan 72", while Esc
  // alone gives "code 27".
  if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string((unsigned char)key[1]);
  if ((unsigned char)key[0] < 32 || (unsigned char)key[0] == 127)
    return "code " + std::to_string((unsigned char)key[0]);
  return "\"" + key + "\"";
}

[[noreturn]] void fail(const std::string& what, const Screen& screen) {
  std::fprintf(stderr, "%s\n%s\n", what.c_str(), screenDump(screen).c_str());
  std::abort();
}

// NUMBRAX2_FUZZ_SHOW set: what a step did with an input, to see that its keys reach the
// screens they are meant for.
void show(const TestPlatform& t, const ScriptKeyboard& keyboard, const CapturingPrinter& printer,
          const Screen& screen) {
  for (const KeyShot& shot : keyboard.shots())
    std::fprintf(stderr, "before key %s:\n%s\n", printable(shot.key).c_str(),
                 screenDump(shot.screen).c_str());
  std::fprintf(stderr, "at the end (%zu printer bytes; files: %s):\n%s\n", printer.bytes().size(),
               t.listing().c_str(), screenDump(screen).c_str());
}

void checkCursor(const Screen& screen) {
  // Rows and columns count from 1; a hidden cursor may be anywhere.
  if (screen.cursorVisible() && (screen.row() < 1 || screen.row() > Screen::rows ||
                                 screen.col() < 1 || screen.col() > Screen::cols))
    fail("cursor outside the screen at " + std::to_string(screen.row()) + "," +
             std::to_string(screen.col()),
         screen);
}

void runStep(TestPlatform& t, const FuzzStep& step) {
  Screen screen;
  ScriptKeyboard keyboard(screen);
  // Each check is queued ahead of its key. It holds a reference to `screen`, which is declared
  // before the keyboard and so outlives it.
  for (const std::string& key : step.keys)
    keyboard.check([&screen] { checkCursor(screen); }).press(key);
  keyboard.endQuietly();
  CapturingPrinter printer;
  FixedClock clock;
  // A constant seed and clock let a saved input replay the same way.
  Random random(clock, 20261221);
  App app{screen, keyboard, printer, t.files, clock, random};
  wireRoutines(app);

  try {
    step.routine(app);
  } catch (const ScriptEnded&) {
    // The script is over: the run ends wherever the program was.
  } catch (const std::exception& e) {
    fail(std::string("exception escaped the screen: ") + e.what(), screen);
  }
  // The script's end can unwind a routine with files still open; close them before the next step.
  t.files.closeAll();
  if (std::getenv("NUMBRAX2_FUZZ_SHOW")) show(t, keyboard, printer, screen);
  // Covers the state after the last key, and is the only check for a step without keys.
  checkCursor(screen);
}

}  // namespace

void writeScratchFile(const std::string& name, const std::string& bytes) {
  scratch().writeFile(name, bytes);
}

void runOnFile(const std::string& fileName, const std::uint8_t* data, std::size_t size,
               const std::vector<FuzzStep>& steps) {
  TestPlatform& t = scratch();
  t.files.closeAll();
  emptyCurrentDir(t);
  // The explicit size keeps zero bytes in the input.
  t.writeFile(fileName, std::string(reinterpret_cast<const char*>(data), size));
  for (const FuzzStep& step : steps) runStep(t, step);
}
