/*
 * Turns the shell's drawing and key requests into calls on the app's screen and key reader. Boxes
 * and cleared areas set a current colour and then print with it, so the colour last set stays in
 * force after they return. Legend texts pass through legendPieces, which pads them into one full
 * row; that row is then written piece by piece, or joined by legendLine for a single colour. The
 * key helpers block until a wanted key comes, and they leave flushing of earlier keys to the code
 * that asks the question.
 */
#include "shell/screen_kit.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace numbrax2 {

namespace {

// A full row starts in column 1 and spans the screen.
namespace place {
constexpr int rowStart = 1, rowWidth = Screen::cols;
}  // namespace place

// frameChars fills this by position, so the order of the fields matters: bottomLeft stands before
// topLeft.
struct FrameChars {
  char vertical, horizontal, bottomLeft, topLeft, topRight, bottomRight;
};

FrameChars frameChars(int style) {
  switch (style) {
    case frame::single:
      return {cp437::boxVertical, cp437::boxHorizontal, cp437::boxBottomLeft,
              cp437::boxTopLeft,  cp437::boxTopRight,   cp437::boxBottomRight};
    case frame::doubleLine:
      return {cp437::doubleVertical, cp437::doubleHorizontal, cp437::doubleBottomLeft,
              cp437::doubleTopLeft,  cp437::doubleTopRight,   cp437::doubleBottomRight};
    default: return {'\0', '\0', '\0', '\0', '\0', '\0'};
  }
}

}  // namespace

// The box covers extraRows + 1 rows, and its shadow takes one more row below and one more column
// to the right. With top 12, left 26, width 29 and extraRows 2, the box fills rows 12 to 14 and
// columns 26 to 54, while the shadow reaches row 15 and column 55. Whoever erases the box must
// include the shadow.
void drawFrame(App& app, int top, int left, int width, int extraRows, int frameColor,
               int background, int style) {
  Screen& s = app.screen;
  const FrameChars ch = frameChars(style);
  const std::string shadow(1, cp437::fullBlock);
  s.color(colors::white, background);
  const int bottom = top + extraRows;
  for (int r = top; r <= bottom; ++r) s.printAt(r, left, blanks(width));
  s.color(frameColor, background);
  for (int r = top + 1; r <= bottom - 1; ++r) {
    s.printAt(r, left, std::string(1, ch.vertical));
    s.printAt(r, left + width - 1, std::string(1, ch.vertical));
  }
  s.color(colors::black, colors::white);
  for (int r = top + 1; r <= bottom + 1; ++r) s.printAt(r, left + width, shadow);
  s.color(frameColor, background);
  // Both edges run on into the right corner's column, so the corners have to be drawn after them.
  s.printAt(top, left + 1, repeat(width - 1, ch.horizontal));
  s.printAt(bottom, left + 1, repeat(width - 1, ch.horizontal));
  s.color(colors::black, colors::white);
  // Starts two columns in and ends at left + width, where it meets the foot of the side shadow.
  s.printAt(bottom + 1, left + 2, repeat(width - 1, cp437::fullBlock));
  s.color(frameColor, background);
  s.printAt(bottom, left, std::string(1, ch.bottomLeft));
  s.printAt(top, left, std::string(1, ch.topLeft));
  s.printAt(top, left + width - 1, std::string(1, ch.topRight));
  s.printAt(bottom, left + width - 1, std::string(1, ch.bottomRight));
}

void drawBox(App& app, int top, int left, int width, int extraRows, int frameColor,
             int background) {
  drawFrame(app, top, left, width, extraRows, frameColor, background, frame::single);
}

// Clears extraRows + 1 rows, since both `top` and the last row are included.
void clearArea(App& app, int top, int left, int extraRows, int width, int fg, int bg) {
  app.screen.color(fg, bg);
  for (int r = top; r <= top + extraRows; ++r) app.screen.printAt(r, left, blanks(width));
}

void flushKeys(App& app) { app.keys.flush(); }
std::string pollKey(App& app) { return app.keys.pollKey(); }
std::string waitKey(App& app) { return app.keys.waitKey(); }
void pauseOrKey(App& app, int seconds) { app.keys.waitKeyFor(seconds * 1000); }

// Keys are compared in upper case, so `wanted` must hold upper-case letters; the answer is upper
// case too. Other keys are swallowed, and an empty list would never return.
std::string waitForKey(App& app, std::initializer_list<std::string> wanted) {
  for (;;) {
    const std::string key = keys::upper(app.keys.waitKey());
    for (const std::string& w : wanted)
      if (key == w) return key;
  }
}

bool waitYesNo(App& app) { return waitForKey(app, {"Y", "N"}) == "Y"; }

bool askYesNoAt(App& app, int row, int col, std::string_view question) {
  writeAt(app, row, col, question, colors::black, colors::white);
  app.screen.showCursor(true);
  // Drops keys typed before the question appeared, so that an old Y cannot answer it.
  flushKeys(app);
  const bool yes = waitYesNo(app);
  app.screen.showCursor(false);
  return yes;
}

// A blank takes the place of the minus sign: 9 gives " 9" and -9 gives "-9".
std::string numberLead(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}
std::string numberText(long value) { return numberLead(value) + " "; }

void writeAt(App& app, int row, int col, std::string_view text, int fg, int bg) {
  app.screen.printAt(row, col, text, fg, bg);
}

namespace {
// The position is set once; each further piece continues where the one before it ended.
template <typename Pieces>
void writeEachPiece(App& app, int row, int col, const Pieces& pieces) {
  app.screen.locate(row, col);
  for (const Piece& p : pieces) {
    app.screen.color(p.fg, p.bg);
    app.screen.print(p.text);
  }
}
}  // namespace

void writePieces(App& app, int row, int col, std::initializer_list<Piece> pieces) {
  writeEachPiece(app, row, col, pieces);
}
void writePieces(App& app, int row, int col, const std::vector<Piece>& pieces) {
  writeEachPiece(app, row, col, pieces);
}

void fillRow(App& app, int row, int fg, int bg) {
  writeAt(app, row, place::rowStart, blanks(place::rowWidth), fg, bg);
}

void clearLegend(App& app) { fillRow(app, legend::row, colors::white, colors::blue); }

// Overwrites only as many columns as `text` has, so a short text leaves the rest of the old legend
// standing; legendLine pads to the full row.
void writeLegend(App& app, std::string_view text) {
  app.screen.showCursor(false);
  writeAt(app, legend::row, legend::firstCol, text, colors::white, colors::blue);
}

// Texts must come in ascending column order. For a plain "AB" at column 3 and a coloured "X" at
// column 6, the run becomes two blanks, "AB" and one blank, is stored as a piece, and "X" follows
// as its own; blanks then fill the row to its end.
std::vector<Piece> legendPieces(std::initializer_list<LegendText> texts) {
  std::vector<Piece> pieces;
  std::string plain;           // the white-on-blue run not yet made a piece
  int next = place::rowStart;  // the column behind what the pieces and the run hold
  for (const LegendText& t : texts) {
    plain += blanks(t.column - next);
    if (t.fg == colors::white && t.bg == colors::blue) {
      plain += t.text;
    } else {
      if (!plain.empty()) pieces.push_back({plain, colors::white, colors::blue});
      plain.clear();
      pieces.push_back({t.text, t.fg, t.bg});
    }
    // A text that starts inside the one before it counts as appended behind it: with `next` at 10,
    // three characters meant for column 8 move `next` to 13, not 11.
    next = std::max(next, t.column) + lengthOf(t.text);
  }
  plain += blanks(place::rowStart + place::rowWidth - next);
  if (!plain.empty()) pieces.push_back({plain, colors::white, colors::blue});
  return pieces;
}

// Keeps the text and drops the pieces' colours; a legend with a coloured part needs writePieces
// instead.
std::string legendLine(std::initializer_list<LegendText> texts) {
  std::string line;
  for (const Piece& p : legendPieces(texts)) line += p.text;
  return line;
}

void writeLegend(App& app, std::initializer_list<LegendText> texts) {
  writeLegend(app, legendLine(texts));
}

namespace legend {

LegendText leftKey(std::string text) { return {leftKeyCol, std::move(text)}; }
LegendText rightKey(std::string text) {
  // Right-aligns the text so that its last character stands in rightKeyEnd. The length is taken
  // before the text is moved away.
  const int column = rightKeyEnd + 1 - lengthOf(text);
  return {column, std::move(text)};
}
LegendText exitKey() { return leftKey("<Esc> - exit"); }
LegendText selectKey() { return rightKey("<Enter> - select"); }
LegendText continueKey() { return rightKey("<Enter> - continue"); }
LegendText printWorksheetsKey() { return rightKey("<Enter> - print worksheets"); }
LegendText arrowKeys(int column, std::string_view arrows) {
  return {column, "Arrow keys (" + std::string(arrows) + ") to move"};
}

}  // namespace legend

// An odd remainder goes to the right: length 20 in width 29 at column 26 starts at column 30, with
// 4 blanks before and 5 behind.
int centredColumn(int left, int width, int length) { return left + (width - length) / 2; }
int centredColumn(int left, int width, std::string_view text) {
  return centredColumn(left, width, lengthOf(text));
}
// For an even length the middle column is the right one of the central two: length 4 on 40 covers
// 38 to 41.
int centredOn(int middle, int length) { return middle - length / 2; }

}  // namespace numbrax2
