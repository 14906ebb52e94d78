/*
 * Text goes through print into a flat array of cells, in colours that stay set until changed.
 * Bytes outside the grid are only counted.
 */
#include "platform/screen.h"

namespace numbrax2 {

Screen::Screen() { cells_.fill(Cell{}); }

void Screen::color(int fg, int bg) {
  // Larger numbers wrap: foreground 17 becomes 1.
  fg_ = fg & 15;
  bg_ = bg & 7;
}

void Screen::locate(int row, int col) {
  row_ = row;
  col_ = col;
}

void Screen::print(std::string_view bytes) {
  for (char c : bytes) {
    if (row_ >= 1 && row_ <= rows && col_ >= 1 && col_ <= cols)
      cells_[index(row_, col_)] = Cell{static_cast<std::uint8_t>(c), fg_, bg_};
    else
      ++cut_;
    // Cut bytes advance the position too, so text begun at column -1 shows its third byte in
    // column 1.
    ++col_;
  }
}

void Screen::printAt(int row, int col, std::string_view bytes) {
  locate(row, col);
  print(bytes);
}

void Screen::printAt(int row, int col, std::string_view bytes, int fg, int bg) {
  color(fg, bg);
  printAt(row, col, bytes);
}

void Screen::clear() {
  cells_.fill(Cell{' ', fg_, bg_});
  row_ = col_ = 1;
}

void Screen::cursorShape(int startLine, int endLine) {
  cursorStart_ = startLine;
  cursorEnd_ = endLine;
}

}  // namespace numbrax2
