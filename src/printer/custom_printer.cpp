#include "printer/custom_printer.h"

#include <array>

#include "core/text.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "printer/function_line.h"
#include "shell/error_recovery.h"
#include "shell/file_copy.h"
#include "shell/line_editor.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr int maxSlots = 11;  // the printer's name and 10 functions
const std::string noNameYet = "Printer name";
const std::string newFunctionText = "Add new function and codes";

constexpr int black = colors::black, white = colors::white;

// Where the custom printer editor draws: the desktop it clears, the editor box with its
// title and key help, and the message line under the line editor's field.
namespace place {
// Rows 3 to 13, columns 5 to 74: cleared before the box is drawn.
inline constexpr int screenTop = 3, screenLeft = 5, screenExtraRows = 10, screenWidth = 70;
// The editor box, rows 6 to 11, columns 24 to 55; its key help one row under its top edge
// and 3 columns right of its left edge, one key a row.
inline constexpr int editorTop = 6, editorLeft = 24, editorWidth = 32, editorExtraRows = 5;
inline constexpr int helpRow = editorTop + 1, helpCol = editorLeft + 3;
// The message line, where the erase question stands, and the position indicator and the
// saving message on it.
inline constexpr int messageRow = 21, messageCol = 25, messageWidth = 45;
inline constexpr int positionCol = 35, savingCol = 30;
}  // namespace place

// The custom printer in memory: slot k holds record k, each padded to 70 characters.
struct CustomPrinterTable {
  std::array<std::string, maxSlots + 1> slot;  // 1-based
  int count = 1;   // slots that can be shown; the last is the new-function slot when
                   // fewer than 11 records are stored
  int stored = 0;  // records loaded from the file
  int current = 1;

  int newFunctionSlot() const { return stored < maxSlots ? stored + 1 : 0; }
};

bool run(App& app, const std::function<IoError()>& operation) {
  return guarded(app, RecoveryProfile::MWSSUB3, operation);
}

void drawScreen(App& app) {
  clearArea(app, place::screenTop, place::screenLeft, place::screenExtraRows, place::screenWidth,
            black, white);
  drawBox(app, place::editorTop, place::editorLeft, place::editorWidth, place::editorExtraRows,
          colors::blue, colors::cyan);
  const std::string title = " Edit/Create Custom Printer ";
  writeAt(app, place::editorTop, centredColumn(place::editorLeft, place::editorWidth, title), title,
          colors::blue, colors::cyan);
  const std::string arrows{cp437::arrowUp, cp437::arrowDown};
  const std::string help[] = {
      arrows + "    - scroll thru codes",
      "F1    - erase all codes",
      "Enter - save changes",
      "Esc   - exit",
  };
  int row = place::helpRow;
  for (const std::string& line : help)
    writeAt(app, row++, place::helpCol, line, black, colors::cyan);
}

void clearMessage(App& app) {
  writeAt(app, place::messageRow, place::messageCol, blanks(place::messageWidth), black, white);
}

// Loads NUMBRAX2.PRC. Only the eleven records the editor shows are read; records past
// them, which this editor never writes, are left in the file as they are. False when the
// user gave up.
bool load(App& app, CustomPrinterTable& table) {
  showPleaseWait(app);
  table = CustomPrinterTable{};
  FileId file = 0;
  if (!run(app, [&] { return openToLoad(app.files, customPrinterFile, file); })) return false;
  std::int64_t bytes = 0;
  bool ok = !file || run(app, [&] { return app.files.length(file, bytes); });
  const std::int64_t records = bytes / static_cast<std::int64_t>(customRecordLength);
  for (int k = 1; ok && k <= maxSlots && k <= records; ++k) {
    std::string record;
    ok = run(app,
             [&] {
               return app.files.seek(file, (k - 1) * static_cast<std::int64_t>(customRecordLength));
             }) &&
         run(app, [&] { return app.files.read(file, customRecordLength, record); });
    table.slot[k] = padded(record, customRecordLength);
    table.stored = k;
  }
  if (!ok || (file && !run(app, [&] { return app.files.close(file); }))) {
    app.files.close(file);
    return false;
  }
  table.count = table.stored < maxSlots ? table.stored + 1 : maxSlots;
  if (table.stored == 0) table.slot[1] = padded(noNameYet, customRecordLength);
  return true;
}

// The records a save writes, from record 1: the stored ones and the entry just saved (the
// new-function slot only when it is that entry).
std::string savedRecords(const CustomPrinterTable& table) {
  std::string image;
  for (int k = 1; k <= table.count; ++k)
    if (k != table.newFunctionSlot() || k == table.current) image += table.slot[k];
  return image;
}

// Replaces NUMBRAX2.PRC as a whole with the saved records followed by whatever the old file
// holds past them (records past the eleventh, the bytes of an incomplete last record), at
// their places: the bytes that writing the records over the old file would leave, but
// never half of them. False when the editor must end (the old file could not be opened or
// closed); a step of the writing given up leaves the old file as it was, and the editor
// shows it again.
bool save(App& app, CustomPrinterTable& table) {
  writeAt(app, place::messageRow, place::savingCol, "saving printer codes", black, white);
  table.slot[1] = padded(table.slot[1].substr(0, maxShownName), customRecordLength);
  const FileStatement statement = [&](const std::function<IoError()>& op) { return run(app, op); };
  FileId old = 0, file = 0;
  if (!openWholeReplacement(app, statement, customPrinterFile, old, file)) return false;
  std::int64_t bytes = 0;
  const bool written =
      (!old || run(app, [&] { return app.files.length(old, bytes); })) &&
      writeWholeReplacement(app, statement, old, file, savedRecords(table), old ? bytes : 0);
  if (!written) app.files.abandonReplacement(file);
  if (!run(app, [&] { return app.files.close(old); })) {
    app.files.close(old);
    return false;
  }
  clearMessage(app);
  return load(app, table);
}

// F1. False when the editor must end.
bool eraseAll(App& app, CustomPrinterTable& table) {
  if (table.current == 1 && trimmed(table.slot[1]) == noNameYet) return true;
  if (!askYesNoAt(app, place::messageRow, place::messageCol, "All codes will be deleted Y/N ")) {
    clearMessage(app);
    return true;
  }
  writeAt(app, place::messageRow, place::messageCol, "       deleting codes        ", black, white);
  if (!run(app, [&] { return app.files.remove(customPrinterFile); })) return false;
  clearMessage(app);
  return load(app, table);
}

void move(CustomPrinterTable& table, int step) {
  table.current += step;
  if (table.current < 1) table.current = table.count;
  if (table.current > table.count) table.current = 1;
  if (table.current == table.newFunctionSlot() && table.current != 1)
    table.slot[table.current] = padded(newFunctionText, customRecordLength);
}

}  // namespace

void editCustomPrinter(App& app) {
  drawScreen(app);
  CustomPrinterTable table;
  bool going = load(app, table);
  while (going) {
    writeAt(app, place::messageRow, place::positionCol,
            numberText(table.current) + " of " + numberText(table.count), black, white);
    std::string& slot = table.slot[table.current];
    const std::string remembered = slot;
    std::string text = slot;
    const EditExit exit =
        editLine(app, text, table.current == 1 ? EditMode::PrinterName : EditMode::PrinterCodes);
    slot = padded(text, customRecordLength);

    switch (exit) {
      case EditExit::Previous: move(table, -1); break;
      case EditExit::Next: move(table, +1); break;
      case EditExit::EraseAll: going = eraseAll(app, table); break;
      case EditExit::Esc: going = false; break;
      default:  // Enter
        if (slot == remembered || trimmed(slot).empty()) break;
        going = save(app, table);
        break;
    }
  }
  clearMessage(app);
  app.files.closeAll();
}

}  // namespace numbrax2
