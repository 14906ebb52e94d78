// The text pieces and the print-tab line writer shared by worksheet page bodies and
// answer-sheet bodies.
#pragma once
#include <string>
#include <vector>

namespace numbrax2 {

namespace body {

// Decimal digits of x (digits of 0 is 1; the sign is not counted).
int digitCount(long x);
// The number with one blank before and one after: " 7 ", " 12 ".
std::string num(long x);
// The number alone: "7", "12".
std::string plain(long x);

// The grid a body is laid out on, with its counts kept inside what a page can hold.
struct Grid {
  int across = 3, down = 3;
};
Grid gridOf(int acrossCount, int downCount);
// Print column where the problem (or answer) of grid column `column` starts.
int startColumn(const Grid& grid, int column);

// Builds lines the way a line printer's tab works: moving to a column writes blanks up
// to it, and when the line already reaches past that column it is ended first.
class LineWriter {
 public:
  void tab(int column);
  void write(const std::string& text) { current_ += text; }
  void endLine();
  void emptyLines(int count);
  std::vector<std::string> take();

 private:
  std::vector<std::string> lines_;
  std::string current_;
};

}  // namespace body

}  // namespace numbrax2
