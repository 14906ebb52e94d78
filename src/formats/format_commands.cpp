#include "formats/format_commands.h"

#include "core/text.h"
#include "formats/format_prompts.h"
#include "platform/keys.h"
#include "shell/line_editor.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

namespace place {
// The two prompt rows, black on white, above the legend row; a prompt row is blanked
// across the screen, or over its first 78 columns where the delete question stood and over
// its first 50 behind "Sorting in progress".
constexpr int upperPromptRow = 22, lowerPromptRow = 23;
constexpr int rowWidth = 80, deleteWidth = 78, sortingWidth = 50;
// The questions stand on column 40, each with room for its own texts beside the names.
constexpr int questionMiddle = 40, takenTextsLength = 23, renameTextsLength = 30,
              deleteTextsLength = 23;
// "Are you sure Y/N ", the sort question and "Sorting in progress" on the upper prompt row.
constexpr int sureCol = 32, sortQuestionCol = 22, sortingCol = 31;
// The count box: its top border on row 18 from column 55, the count on the row under it
// one column in; the box, its shadow and the row under it are cleared after.
constexpr int countTop = 18, countLeft = 55, countBoxExtraRows = 2;
constexpr int countRow = countTop + 1, countCol = countLeft + 1;
constexpr int countExtraRows = 3, countShadow = 2;
// The sort menu at row 16, column 67; rows 16 to 21, columns 67 to 79 are cleared after.
constexpr int sortMenuTop = 16, sortMenuLeft = 67;
constexpr int sortEraseExtraRows = 5, sortEraseWidth = 13;
}  // namespace place

void blankRow(App& app, int row, int width = place::rowWidth) {
  writeAt(app, row, 1, blanks(width), colors::black, colors::white);
}

std::string currentName(const App& app) {
  return trimmed(app.formats.entries[app.formats.currentFormatIndex].formatName);
}

// Whether the new name is taken: shows the message and answers true when the user wants
// to choose another name (Enter), false when he gives up (Esc).
bool reselectAfterClash(App& app, const std::string& newName) {
  const int length = lengthOf(newName);
  writeQuestion(app, place::upperPromptRow,
                centredOn(place::questionMiddle, length + place::takenTextsLength), "Name <",
                newName, "> already exists");
  writeLegend(app, {legend::exitKey(), legend::rightKey("<Enter> - reselect name")});
  bool reselect = askForKey(app, {keys::enter, keys::esc}) == keys::enter;
  if (reselect) blankRow(app, place::upperPromptRow);
  return reselect;
}

FormatOutcome renameSteps(App& app) {
  FormatTable& table = app.formats;
  const std::string old = currentName(app);
  for (;;) {
    std::string newName = old;
    editLine(app, newName, EditMode::Rename);
    if (newName == cancelText) return FormatOutcome::Cancelled;
    fillRow(app, legend::row, colors::black, colors::blue);
    app.screen.showCursor(false);
    if (newName == old) return FormatOutcome::Cancelled;

    const int lengths = lengthOf(old) + lengthOf(newName);
    writeQuestion(app, place::upperPromptRow,
                  centredOn(place::questionMiddle, lengths + place::renameTextsLength), "<", old,
                  "");
    writeQuestion(app, place::upperPromptRow, app.screen.col(), "> will be changed to <", newName,
                  "> Y/N ");
    app.screen.showCursor(true);
    if (!askYesNo(app)) return FormatOutcome::Cancelled;
    app.screen.showCursor(false);
    blankRow(app, place::upperPromptRow);

    if (!findFormat(table, newName).found) {
      fillRow(app, legend::row, colors::black, colors::blue);
      blankRow(app, place::upperPromptRow);
      blankRow(app, place::lowerPromptRow);
      table.entries[table.currentFormatIndex].formatName =
          padded(newName, WorksheetFormat::nameWidth);
      table.tableChanged = TableChange::ListPending;
      blankRow(app, place::upperPromptRow);
      blankRow(app, place::lowerPromptRow);
      return FormatOutcome::Done;
    }
    if (!reselectAfterClash(app, newName)) return FormatOutcome::Cancelled;
  }
}

FormatOutcome deleteSteps(App& app) {
  FormatTable& table = app.formats;
  fillRow(app, legend::row, colors::white, colors::blue);
  app.screen.color(colors::black, colors::white);
  const std::string name = currentName(app);
  const int length = lengthOf(name);
  writeQuestion(app, place::upperPromptRow,
                centredOn(place::questionMiddle, length + place::deleteTextsLength), "<", name,
                "> will be deleted Y/N ");
  app.screen.showCursor(true);
  if (!askYesNo(app)) return FormatOutcome::Cancelled;

  blankRow(app, place::upperPromptRow, place::deleteWidth);
  blankRow(app, place::lowerPromptRow, place::deleteWidth);
  writeAt(app, place::upperPromptRow, place::sureCol, "Are you sure Y/N ", colors::black,
          colors::white);
  app.screen.showCursor(true);
  if (!askYesNo(app)) return FormatOutcome::Cancelled;
  blankRow(app, place::upperPromptRow, place::deleteWidth);

  // Exactly the entry chosen in the list goes, even when a file brought in from elsewhere
  // holds another entry of the same name.
  int index = table.currentFormatIndex;
  if (index < 1 || index > table.formatCount) return FormatOutcome::Cancelled;
  for (int n = index; n < table.formatCount; ++n) table.entries[n] = table.entries[n + 1];
  table.entries[table.formatCount] = WorksheetFormat{};
  --table.formatCount;
  table.tableChanged = TableChange::ListPending;
  return FormatOutcome::Done;
}

std::string sortKey(const WorksheetFormat& format, bool byName) {
  return upperCase(trimmed(byName ? format.formatName : format.settings.problemType));
}

}  // namespace

FormatOutcome renameFormat(App& app) {
  FormatOutcome outcome = renameSteps(app);
  app.screen.showCursor(false);
  blankRow(app, place::upperPromptRow);
  return outcome;
}

FormatOutcome deleteFormat(App& app) {
  FormatOutcome outcome = deleteSteps(app);
  app.screen.showCursor(false);
  blankRow(app, place::upperPromptRow, place::deleteWidth);
  blankRow(app, place::lowerPromptRow, place::deleteWidth);
  return outcome;
}

void showFormatCount(App& app) {
  const std::string count = numberLead(app.formats.formatCount);
  const int width = lengthOf(count) + 10;
  drawBox(app, place::countTop, place::countLeft, width, place::countBoxExtraRows, colors::blue,
          colors::cyan);
  writeAt(app, place::countRow, place::countCol, numberText(app.formats.formatCount) + "of 100",
          colors::black, colors::cyan);
  writeLegend(app, {legend::exitKey()});
  askForKey(app, {keys::esc});
  clearArea(app, place::countTop, place::countLeft, place::countExtraRows,
            width + place::countShadow, colors::black, colors::white);
}

bool sortTable(FormatTable& table, bool byName) {
  const int n = table.formatCount;
  bool exchanged = false;
  auto key = [&](int r) { return sortKey(table.entries[r], byName); };
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    int last;
    do {
      last = 0;
      for (int r = 1; r <= limit; ++r) {
        if (key(r) > key(r + gap)) {
          std::swap(table.entries[r], table.entries[r + gap]);
          last = r;
          exchanged = true;
        }
      }
      limit = last - gap;
    } while (last != 0);
  }
  return exchanged;
}

FormatOutcome sortFormats(App& app) {
  static const MenuDefinition sortMenu{"Sort by", "", {"Name", "Type"}};
  FormatTable& table = app.formats;
  FormatOutcome outcome = FormatOutcome::Cancelled;
  int item = 1;
  int choice =
      menuBox(app, place::sortMenuTop, place::sortMenuLeft, sortMenu, MenuBoxMode::UpDown, item)
          .chosen();
  if (choice == 1 || choice == 2) {
    const std::string keyWord = choice == 1 ? "Name" : "Type";
    fillRow(app, legend::row, colors::black, colors::blue);
    writeQuestion(app, place::upperPromptRow, place::sortQuestionCol, "List will be sorted by <",
                  keyWord, "> Y/N ");
    app.screen.showCursor(true);
    bool yes = askYesNo(app);
    app.screen.showCursor(false);
    blankRow(app, place::upperPromptRow);
    if (yes && table.formatCount != 1) {
      writeAt(app, place::upperPromptRow, place::sortingCol, "Sorting in progress", colors::black,
              colors::white);
      bool exchanged = sortTable(table, choice == 1);
      blankRow(app, place::upperPromptRow, place::sortingWidth);
      if (exchanged) {
        table.tableChanged = TableChange::ListPending;
        outcome = FormatOutcome::Done;
      }
    }
  }
  app.screen.color(colors::black, colors::white);
  clearArea(app, place::sortMenuTop, place::sortMenuLeft, place::sortEraseExtraRows,
            place::sortEraseWidth, colors::black, colors::white);
  return outcome;
}

}  // namespace numbrax2
