#include "fuzz/fuzz_rig.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/posix_files.h"
#include "platform/random.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

#if !defined(NUMBRAX2_BUILT_HELP_FILE) || !defined(NUMBRAX2_BUILT_PDB_FILE)
#error "the build passes the paths of the supplied data files"
#endif

namespace numbrax2 {

namespace fs = std::filesystem;

namespace {

// Made at the first input; removed with its folder when the process exits.
TestPlatform& scratch() {
  static TestPlatform platform;
  return platform;
}

void emptyFolder(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    fs::remove_all(entry.path(), ignored);
}

void emptyCurrentDir(TestPlatform& t) { emptyFolder(fs::path(t.path("x")).parent_path()); }

// Every drive's folder goes, so that each drive is without a disk again.
void removeDrives(TestPlatform& t) {
  emptyFolder(fs::path(t.path("A:x")).parent_path().parent_path());
}

std::string fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string printable(const std::string& key) {
  const auto byte = [&key](std::size_t at) { return static_cast<unsigned char>(key[at]); };
  if (key.size() == 2 && key[0] == '\0') return "scan " + std::to_string(byte(1));
  if (byte(0) < 32 || byte(0) == 127) return "code " + std::to_string(byte(0));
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

// Calls of the platform in a row without a key read after which the program counts as
// working on by itself, far more than any screen makes between two keys.
constexpr long runawayCalls = 200000;

[[noreturn]] void ranOn(const Screen& screen) {
  fail("the program works on without reading a key", screen);
}

// The keyboard of a whole-program run: hands out the actions' keys as the program reads
// them, arms their failures on the way, and checks the screen before each key. Unlike the
// tests' scripted keyboard it keeps no copy of the screen per key, so a long input costs
// no more than the program's own work.
class ActionKeyboard : public Keyboard {
 public:
  ActionKeyboard(const std::vector<UserAction>& actions, TestPlatform& t, CapturingPrinter& printer,
                 const Screen& screen)
      : actions_(actions), t_(t), printer_(printer), screen_(screen) {}

  std::string waitKey() override { return next(true); }
  std::string pollKey() override { return next(false); }
  std::string waitKeyFor(int) override {
    tick();
    return "";
  }
  void flush() override {}
  void present() override { tick(); }
  // One call of the platform that is no key read.
  void tick() {
    if (++sinceKey_ > runawayCalls) ranOn(screen_);
  }

  // Keys the program took since this count was last reset.
  long taken() const { return taken_; }
  void resetTaken() { taken_ = 0; }

 private:
  std::string next(bool waiting) {
    sinceKey_ = 0;
    for (;;) {
      if (at_ == actions_.size()) throw ScriptEnded{};
      const UserAction& a = actions_[at_++];
      switch (a.kind) {
        case UserAction::Kind::DiskFails: t_.files.fail(a.operation, a.code); continue;
        case UserAction::Kind::PrinterFails: printer_.fail(a.code); continue;
        case UserAction::Kind::PrintJobFails: printer_.failEndJob(a.code); continue;
        case UserAction::Kind::Key: break;
      }
      if (a.key.empty() && waiting) continue;
      checkCursor(screen_);
      if (screen_.bytesCut() != 0)
        fail(std::to_string(screen_.bytesCut()) + " bytes written outside the screen", screen_);
      if (std::getenv("NUMBRAX2_FUZZ_SHOW") && !a.key.empty())
        std::fprintf(stderr, "before key %s:\n%s\n", printable(a.key).c_str(),
                     screenDump(screen_).c_str());
      if (!a.key.empty()) ++taken_;
      return a.key;
    }
  }

  const std::vector<UserAction>& actions_;
  TestPlatform& t_;
  CapturingPrinter& printer_;
  const Screen& screen_;
  std::size_t at_ = 0;
  long sinceKey_ = 0;
  long taken_ = 0;
};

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

void runProgram(const std::vector<std::pair<std::string, std::string>>& files,
                const std::vector<UserAction>& actions) {
  TestPlatform& t = scratch();
  [[maybe_unused]] static const bool supplied = [&t] {
    std::ofstream(t.suppliedDir() + "/NUMBRAX2.HLP", std::ios::binary)
        << fileBytes(NUMBRAX2_BUILT_HELP_FILE);
    std::ofstream(t.suppliedDir() + "/NUMBRAX2.PDB", std::ios::binary)
        << fileBytes(NUMBRAX2_BUILT_PDB_FILE);
    return true;
  }();
  t.files.closeAll();
  t.files.clearFaults();
  emptyCurrentDir(t);
  removeDrives(t);
  for (const auto& [name, bytes] : files) {
    if (name.size() > 2 && name[1] == ':') t.makeDrive(name[0]);
    t.writeFile(name, bytes);
  }

  Screen screen;
  CapturingPrinter printer;
  ActionKeyboard keyboard(actions, t, printer, screen);
  // Each file call counts as one that is no key read.
  TickingFiles counted(t.files, [&keyboard] { keyboard.tick(); });
  FixedClock clock;
  Random random(clock, 20261221);
  for (;;) {
    // Each start is a new run of the program on the files the last one left.
    App app{screen, keyboard, printer, counted, clock, random};
    wireRoutines(app);
    keyboard.resetTaken();
    try {
      mainMenu(app);
    } catch (const ScriptEnded&) {
      break;
    } catch (const std::exception& e) {
      fail(std::string("exception escaped the program: ") + e.what(), screen);
    }
    t.files.closeAll();
    if (keyboard.taken() == 0) fail("the program ended without reading a key", screen);
    std::istringstream names(t.listing());
    for (std::string name; names >> name;)
      if (isReplacementTemporary(name))
        fail("a temporary file was left after the program ended: " + name, screen);
  }
  t.files.closeAll();
  t.files.clearFaults();
  if (std::getenv("NUMBRAX2_FUZZ_SHOW"))
    std::fprintf(stderr, "at the end (%zu printer bytes; files: %s):\n%s\n", printer.bytes().size(),
                 t.listing().c_str(), screenDump(screen).c_str());
  checkCursor(screen);
}

}  // namespace numbrax2
