// A print run under test: the test platform (whose keyboard remembers what the screen
// showed whenever the program took a key) and small builders of problem grids.
#pragma once
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "printing/worksheet_engine.h"
#include "support/test_platform.h"

namespace numbrax2 {

struct PrintRig {
  TestPlatform t;
  App& app = t.app;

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

// Addition, 4 across and 4 down, with proper fractions only (so "Print as shown ?" is the
// one question of the output), more than 100 different problems.
WorksheetSettings properAddition();

// The bytes of lines, each ended by carriage return and line feed.
std::string crlfLines(const std::vector<std::string>& lines);
// A text split at its carriage return and line feed pairs (the last line too must end so).
std::vector<std::string> splitCrlf(const std::string& bytes);

}  // namespace numbrax2
