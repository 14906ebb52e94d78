// The drawing and input routines that every screen shares.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app.h"

namespace numbrax2 {

// Line styles of drawFrame.
namespace frame {
inline constexpr int single = 1, doubleLine = 2;
}

// A single-line box with its shadow: rows top..top+extraRows, columns left..left+width-1.
void drawBox(App& app, int top, int left, int width, int extraRows, int frameColor, int background);
// The same box in line style 1 (single), 2 (double) or any other value (invisible border).
void drawFrame(App& app, int top, int left, int width, int extraRows, int frameColor,
               int background, int style);
// `width` blanks at column `left` of rows top..top+extraRows.
void clearArea(App& app, int top, int left, int extraRows, int width, int fg, int bg);
// Drops every waiting key.
void flushKeys(App& app);
std::string pollKey(App& app);
std::string waitKey(App& app);
// Waits up to `seconds` or until a key is pressed.
void pauseOrKey(App& app, int seconds);
// Waits for one of `wanted` (letters taken in upper case, other keys ignored) and answers
// it. Waiting keys are not dropped first: callers flush where their screen asks for it.
std::string waitForKey(App& app, std::initializer_list<std::string> wanted);
// Waits for Y or N in either case; true for Y.
bool waitYesNo(App& app);
// A Y/N question on the desktop: `question` in black on white at (row, col) with the
// cursor shown behind it, waiting keys dropped, then Y or N; the cursor is hidden again.
bool askYesNoAt(App& app, int row, int col, std::string_view question);

// A number as shown beside text: a blank (or a minus sign), the digits, a blank.
std::string numberText(long value);
// The same without the trailing blank.
std::string numberLead(long value);

// The legend: the screen's last row, where each screen shows the keys it takes and its
// messages, written from the row's first column. A key on the left starts in column 4 and
// one on the right ends in column 77, each three blanks in from its end of the row.
namespace legend {
inline constexpr int row = Screen::rows, firstCol = 1;
inline constexpr int leftKeyCol = 4, rightKeyEnd = Screen::cols - 3;
// "Arrow keys (...) to move" below a menu box and below the menu bar.
inline constexpr int boxArrowsCol = 27, barArrowsCol = 28;
}  // namespace legend

// Writes `text` at (row, col) in the given colours.
void writeAt(App& app, int row, int col, std::string_view text, int fg, int bg);
// Writes a legend or a message of the legend row made of pieces, each in its own colours.
struct Piece {
  std::string text;
  int fg = colors::white;
  int bg = colors::blue;
};
void writePieces(App& app, int row, int col, std::initializer_list<Piece> pieces);
void writePieces(App& app, int row, int col, const std::vector<Piece>& pieces);
// 80 blanks on `row` in the given colours.
void fillRow(App& app, int row, int fg, int bg);
// Row 25 emptied in the legend's white on blue; the cursor is left as it is.
void clearLegend(App& app);
// Row 25 as a legend in white on blue, cursor hidden.
void writeLegend(App& app, std::string_view text);

// A text of a row-25 line at the column where it starts, in its own colours.
struct LegendText {
  int column;
  std::string text;
  int fg = colors::white;
  int bg = colors::blue;
};
// An 80-column line with each text at its column and blanks everywhere else; the texts
// are given from left to right.
std::string legendLine(std::initializer_list<LegendText> texts);
// The same line as pieces to write from column 1: each text that is not white on blue is a
// piece of its own, and the blanks and texts between them are white on blue.
std::vector<Piece> legendPieces(std::initializer_list<LegendText> texts);
// Row 25 as a legend of texts at their columns in white on blue, cursor hidden.
void writeLegend(App& app, std::initializer_list<LegendText> texts);

namespace legend {
// A key on the legend's left, from column 4, and one on its right, up to column 77.
LegendText leftKey(std::string text);
LegendText rightKey(std::string text);
// The keys that many screens show: "<Esc> - exit" on the left; "<Enter> - select",
// "<Enter> - continue" and "<Enter> - print worksheets" on the right.
LegendText exitKey();
LegendText selectKey();
LegendText continueKey();
LegendText printWorksheetsKey();
// "Arrow keys (" `arrows` ") to move" from `column`, the keys that move through a menu.
LegendText arrowKeys(int column, std::string_view arrows);
}  // namespace legend

// The column at which `text` (or a text `length` characters long) stands centred in the
// `width` columns from `left`; an odd leftover blank falls to the right.
int centredColumn(int left, int width, std::string_view text);
int centredColumn(int left, int width, int length);
// The column at which a text `length` characters long stands on the column `middle`: half
// the length, rounded down, lies left of `middle` and the rest from `middle` on. In the 80
// columns of a row this leaves an even length one blank further left than centredColumn.
int centredOn(int middle, int length);

}  // namespace numbrax2
