#include "formats/formats_list.h"

#include "core/problem_type.h"
#include "formats/format_details.h"
#include "formats/formats_file.h"
#include "platform/cp437.h"
#include "shell/line_editor.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr int perPage = 10;

namespace place {
// The list box, its title rule between "Name" and "Type"; on a new page its inside is
// cleared and the box is not drawn again.
constexpr int listTop = 4, listLeft = 37, listWidth = 27, listExtraRows = 11;
constexpr int insideTop = listTop + 1, insideLeft = listLeft + 1;
constexpr int insideExtraRows = listExtraRows - 2, insideWidth = listWidth - 2;
constexpr int titleRule = 15;
// The page indicator on the bottom border, two columns in: a plain rule of 24 for a single
// page, else a rule of 10 less the digits of the page numbers; the command menu covers its
// first 9 columns with the rule.
constexpr int indicatorRow = listTop + listExtraRows, indicatorCol = listLeft + 2;
constexpr int indicatorWidth = 24, pagesRule = 10, coveredWidth = 9;
// The command menu, and its rows 5 to 16, columns 67 to 78 cleared after.
constexpr int commandTop = 5, commandLeft = 67;
constexpr int commandEraseExtraRows = 11, commandEraseWidth = 12;
// " String not found " on the legend row.
constexpr int notFoundCol = 31;
}  // namespace place

std::string horizontal(int count) { return repeat(count, cp437::boxHorizontal); }

int pagesOf(int count) { return count <= perPage ? 1 : (count + perPage - 1) / perPage; }

MenuDefinition pageMenu(const FormatTable& table, int page) {
  MenuDefinition menu{"Name" + horizontal(place::titleRule) + "Type", "", {}};
  if (table.formatCount == 0) {
    menu.items.push_back("No saved formats");
    return menu;
  }
  const int first = perPage * (page - 1) + 1;
  const int last = std::min<int>(perPage * page, table.formatCount);
  for (int i = first; i <= last; ++i) {
    const WorksheetFormat& f = table.entries[i];
    menu.items.push_back(padded(f.formatName, WorksheetFormat::nameWidth) + "  " +
                         typeLetter(f.settings.problemType));
  }
  return menu;
}

void writePageIndicator(App& app, int page, int pages) {
  std::string indicator;
  if (pages == 1) {
    indicator = horizontal(place::indicatorWidth);
  } else {
    const std::string p = std::to_string(page), n = std::to_string(pages);
    indicator = " Pg " + std::string{cp437::arrowDown, cp437::arrowUp} + " " +
                horizontal(place::pagesRule - lengthOf(p) - lengthOf(n)) + " " + p + " of " + n +
                " ";
  }
  writeAt(app, place::indicatorRow, place::indicatorCol, indicator, colors::blue, colors::cyan);
}

void showNotFound(App& app) {
  writePieces(
      app, legend::row, legend::firstCol,
      legendPieces({{place::notFoundCol, " String not found ", colors::white, colors::red}}));
  // Only a key pressed while the message shows cuts it short.
  flushKeys(app);
  pauseOrKey(app, 1);
}

void leaveList(App& app) { app.screen.color(colors::black, colors::white); }

bool beginsWith(const std::string& name, const std::string& text) {
  return name.compare(0, text.size(), text) == 0;
}

}  // namespace

FormatOutcome locateFormat(App& app) {
  FormatTable& table = app.formats;
  std::string text;
  editLine(app, text, EditMode::Search);
  if (text == cancelText || text.empty()) return FormatOutcome::Cancelled;
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::int16_t i = 1; i <= table.formatCount; ++i) {
      const std::string name = trimmed(table.entries[i].formatName);
      bool match = pass == 1 ? beginsWith(name, text) : name.find(text) != std::string::npos;
      if (match) {
        table.currentFormatIndex = i;
        return FormatOutcome::Found;
      }
    }
  }
  return FormatOutcome::NotFound;
}

FormatOutcome formatCommandMenu(App& app) {
  static const MenuDefinition commands{
      "Format", "List", {"View", "Locate", "Rename", "Delete", "-", "Count", "Sort"}};
  FormatOutcome outcome = FormatOutcome::Cancelled;
  for (;;) {
    int item = 1;
    int choice =
        menuBox(app, place::commandTop, place::commandLeft, commands, MenuBoxMode::UpDown, item)
            .chosen();
    app.abortFlag = AbortFlag::Clear;
    if (choice == 5) {
      showFormatCount(app);
      continue;
    }
    if (choice == 1) {
      showFormatDetails(app);
      outcome = FormatOutcome::Done;
      break;
    }
    if (choice < 2 || choice > 6) break;  // Esc
    switch (choice) {
      case 2: outcome = locateFormat(app); break;
      case 3: outcome = renameFormat(app); break;
      case 4: outcome = deleteFormat(app); break;
      default: outcome = sortFormats(app); break;
    }
    if (outcome != FormatOutcome::Cancelled || app.abortFlag == AbortFlag::Abandoned) break;
  }
  clearArea(app, place::commandTop, place::commandLeft, place::commandEraseExtraRows,
            place::commandEraseWidth, colors::black, colors::white);
  return outcome;
}

namespace {

// The list of saved formats on the screen, a page at a time: the page and line shown, and
// whether the page must be drawn anew.
struct FormatsListView {
  App& app;
  FormatTable& table = app.formats;
  bool boxDrawn = false;
  int page = 1, line = 1;
  bool refill = true;

  enum class After { NextKey, StartOver, Leave };

  // Shows pages and runs commands until the user leaves the list.
  void run();
  MenuChoice showPage();
  void turnPage(MenuExit key);
  After command(int item);
};

void FormatsListView::run() {
  for (;;) {
    const MenuChoice result = showPage();
    if (result.exit == MenuExit::pgUp || result.exit == MenuExit::pgDn) {
      turnPage(result.exit);
      continue;
    }
    if (result.exit == MenuExit::esc) {
      app.abortFlag = AbortFlag::Clear;
      if (table.tableChanged == TableChange::ListPending) saveFormats(app);
      return;
    }
    const int item = result.chosen();
    if (item < 1 || item > perPage) continue;
    switch (command(item)) {
      case After::NextKey: break;
      case After::StartOver:  // at page 1
        page = line = 1;
        refill = true;
        break;
      case After::Leave: return;
    }
  }
}

MenuChoice FormatsListView::showPage() {
  const MenuDefinition menu = pageMenu(table, page);
  if (refill) {
    if (!boxDrawn)
      drawBox(app, place::listTop, place::listLeft, place::listWidth, place::listExtraRows,
              colors::blue, colors::cyan);
    else
      clearArea(app, place::insideTop, place::insideLeft, place::insideExtraRows,
                place::insideWidth, colors::blue, colors::cyan);
    boxDrawn = true;
    refill = false;
  }
  writePageIndicator(app, page, pagesOf(table.formatCount));
  const MenuBoxMode mode = table.formatCount == 0 ? MenuBoxMode::ListView : MenuBoxMode::ListPaged;
  return menuBox(app, place::listTop, place::listLeft, menu, mode, line);
}

// PgUp and PgDn turn the pages round: before page 1 comes the last.
void FormatsListView::turnPage(MenuExit key) {
  const int pages = pagesOf(table.formatCount);
  if (key == MenuExit::pgUp)
    page = page == 1 ? pages : page - 1;
  else
    page = page == pages ? 1 : page + 1;
  line = 1;
  refill = true;
}

// The command menu for the format on line `item` of the page, and what the list does
// afterwards.
FormatsListView::After FormatsListView::command(int item) {
  writeAt(app, place::indicatorRow, place::indicatorCol, horizontal(place::coveredWidth),
          colors::blue, colors::cyan);
  table.currentFormatIndex = static_cast<std::int16_t>(perPage * (page - 1) + item);
  app.abortFlag = AbortFlag::Clear;
  const FormatOutcome outcome = formatCommandMenu(app);
  // A printing run from the details screen was abandoned: leave at once; changes of
  // the list stay pending.
  if (app.abortFlag == AbortFlag::Abandoned) return After::Leave;
  if (outcome == FormatOutcome::Found) {
    page = (table.currentFormatIndex + perPage - 1) / perPage;
    line = table.currentFormatIndex - perPage * (page - 1);
    refill = true;
  } else if (outcome == FormatOutcome::NotFound) {
    showNotFound(app);
  } else if (outcome == FormatOutcome::Done) {
    return After::StartOver;
  }
  return After::NextKey;
}

}  // namespace

void viewFormatsList(App& app) {
  FormatTable& table = app.formats;
  app.abortFlag = AbortFlag::Clear;
  if (!table.formatsLoaded) loadFormats(app);
  if (app.abortFlag == AbortFlag::Abandoned) return leaveList(app);
  FormatsListView{app}.run();
  leaveList(app);
}

bool writePendingFormats(App& app, bool quiet) {
  auto pending = [&] {
    return app.formats.formatsLoaded && app.formats.tableChanged != TableChange::Clear;
  };
  if (pending()) rewriteFormats(app, quiet);
  return !pending();
}

}  // namespace numbrax2
