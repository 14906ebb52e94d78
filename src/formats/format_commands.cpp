#include "formats/format_commands.h"

#include <cctype>

#include "formats/format_prompts.h"
#include "platform/keys.h"
#include "shell/line_editor.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

void blankRow(App& app, int row, int width = 80) {
  writeAt(app, row, 1, blanks(width), colors::black, colors::white);
}

std::string currentName(const App& app) {
  return trimmed(app.formats.entries[app.formats.currentFormatIndex].formatName);
}

// Whether the new name is taken: shows the message and answers true when the user wants
// to choose another name (Enter), false when he gives up (Esc).
bool reselectAfterClash(App& app, const std::string& newName) {
  int length = int(newName.size());
  writeQuestion(app, 22, 40 - (length + 23) / 2, "Name <", newName, "> already exists");
  writeLegend(app, {{4, "<Esc> - exit"}, {55, "<Enter> - reselect name"}});
  bool reselect = askForKey(app, {keys::enter, keys::esc}) == keys::enter;
  if (reselect) blankRow(app, 22);
  return reselect;
}

FormatOutcome renameSteps(App& app) {
  FormatTable& table = app.formats;
  const std::string old = currentName(app);
  for (;;) {
    std::string newName = old;
    EditMode mode = EditMode::Rename;
    editLine(app, newName, mode);
    if (newName == cancelText) return FormatOutcome::Cancelled;
    fillRow(app, 25, colors::black, colors::blue);
    app.screen.showCursor(false);
    if (newName == old) return FormatOutcome::Cancelled;

    int lengths = int(old.size() + newName.size());
    writeQuestion(app, 22, 40 - (lengths + 30) / 2, "<", old, "");
    writeQuestion(app, 22, app.screen.col(), "> will be changed to <", newName, "> Y/N ");
    app.screen.showCursor(true);
    if (!askYesNo(app)) return FormatOutcome::Cancelled;
    app.screen.showCursor(false);
    blankRow(app, 22);

    if (!findFormat(table, newName).found) {
      fillRow(app, 25, colors::black, colors::blue);
      blankRow(app, 22);
      blankRow(app, 23);
      table.entries[table.currentFormatIndex].formatName =
          padded(newName, WorksheetFormat::nameWidth);
      table.tableChanged = TableChange::ListPending;
      blankRow(app, 22);
      blankRow(app, 23);
      return FormatOutcome::Done;
    }
    if (!reselectAfterClash(app, newName)) return FormatOutcome::Cancelled;
  }
}

FormatOutcome deleteSteps(App& app) {
  FormatTable& table = app.formats;
  fillRow(app, 25, colors::white, colors::blue);
  app.screen.color(colors::black, colors::white);
  const std::string name = currentName(app);
  int length = int(name.size());
  writeQuestion(app, 22, 40 - (length + 23) / 2, "<", name, "> will be deleted Y/N ");
  app.screen.showCursor(true);
  if (!askYesNo(app)) return FormatOutcome::Cancelled;

  blankRow(app, 22, 78);
  blankRow(app, 23, 78);
  writeAt(app, 22, 32, "Are you sure Y/N ", colors::black, colors::white);
  app.screen.showCursor(true);
  if (!askYesNo(app)) return FormatOutcome::Cancelled;
  blankRow(app, 22, 78);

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
  std::string key = trimmed(byName ? format.formatName : format.problemType);
  for (char& c : key) c = char(std::toupper((unsigned char)c));
  return key;
}

}  // namespace

FormatOutcome renameFormat(App& app) {
  FormatOutcome outcome = renameSteps(app);
  app.screen.showCursor(false);
  blankRow(app, 22);
  return outcome;
}

FormatOutcome deleteFormat(App& app) {
  FormatOutcome outcome = deleteSteps(app);
  app.screen.showCursor(false);
  blankRow(app, 22, 78);
  blankRow(app, 23, 78);
  return outcome;
}

void showFormatCount(App& app) {
  const std::string count = numberLead(app.formats.formatCount);
  const int width = int(count.size()) + 10;
  drawBox(app, 18, 55, width, 2, colors::blue, colors::cyan);
  writeAt(app, 19, 56, numberText(app.formats.formatCount) + "of 100", colors::black,
          colors::cyan);
  writeLegend(app, {{4, "<Esc> - exit"}});
  askForKey(app, {keys::esc});
  clearArea(app, 18, 55, 3, width + 2, colors::black, colors::white);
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
  int choice = menuBox(app, 16, 67, sortMenu, MenuBoxMode::UpDown, item).chosen();
  if (choice == 1 || choice == 2) {
    const std::string keyWord = choice == 1 ? "Name" : "Type";
    fillRow(app, 25, colors::black, colors::blue);
    writeQuestion(app, 22, 22, "List will be sorted by <", keyWord, "> Y/N ");
    app.screen.showCursor(true);
    bool yes = askYesNo(app);
    app.screen.showCursor(false);
    blankRow(app, 22);
    if (yes && table.formatCount != 1) {
      writeAt(app, 22, 31, "Sorting in progress", colors::black, colors::white);
      bool exchanged = sortTable(table, choice == 1);
      blankRow(app, 22, 50);
      if (exchanged) {
        table.tableChanged = TableChange::ListPending;
        outcome = FormatOutcome::Done;
      }
    }
  }
  app.screen.color(colors::black, colors::white);
  clearArea(app, 16, 67, 5, 13, colors::black, colors::white);
  return outcome;
}

}  // namespace numbrax2
