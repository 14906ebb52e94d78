#include "help/help_viewer.h"

#include <iterator>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/line_input.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr RecoveryProfile profile = RecoveryProfile::MWSSUB3;

// Where the help draws: the index list, the page box with its text, the page number and
// the wait / arrows mark, and the desktop cleared on the way back to the index.
namespace place {
inline constexpr int indexTop = 5, indexLeft = 27;
// The page box, rows 3 to 22; its text from the row under its top edge, in columns 5 to 75.
inline constexpr int boxTop = 3, boxLeft = 4, boxWidth = 72, boxExtraRows = 19;
inline constexpr int firstTextRow = boxTop + 1, textColumn = boxLeft + 1;
// The box's bottom border carries the page number and the wait / arrows mark.
inline constexpr int statusRow = boxTop + boxExtraRows, pageNumberColumn = boxLeft + 2;
inline constexpr int markColumn = 70;
// Rows 3 to 24, columns 1 to 78: cleared when Esc goes back to the index.
inline constexpr int screenTop = 3, screenLeft = 1, screenExtraRows = 21, screenWidth = 78;
}  // namespace place

bool readOneLine(App& app, FileId file, std::string& line, bool& atEnd) {
  return guarded(app, profile, [&] { return app.files.readLine(file, line, atEnd); });
}

int digitValue(const std::string& line, std::size_t at) {
  return at < line.size() && line[at] >= '0' && line[at] <= '9' ? line[at] - '0' : 0;
}

// The lines of a page until the one-blank line that ends it, on rows 4 to 21. A 19th
// line read from a page's start belongs to the next page and would land on the box's
// bottom border, so it is never shown.
void showLines(App& app, const std::vector<std::string>& lines) {
  for (int i = 0; i < helpfile::blockLines && i < std::ssize(lines); ++i) {
    const std::string& line = lines[i];
    if (line == helpfile::pageEnd) break;
    const int row = place::firstTextRow + i;
    // A help file from elsewhere may hold longer lines; they end at the text area, so they
    // never run over the box's shadow.
    auto area = [](const std::string& text) { return text.substr(0, helpfile::lineWidth); };
    if (!line.empty() && line[0] == '@')
      writeAt(app, row, place::textColumn, area(line.size() > 3 ? line.substr(3) : ""),
              digitValue(line, 1), digitValue(line, 2));
    else
      writeAt(app, row, place::textColumn, area(line), colors::black, colors::cyan);
  }
}

void showMark(App& app, const std::string& mark) {
  writeAt(app, place::statusRow, place::markColumn, mark, colors::red, colors::white);
}

enum class Leave { ToIndex, Help, Abandoned };

// The page box as it stands on the screen: whether it is drawn, and how wide the page
// number last written on its border is.
struct PageBox {
  bool drawn = false;
  int numberWidth = 0;
};

// Page `page` of `pageCount` in the box, drawn first if it is not there yet, with its
// number on the border and the wait mark.
void showPage(App& app, PageBox& box, const std::vector<std::string>& lines, int page,
              int pageCount) {
  if (!box.drawn)
    drawBox(app, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::black,
            colors::cyan);
  box.drawn = true;
  showLines(app, lines);
  // The number of the page shown, kept as such: a count of the lines shown would drift on
  // every page that ends early.
  const std::string pageText = numberText(page) + "of" + numberText(pageCount);
  // A shorter number than the one before (page 1 after page 12, page 9 after page 10) gives
  // the border back where the longer one stood.
  if (box.numberWidth > lengthOf(pageText))
    writeAt(app, place::statusRow, place::pageNumberColumn + lengthOf(pageText),
            repeat(box.numberWidth - lengthOf(pageText), cp437::boxHorizontal), colors::black,
            colors::cyan);
  box.numberWidth = lengthOf(pageText);
  writeAt(app, place::statusRow, place::pageNumberColumn, pageText, colors::red, colors::white);
  showMark(app, "wait");
}

// Reads page `page` from its place in the file (from the index, or paging back), with the
// wait mark on the box while it is there, and writes the legend; false when abandoned.
bool readPageAt(App& app, FileId file, const PageBox& box, int page,
                std::vector<std::string>& lines) {
  if (box.drawn) showMark(app, "wait");
  if (!readHelpPage(app, file, page, lines)) return false;
  writeLegend(app, {legend::exitKey()});
  return true;
}

// Shows the topic that starts at page `page` and pages through the file until the user
// goes back to the index or leaves the help.
Leave browse(App& app, FileId file, const HelpIndex& index, int page) {
  PageBox box;
  std::vector<std::string> lines, ahead;
  bool readAtItsPlace = true;  // else the page is the one read ahead
  for (;;) {
    if (readAtItsPlace && !readPageAt(app, file, box, page, lines)) return Leave::Abandoned;
    showPage(app, box, lines, page, index.pageCount);
    // Read the following page ahead, from its own place in the file so that Down shows
    // exactly that page whatever the lines of this one; after the last page comes the first
    // again.
    const int nextPage = page >= index.pageCount ? 1 : page + 1;
    if (!readHelpPage(app, file, nextPage, ahead)) return Leave::Abandoned;
    showMark(app, std::string(" ") + cp437::arrowDown + cp437::arrowUp + " ");

    flushKeys(app);
    const std::string key =
        waitForKey(app, {keys::esc, keys::up, keys::down, keys::pgUp, keys::pgDn});
    if (key == keys::esc) {
      clearArea(app, place::screenTop, place::screenLeft, place::screenExtraRows,
                place::screenWidth, colors::black, colors::white);
      return Leave::ToIndex;
    }
    readAtItsPlace = key == keys::up || key == keys::pgUp;
    if (readAtItsPlace) {
      if (page <= 1) return Leave::Help;
      --page;
    } else {
      lines.swap(ahead);
      page = nextPage;
    }
  }
}

// Closes the help file on the way out; the result stands whatever the close does.
int finish(App& app, FileId file, int result) {
  guarded(app, profile, [&] { return app.files.close(file); });
  return result;
}

}  // namespace

HelpEntry helpEntryOf(const std::string& line) {
  const std::size_t digits = numericValue(line.substr(0, 2)) > 9 ? 2 : 1;
  HelpEntry entry;
  entry.page = wholeValue(line.substr(0, digits)).value_or(0);
  entry.text = line.size() > digits ? line.substr(digits) : "";
  return entry;
}

bool readHelpIndex(App& app, FileId file, HelpIndex& index) {
  std::string line;
  bool atEnd = false;
  // A file without a first line is reported as empty; retrying reads it again.
  if (!guarded(app, profile, [&] {
        const IoError code = app.files.readLine(file, line, atEnd);
        return code != IoError::Ok ? code : atEnd ? IoError::HelpFileEmpty : IoError::Ok;
      }))
    return false;
  index.pageCount = wholeValue(line).value_or(0);

  // The list shows at most 15 entries, so the index is read up to its end line or its
  // 15th entry, whichever comes first: the lines of a longer index (its 16th, 17th and
  // later entries) are never read and never stored. An empty line ends the index too, as
  // an empty text would end the list.
  index.entries.clear();
  while (std::ssize(index.entries) < helpfile::shownEntries) {
    if (!readOneLine(app, file, line, atEnd)) return false;
    if (atEnd || line.empty() || line[0] == '*' || line[0] == ' ') break;
    index.entries.push_back(helpEntryOf(line));
  }
  return true;
}

bool readHelpLines(App& app, FileId file, std::vector<std::string>& lines) {
  lines.clear();
  std::string line;
  bool atEnd = false;
  while (std::ssize(lines) < helpfile::linesRead) {
    if (!readOneLine(app, file, line, atEnd)) return false;
    if (atEnd) break;
    lines.push_back(line);
  }
  return true;
}

bool readHelpPage(App& app, FileId file, int page, std::vector<std::string>& lines) {
  if (!guarded(app, profile, [&] { return app.files.seek(file, helpfile::pageOffset(page)); }))
    return false;
  return readHelpLines(app, file, lines);
}

int showHelp(App& app) {
  showPleaseWait(app);
  FileId file = 0;
  if (!guarded(app, profile, [&] { return app.files.openSupplied(helpfile::name, file); }))
    return 0;
  HelpIndex index;
  if (!readHelpIndex(app, file, index)) {
    app.files.close(file);
    return 0;
  }
  // Each index line is one topic, whatever it begins with; a "^" marks its hot letter.
  MenuDefinition menu{"Help Index", "", {}, MenuItemText::DataWithHotLetter};
  for (const HelpEntry& entry : index.entries) menu.items.push_back(entry.text);

  for (;;) {
    const MenuChoice result =
        menuBox(app, place::indexTop, place::indexLeft, menu, MenuBoxMode::FullArrows);
    showPleaseWait(app);
    if (result.exit == MenuExit::left) return finish(app, file, 2);
    if (result.exit == MenuExit::right) return finish(app, file, 1);
    const int choice = result.chosen();
    if (choice < 1 || choice > std::ssize(index.entries)) return finish(app, file, 0);

    switch (browse(app, file, index, index.entries[choice - 1].page)) {
      case Leave::ToIndex: break;
      case Leave::Help: return finish(app, file, 0);
      case Leave::Abandoned: app.files.close(file); return 0;
    }
  }
}

}  // namespace numbrax2
