// The 80 by 25 colour text screen: the one source of truth for what the user sees.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace numbrax2 {

// Text-mode colour numbers: foregrounds 0 to 15, backgrounds 0 to 7.
namespace colors {
inline constexpr int black = 0, blue = 1, green = 2, cyan = 3, red = 4, magenta = 5, brown = 6,
                     white = 7, darkGrey = 8, lightBlue = 9, lightGreen = 10, lightCyan = 11,
                     lightRed = 12, lightMagenta = 13, yellow = 14, brightWhite = 15;
}

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = colors::white;
  std::uint8_t bg = colors::black;
  bool operator==(const Cell&) const = default;
};

// Rows 1 to 25 and columns 1 to 80. A write puts its bytes at the output position in the
// current colours and leaves the position behind them; what falls outside the grid is cut,
// never wrapped or scrolled. The cursor, when visible, stands at the output position.
class Screen {
 public:
  static constexpr int rows = 25;
  static constexpr int cols = 80;

  Screen();

  void color(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_; }

  void print(std::string_view bytes);
  void printAt(int row, int col, std::string_view bytes);
  void printAt(int row, int col, std::string_view bytes, int fg, int bg);

  // Every cell blank in the current colours; the position goes to row 1, column 1.
  void clear();

  void showCursor(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }
  // Cursor shape as the scan lines of an 8-line character cell (0 top, 7 bottom).
  void cursorShape(int startLine, int endLine);
  int cursorStart() const { return cursorStart_; }
  int cursorEnd() const { return cursorEnd_; }

  const Cell& cell(int row, int col) const { return cells_[index(row, col)]; }
  // Bytes written so far that fell outside the grid and were cut.
  long bytesCut() const { return cut_; }

 private:
  static int index(int row, int col) { return (row - 1) * cols + (col - 1); }

  std::array<Cell, rows * cols> cells_;
  // The colours of the cells written next, as the cells keep them.
  std::uint8_t fg_ = colors::white, bg_ = colors::black;
  int row_ = 1, col_ = 1;
  bool cursorVisible_ = false;
  int cursorStart_ = 6, cursorEnd_ = 7;
  long cut_ = 0;
};

}  // namespace numbrax2
