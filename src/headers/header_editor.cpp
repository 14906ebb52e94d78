// The header editor (Utilitys > Headers): pages through the headers of NUMBRAX2.HDR one at
// a time in the line editor, saves a changed one, makes one active, erases them all.
#include <utility>

#include "headers/headers.h"
#include "headers/headers_file.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/line_editor.h"
#include "shell/screen_kit.h"
#include "core/text.h"

namespace {

constexpr int black = colors::black, white = colors::white;

const char* const ruler =
    "|   |    |    |    |    |    |    |    |    |    |    |    |    |    |";
const char* const scale =
    "1   5   10   15   20   25   30   35   40   45   50   55   60   65   70";

struct HelpLine {
  int row;
  std::string text;
};

void drawEditorScreen(App& app) {
  clearArea(app, 3, 4, 10, 72, black, white);
  drawBox(app, 4, 22, 36, 9, colors::blue, colors::cyan);
  writeAt(app, 4, 30, " Edit/Create Header ", colors::blue, colors::cyan);
  const HelpLine help[] = {
      {5, std::string{cp437::arrowUp, cp437::arrowDown} + "    - scroll thru headers"},
      {6, "F1    - put date at left end"},
      {7, "F2    - put date at right end"},
      {8, "F3    - print displayed header"},
      {9, "F4    - erase all headers"},
      {10, "F5    - make header active"},
      {11, "Enter - save changes"},
      {12, "Esc   - exit "},
  };
  for (const HelpLine& line : help) writeAt(app, line.row, 25, line.text, black, colors::cyan);
}

void drawRuler(App& app) {
  writeAt(app, 19, 6, ruler, colors::red, white);
  writeAt(app, 20, 6, scale, colors::red, white);
}

// The message line under the field: 45 blanks at row 22, column 25.
void clearMessage(App& app) { writeAt(app, 22, 25, blanks(45), black, white); }

bool load(App& app, HeaderTable& table) {
  showPleaseWait(app);
  if (!loadHeaders(app, table)) return false;
  drawRuler(app);
  return true;
}

bool save(App& app, HeaderTable& table) {
  clearArea(app, 17, 4, 5, 72, black, white);
  writeAt(app, 22, 33, "saving headers", black, white);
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
  clearArea(app, 17, 4, 5, 72, black, white);
  writeAt(app, 17, 34, blanks(13), black, white);
  if (!askYesNoAt(app, 22, 25, "All headers will be deleted Y/N ")) {
    clearMessage(app);
    table.current = 1;
    return true;
  }
  writeAt(app, 22, 25, "       deleting headers        ", black, white);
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
  writeAt(app, 22, 35, numberText(table.current) + " of " + numberText(table.count), black, white);
  writeAt(app, 17, 34, table.current == 1 ? "ACTIVE HEADER" : blanks(13), black, white);

  const std::string remembered = table.slot[table.current];
  std::string text = remembered;
  EditMode code = EditMode::Header;
  editLine(app, text, code);
  std::string& slot = table.slot[table.current];
  slot = padded(text, header::width);

  switch (code) {
    case EditMode::Header:  // Enter
      if (trimmed(slot).empty()) slot = padded(header::blankHeader, header::width);
      if (slot == remembered) return load(app, table);
      return save(app, table);
    case EditMode::MakeActive:
      if (table.current == 1) return true;
      std::swap(table.slot[1], slot);
      return save(app, table);
    case EditMode::Previous:
      move(table, -1);
      return true;
    case EditMode::Next:
      move(table, +1);
      return true;
    case EditMode::EraseAll:
      return eraseAll(app, table);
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
