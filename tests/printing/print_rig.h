// A print run under test: the test platform, a keyboard that remembers what the screen
// showed whenever the program took a key, and small builders of problem grids.
#pragma once
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "printing/worksheet_engine.h"
#include "support/test_platform.h"

// What the screen showed when the program took `key`.
struct KeyShot {
  std::string key;
  Screen screen;
};

class ShotKeyboard : public Keyboard {
 public:
  ShotKeyboard(ScriptKeyboard& script, const Screen& screen) : script_(script), screen_(screen) {}
  std::string waitKey() override { return take([&] { return script_.waitKey(); }); }
  std::string pollKey() override { return take([&] { return script_.pollKey(); }); }
  std::string waitKeyFor(int ms) override { return take([&] { return script_.waitKeyFor(ms); }); }
  void flush() override { script_.flush(); }

  std::vector<KeyShot> shots;

 private:
  template <typename Read>
  std::string take(Read read) {
    Screen before = screen_;
    std::string key = read();
    if (!key.empty()) shots.push_back({key, std::move(before)});
    return key;
  }
  ScriptKeyboard& script_;
  const Screen& screen_;
};

struct PrintRig {
  TestPlatform t;
  ShotKeyboard keys{t.keys, t.screen};
  App app{t.screen, keys, t.printer, t.files, t.clock, t.random};

  // The screen when the program took the `nth` (from 1) key equal to `key`; fails the
  // test and answers the current screen when there was no such key.
  const Screen& when(const std::string& key, int nth = 1) const;
  // The texts at (row, col, length) on the screens of every key taken.
  std::vector<std::string> textsWhenKeysTaken(int row, int col, int length) const;
};

std::string textOf(const Screen& screen, int row, int col, int length);
std::string colorsOf(const Screen& screen, int row, int col, int length);

// A grid whose used slots all hold `slot` (numbers only; signs and answers as given).
SlotGrid uniformGrid(int across, int down, int pages, const Slot& slot);
Slot fraction(int leftTop, int leftBottom, int rightTop, int rightBottom);

// The bytes of lines, each ended by carriage return and line feed.
std::string crlfLines(const std::vector<std::string>& lines);
// A text split at its carriage return and line feed pairs (the last line too must end so).
std::vector<std::string> splitCrlf(const std::string& bytes);
