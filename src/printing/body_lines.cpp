/*
 * Places texts at the print columns of a clamped grid and gathers them into finished lines for the
 * caller to take.
 */
#include "printing/body_lines.h"

#include <algorithm>
#include <cstdlib>

#include "core/text.h"

namespace numbrax2 {

namespace body {

int digitCount(long x) {
  x = std::labs(x);
  int count = 1;
  while (x >= 10) {
    x /= 10;
    ++count;
  }
  return count;
}

std::string plain(long x) { return std::to_string(x); }

std::string num(long x) { return " " + plain(x) + " "; }

Grid gridOf(int acrossCount, int downCount) {
  return {std::clamp(acrossCount, 3, 5), std::clamp(downCount, 3, 10)};
}

// Whole-number division: five across steps by 14, giving columns 6, 20, 34, 48 and 62.
int startColumn(const Grid& grid, int column) { return 6 + (72 / grid.across) * (column - 1); }

void LineWriter::tab(int column) {
  // Columns count from 1, so text ending just before the column stays on its line.
  if (lengthOf(current_) + 1 > column) endLine();
  current_ += blanks(column - 1 - lengthOf(current_));
}

void LineWriter::endLine() {
  lines_.push_back(std::move(current_));
  // A moved-from string has unspecified contents until cleared.
  current_.clear();
}

void LineWriter::emptyLines(int count) {
  for (int i = 0; i < count; ++i) endLine();
}

std::vector<std::string> LineWriter::take() {
  if (!current_.empty()) endLine();
  return std::move(lines_);
}

}  // namespace body

}  // namespace numbrax2
