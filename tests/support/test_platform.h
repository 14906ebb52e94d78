// Everything a screen test needs: an App built from test doubles on a fresh temporary
// directory, and ways to read the screen and the files.
#pragma once
#include <string>

#include "platform/random.h"
#include "platform/screen.h"
#include "shell/app.h"
#include "support/screen_text.h"
#include "support/script_keyboard.h"
#include "support/test_doubles.h"

namespace numbrax2 {

class TestPlatform {
 public:
  TestPlatform();
  ~TestPlatform();
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  // The folder that stands for drive `letter` (created, so the drive has a disk).
  std::string makeDrive(char letter);
  // Absolute path of a file of the current directory (or of "X:name" on a drive).
  std::string path(const std::string& name) const;
  std::string readFile(const std::string& name) const;
  void writeFile(const std::string& name, const std::string& bytes) const;
  bool fileExists(const std::string& name) const;
  // Files in the current directory, sorted (to see that no temporary file was left).
  std::string listing() const;
  // Where the data files supplied with the program are found when the current directory
  // has none.
  const std::string& suppliedDir() const { return supplied_; }

  std::string text(int row, int col, int length) const {
    return screenText(screen, row, col, length);
  }
  std::string row(int r) const { return screenRow(screen, r); }
  std::string colorsAt(int row, int col, int length) const {
    return screenColors(screen, row, col, length);
  }
  const Cell& cell(int row, int col) const { return screen.cell(row, col); }
  std::string dump() const { return screenDump(screen); }

  Screen screen;
  ScriptKeyboard keys{screen};
  CapturingPrinter printer;
  FixedClock clock;
  Random random{clock, 20261221};

 private:
  std::string root_, cwd_, supplied_;

 public:
  FaultyFiles files;
  App app;
};

}  // namespace numbrax2
