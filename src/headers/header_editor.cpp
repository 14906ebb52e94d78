// The header editor (Utilitys > Headers): pages through the headers of NUMBRAX2.HDR one at
// a time in the line editor, saves a changed one, makes one active, erases them all.
#include <utility>

#include "core/text.h"
#include "headers/headers.h"
#include "headers/headers_file.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/line_editor.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr int black = colors::black, white = colors::white;

// Where the header editor draws: the desktop it clears, the editor box with its title and
// key help, the ruler under the line editor's field, and the lines around the field.
namespace place {
// Rows 3 to 13, columns 4 to 75: cleared before the box is drawn.
inline constexpr int screenTop = 3, screenLeft = 4, screenExtraRows = 10, screenWidth = 72;
// The editor box, rows 4 to 13, columns 22 to 57; its key help one row under its top edge
// and 3 columns right of its left edge, one key a row.
inline constexpr int editorTop = 4, editorLeft = 22, editorWidth = 36, editorExtraRows = 9;
inline constexpr int helpRow = editorTop + 1, helpCol = editorLeft + 3;
// The line editor shows the header on row 18 from column 6.
inline constexpr int fieldRow = 18, fieldCol = 6;
inline constexpr int activeRow = fieldRow - 1, activeCol = 34, activeWidth = 13;
inline constexpr int rulerRow = fieldRow + 1, scaleRow = fieldRow + 2;
// Rows 17 to 22 under the box, as wide as the cleared desktop: cleared before a save or an
// erase.
inline constexpr int lowerTop = activeRow, lowerExtraRows = 5;
// The message line, where the erase question stands, and the position indicator and the
// saving message on it.
inline constexpr int messageRow = 22, messageCol = 25, messageWidth = 45;
inline constexpr int positionCol = 35, savingCol = 33;
}  // namespace place

const char* const ruler = "|   |    |    |    |    |    |    |    |    |    |    |    |    |    |";
const char* const scale = "1   5   10   15   20   25   30   35   40   45   50   55   60   65   70";

void drawEditorScreen(App& app) {
  clearArea(app, place::screenTop, place::screenLeft, place::screenExtraRows, place::screenWidth,
            black, white);
  drawBox(app, place::editorTop, place::editorLeft, place::editorWidth, place::editorExtraRows,
          colors::blue, colors::cyan);
  const std::string title = " Edit/Create Header ";
  writeAt(app, place::editorTop, centredColumn(place::editorLeft, place::editorWidth, title), title,
          colors::blue, colors::cyan);
  const std::string help[] = {
      std::string{cp437::arrowUp, cp437::arrowDown} + "    - scroll thru headers",
      "F1    - put date at left end",
      "F2    - put date at right end",
      "F3    - print displayed header",
      "F4    - erase all headers",
      "F5    - make header active",
      "Enter - save changes",
      "Esc   - exit ",
  };
  int row = place::helpRow;
  for (const std::string& line : help)
    writeAt(app, row++, place::helpCol, line, black, colors::cyan);
}

void drawRuler(App& app) {
  writeAt(app, place::rulerRow, place::fieldCol, ruler, colors::red, white);
  writeAt(app, place::scaleRow, place::fieldCol, scale, colors::red, white);
}

// The message line under the field, blank.
void clearMessage(App& app) {
  writeAt(app, place::messageRow, place::messageCol, blanks(place::messageWidth), black, white);
}

// Rows 17 to 22, blank.
void clearLower(App& app) {
  clearArea(app, place::lowerTop, place::screenLeft, place::lowerExtraRows, place::screenWidth,
            black, white);
}

bool load(App& app, HeaderTable& table) {
  showPleaseWait(app);
  if (!loadHeaders(app, table)) return false;
  drawRuler(app);
  return true;
}

bool save(App& app, HeaderTable& table) {
  clearLower(app);
  writeAt(app, place::messageRow, place::savingCol, "saving headers", black, white);
  if (!saveHeaders(app, table)) return false;
  clearMessage(app);
  return load(app, table);
}

// F4. False when the file could not be deleted or reloaded and the editor must end.
bool eraseAll(App& app, HeaderTable& table) {
  if (table.count == 1 && trimmed(table.slot[1]) == trimmed(header::blankHeader)) {
    drawRuler(app);  // nothing is stored
    table.current = 1;
    return true;
  }
  clearLower(app);
  writeAt(app, place::activeRow, place::activeCol, blanks(place::activeWidth), black, white);
  if (!askYesNoAt(app, place::messageRow, place::messageCol, "All headers will be deleted Y/N ")) {
    clearMessage(app);
    table.current = 1;
    return true;
  }
  writeAt(app, place::messageRow, place::messageCol, "       deleting headers        ", black,
          white);
  if (!eraseHeaders(app)) return false;
  clearMessage(app);
  return load(app, table);
}

void move(HeaderTable& table, int step) {
  table.current += step;
  if (table.current < 1) table.current = table.count;
  if (table.current > table.count) table.current = 1;
  if (table.isNewSlot(table.current))
    table.slot[table.current] = padded(header::blankHeader, header::width);
}

// One header in the line editor. False when the editor ends.
bool editCurrent(App& app, HeaderTable& table) {
  writeAt(app, place::messageRow, place::positionCol,
          numberText(table.current) + " of " + numberText(table.count), black, white);
  writeAt(app, place::activeRow, place::activeCol,
          table.current == 1 ? "ACTIVE HEADER" : blanks(place::activeWidth), black, white);

  const std::string remembered = table.slot[table.current];
  std::string text = remembered;
  const EditExit exit = editLine(app, text, EditMode::Header);
  std::string& slot = table.slot[table.current];
  slot = padded(text, header::width);

  switch (exit) {
    case EditExit::Header:  // Enter
      if (trimmed(slot).empty()) slot = padded(header::blankHeader, header::width);
      if (slot == remembered) return load(app, table);
      return save(app, table);
    case EditExit::MakeActive:
      if (table.current == 1) return true;
      std::swap(table.slot[1], slot);
      return save(app, table);
    case EditExit::Previous: move(table, -1); return true;
    case EditExit::Next: move(table, +1); return true;
    case EditExit::EraseAll: return eraseAll(app, table);
    default:  // Esc
      return false;
  }
}

}  // namespace

void editHeaders(App& app) {
  drawEditorScreen(app);
  HeaderTable table;
  if (load(app, table))
    while (editCurrent(app, table)) {
    }
  clearMessage(app);
  app.screen.showCursor(false);
  app.files.closeAll();
}

}  // namespace numbrax2
