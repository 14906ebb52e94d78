#include "formats/save_format.h"

#include "formats/format_prompts.h"
#include "formats/formats_file.h"
#include "shell/line_editor.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

namespace place {
// The two prompt rows, black on white across the screen, above the legend row.
constexpr int upperPromptRow = 22, lowerPromptRow = 23;
// The questions stand on column 40, each with room for its own texts beside the name.
constexpr int questionMiddle = 40, confirmTextsLength = 28, takenTextsLength = 23;
// "It will be replaced Y/N " under the clash message.
constexpr int replaceCol = 28;
// " You have reached the maximum of 100 formats " on the legend row.
constexpr int fullMessageCol = 18;
}  // namespace place

void blankPromptRows(App& app) {
  app.screen.showCursor(false);
  fillRow(app, place::upperPromptRow, colors::black, colors::white);
  fillRow(app, place::lowerPromptRow, colors::black, colors::white);
}

bool nameConfirmed(App& app, const std::string& name) {
  fillRow(app, legend::row, colors::black, colors::blue);
  app.screen.showCursor(false);
  const int length = lengthOf(name);
  writeQuestion(app, place::lowerPromptRow,
                centredOn(place::questionMiddle, length + place::confirmTextsLength),
                "Format name will be <", name, "> Y/N ");
  bool yes = askYesNo(app);
  if (yes) {
    app.screen.showCursor(false);
    fillRow(app, place::lowerPromptRow, colors::black, colors::white);
  }
  return yes;
}

void showTableFull(App& app) {
  app.screen.showCursor(false);
  writePieces(app, legend::row, legend::firstCol,
              legendPieces({{place::fullMessageCol, " You have reached the maximum of 100 formats ",
                             colors::white, colors::red}}));
  // Only a key pressed while the message shows cuts it short.
  flushKeys(app);
  pauseOrKey(app, 2);
}

// The name is taken: offers to replace the settings of the format found.
void offerReplace(App& app, const std::string& name, const WorksheetSettings& settings) {
  FormatTable& table = app.formats;
  app.screen.showCursor(false);
  const int length = lengthOf(name);
  writeQuestion(app, place::upperPromptRow,
                centredOn(place::questionMiddle, length + place::takenTextsLength), "Name <", name,
                "> already exists");
  fillRow(app, legend::row, colors::black, colors::blue);
  fillRow(app, place::lowerPromptRow, colors::black, colors::white);
  writeAt(app, place::lowerPromptRow, place::replaceCol, "It will be replaced Y/N ", colors::black,
          colors::white);
  app.screen.showCursor(true);
  bool replace = askYesNo(app);
  blankPromptRows(app);
  // "N" keeps whatever the table had pending: changes of the list that are not yet
  // written stay marked, so they still reach the file.
  if (replace) {
    storeSettings(table, table.currentFormatIndex, settings);
    table.tableChanged = TableChange::SavePending;
  }
  blankPromptRows(app);
}

}  // namespace

void saveFormat(App& app, const WorksheetSettings& settings) {
  FormatTable& table = app.formats;
  fillRow(app, legend::row, colors::black, colors::blue);
  app.screen.showCursor(false);

  std::string name = "Format name ?";
  editLine(app, name, EditMode::FormatName);
  if (name != cancelText && nameConfirmed(app, name)) {
    app.abortFlag = AbortFlag::Clear;
    if (!table.formatsLoaded) loadFormats(app);
    if (app.abortFlag != AbortFlag::Abandoned) {
      FoundFormat found = findFormat(table, name);
      table.currentFormatIndex = static_cast<std::int16_t>(found.index);
      if (table.formatCount >= FormatTable::capacity) {
        showTableFull(app);
      } else {
        if (!found.found) {
          ++table.formatCount;
          table.entries[table.formatCount] = WorksheetFormat{};
          table.entries[table.formatCount].formatName = padded(name, WorksheetFormat::nameWidth);
          storeSettings(table, table.formatCount, settings);
          table.tableChanged = TableChange::SavePending;
        } else {
          offerReplace(app, name, settings);
        }
        app.abortFlag = AbortFlag::Clear;
        if (table.tableChanged == TableChange::SavePending) saveFormats(app);
      }
    }
  }
  blankPromptRows(app);
}

}  // namespace numbrax2
