#include "shell/main_menu.h"

#include <array>
#include <cstdio>

#include "core/problem_type.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/menu_box.h"
#include "shell/print_job.h"
#include "shell/screen_kit.h"
#include "version.h"

namespace numbrax2 {

namespace {

// Ctrl-C typed at the menu bar asks to leave, as Esc does.
const std::string ctrlC(1, '\x03');

// Where the main menu draws: the title line, the bar, the work area the screens leave behind
// them, and the exit prompt.
namespace place {
constexpr int titleRow = 1, barRow = 2;
// On the bar each entry's name stands behind 7 blanks, and 7 more close it.
constexpr int barGap = 7;
constexpr int nameCol = 31;                 // " NUMBRAX 2 v..."
constexpr int dateCol = 2, dateWidth = 29;  // up to the title
constexpr int timeCol = 71;
// Rows 3 to 23, columns 4 to 79: cleared whenever a pull-down or a screen returns.
constexpr int workTop = 3, workLeft = 4, workExtraRows = 20, workWidth = 76;
// The exit prompt's box, its question, and the rows 12 to 16, columns 26 to 55 erased
// when the user stays.
constexpr int exitTop = 12, exitLeft = 26, exitWidth = 29, exitExtraRows = 2;
constexpr int exitQuestionRow = 13, exitQuestionCol = 31;
constexpr int exitEraseExtraRows = 4, exitEraseWidth = 30;
// The question about unsaved changes on the legend row, behind its message.
constexpr int exitAnywayCol = 46;
}  // namespace place

const std::array<std::string, 4> barEntries = {"Worksheets", "Files", "Utilitys", "Help"};
enum Entry { worksheets = 0, files = 1, utilitys = 2, help = 3 };

const MenuDefinition worksheetsMenu{"", "", {"Create", "Recall"}};
// The problem types' words, in the order of their table.
const MenuDefinition problemTypesMenu = [] {
  MenuDefinition menu{"", "", {}};
  for (const ProblemTypeEntry& type : problemTypes) menu.items.emplace_back(type.name);
  return menu;
}();
const MenuDefinition formatsMenu{"Formats", "", {"View list", "Print list"}};
const MenuDefinition filesMenu{"", "", {"Load", "Backup", "Delete"}};
const MenuDefinition utilitysMenu{
    "", "", {"Headers", "Calendar", "Printer", "-", "Install printer", "Edit custom printer"}};

std::string barText() {
  std::string text;
  for (const auto& entry : barEntries) text += blanks(place::barGap) + entry;
  return text + blanks(place::barGap);
}

// Where entry `n`'s name starts on the bar, counted from 0.
int entryOffset(int n) {
  int offset = place::barGap;
  for (int i = 0; i < n; ++i) offset += lengthOf(barEntries[i]) + place::barGap;
  return offset;
}

// The column of row 2 where entry `n`'s name starts.
int entryColumn(int n) { return entryOffset(n) + 1; }

// The pull-down boxes: each box's top row and its left column counted from the column where
// its bar entry's name starts (the menus opened from the Worksheets pull-down from the
// Worksheets entry), so that the boxes follow the bar.
struct PullDown {
  const MenuDefinition* menu;
  Entry entry;
  int top;
  int fromEntry;
};
enum PullDownId { worksheetsDown, problemTypesDown, formatsDown, filesDown, utilitysDown };
const PullDown pullDowns[] = {
    {&worksheetsMenu, worksheets, 3, 0},     // column 8
    {&problemTypesMenu, worksheets, 8, -4},  // column 4
    {&formatsMenu, worksheets, 4, 12},       // column 20
    {&filesMenu, files, 3, -3},              // column 22
    {&utilitysMenu, utilitys, 3, -8},        // column 29
};

MenuChoice openPullDown(App& app, PullDownId id) {
  const PullDown& p = pullDowns[id];
  return menuBox(app, p.top, entryColumn(p.entry) + p.fromEntry, *p.menu, MenuBoxMode::FullArrows);
}

void drawBar(App& app, int selected) {
  const std::string bar = barText();
  writeAt(app, place::barRow, 1, bar, colors::black, colors::cyan);
  writeAt(app, place::barRow, 1, bar.substr(0, entryOffset(selected)), colors::black, colors::cyan);
  writeAt(app, place::barRow, entryColumn(selected), barEntries[selected], colors::white,
          colors::red);
}

void drawLegend(App& app) {
  const std::string arrows = {cp437::arrowLeft, cp437::arrowDown, cp437::arrowRight};
  writeLegend(app, {legend::exitKey(), legend::arrowKeys(legend::barArrowsCol, arrows),
                    legend::selectKey()});
}

void drawClock(App& app) {
  const CalendarDate date = app.clock.date();
  // The date is padded to the title so that a shorter date never leaves old letters.
  writeAt(app, place::titleRow, place::dateCol, padded(titleDate(date), place::dateWidth),
          colors::cyan, colors::blue);
  writeAt(app, place::titleRow, place::timeCol, titleTime(app.clock.time()), colors::cyan,
          colors::blue);
}

// Every task sends its print job when it is done; what one left unsent (when an unexpected
// failure ended it, say) is sent on its return, as a job of its own.
void finishTaskPrintJob(App& app) { finishPrintJob(app, RecoveryProfile::PRINT, "NUMBRAX 2"); }

// Starts a screen of another subsystem (when the program has it), reporting an
// unexpected failure with the screen's profile; the task's print job is finished and its
// files are closed afterwards.
template <typename... Params, typename... Args>
void runTask(App& app, RecoveryProfile profile, const std::function<void(App&, Params...)>& routine,
             const Args&... args) {
  if (routine) runScreen(app, profile, [&] { routine(app, args...); });
  finishTaskPrintJob(app);
  app.files.closeAll();
}

void runProblemTypes(App& app, MenuChoice& result) {
  result = openPullDown(app, problemTypesDown);
  const int item = result.chosen();
  if (item >= 1 && item <= problemTypeCount)
    runTask(app, RecoveryProfile::NUMBRAX2, app.routines.createWorksheet,
            problemTypesMenu.items[item - 1]);
}

void runFormats(App& app, MenuChoice& result) {
  result = openPullDown(app, formatsDown);
  if (result.chosen() == 1) runTask(app, RecoveryProfile::FORMAT3, app.routines.viewFormatsList);
  if (result.chosen() == 2) runTask(app, RecoveryProfile::FORMAT3, app.routines.printFormatsList);
}

void runUtility(App& app, int item) {
  Routines& r = app.routines;
  const CalendarDate today = app.clock.date();
  switch (item) {
    case 1: runTask(app, RecoveryProfile::MWSSUB3, r.editHeaders); break;
    case 2:
      runTask(app, RecoveryProfile::CAL, r.showCalendar, today.year, today.month,
              numberLead(today.day));
      break;
    case 3: runTask(app, RecoveryProfile::PRINT, r.printerCodesFromMenu); break;
    case 4: runTask(app, RecoveryProfile::PRINT, r.installPrinter); break;
    case 5: runTask(app, RecoveryProfile::MWSSUB3, r.editCustomPrinter); break;
  }
}

// Shows the help; answers where the bar's selection moves afterwards: -1, 0 or +1.
int runHelp(App& app) {
  int helpResult = 0;
  if (app.routines.showHelp)
    runScreen(app, RecoveryProfile::MWSSUB3, [&] { helpResult = app.routines.showHelp(app); });
  finishTaskPrintJob(app);
  app.files.closeAll();
  return helpResult == 1 ? +1 : helpResult == 2 ? -1 : 0;
}

// Where the bar's selection moves after a pull-down ended with `result`: Right and Left
// open the next entry.
int moveAfter(const MenuChoice& result) {
  if (result.exit == MenuExit::right) return +1;
  if (result.exit == MenuExit::left) return -1;
  return 0;
}

// Opens bar entry `selected`; answers where the selection moves afterwards: -1, 0 or +1.
int openEntry(App& app, int selected) {
  MenuChoice result;
  int move = 0;
  switch (selected) {
    case worksheets:
      result = openPullDown(app, worksheetsDown);
      if (result.chosen() == 1)
        runProblemTypes(app, result);
      else if (result.chosen() == 2)
        runFormats(app, result);
      move = moveAfter(result);
      break;
    case files:
      result = openPullDown(app, filesDown);
      if (result.chosen() >= 1 && result.chosen() <= 3)
        runTask(app, RecoveryProfile::MWSSUB3, app.routines.fileUtility, result.chosen());
      move = moveAfter(result);
      break;
    case utilitys:
      result = openPullDown(app, utilitysDown);
      runUtility(app, result.chosen());
      move = moveAfter(result);
      break;
    case help: move = runHelp(app); break;
  }
  clearArea(app, place::workTop, place::workLeft, place::workExtraRows, place::workWidth,
            colors::black, colors::white);
  return move;
}

// True when the user confirmed the end of the program.
bool exitConfirmed(App& app) {
  drawBox(app, place::exitTop, place::exitLeft, place::exitWidth, place::exitExtraRows,
          colors::blue, colors::cyan);
  app.screen.showCursor(false);
  writeAt(app, place::exitQuestionRow, place::exitQuestionCol, "Exit program: Y/N ? ",
          colors::black, colors::cyan);
  for (;;) {
    const std::string key = keys::upper(pollKey(app));
    if (key == "Y") return true;
    if (key == "N" || key == keys::esc) break;
  }
  clearArea(app, place::exitTop, place::exitLeft, place::exitEraseExtraRows, place::exitEraseWidth,
            colors::black, colors::white);
  return false;
}

// Writes what is still pending. When that fails (the user abandoned the rewrite), row 25
// says that the changes were not saved and asks whether to leave anyway; N keeps them
// pending and goes back to the menu. True when the program may end.
bool pendingChangesSettled(App& app) {
  if (!app.routines.beforeExit || app.routines.beforeExit(app, false)) return true;
  app.screen.showCursor(false);
  writePieces(app, legend::row, legend::firstCol,
              legendPieces({{legend::leftKeyCol, " CHANGES TO THE FORMATS WERE NOT SAVED ",
                             colors::white, colors::red},
                            {place::exitAnywayCol, "Exit anyway Y/N ? "}}));
  flushKeys(app);
  if (waitForKey(app, {"Y", "N", keys::esc}) == "Y") return true;
  clearArea(app, place::exitTop, place::exitLeft, place::exitEraseExtraRows, place::exitEraseWidth,
            colors::black, colors::white);
  return false;
}

}  // namespace

std::string titleDate(const CalendarDate& date) {
  const std::string_view month =
      date.month >= 1 && date.month <= 12 ? monthNames[date.month - 1] : "";
  return std::string(month) + " " + std::to_string(date.day) + " " + std::to_string(date.year);
}

std::string titleTime(const ClockTime& time) {
  int hour = time.hours - 12;
  if (hour == -12)
    hour = 12;
  else if (hour <= 0)
    hour += 12;
  char minutes[8];
  std::snprintf(minutes, sizeof minutes, "%02d", time.minutes % 100);
  return numberLead(hour) + ":" + minutes + (time.hours < 12 ? " am " : " pm ");
}

void mainMenu(App& app) {
  Screen& s = app.screen;
  s.color(colors::blue, colors::white);
  s.clear();
  fillRow(app, place::titleRow, colors::cyan, colors::blue);
  writeAt(app, place::titleRow, place::nameCol, " NUMBRAX 2 v" NUMBRAX2_VERSION " ", colors::cyan,
          colors::blue);
  fillRow(app, place::barRow, colors::black, colors::cyan);

  int selected = worksheets;
  auto move = [&](int by) { selected = (selected + by + 4) % 4; };
  for (;;) {
    drawLegend(app);
    drawBar(app, selected);
    flushKeys(app);
    std::string key;
    for (;;) {
      drawClock(app);
      key = pollKey(app);
      if (key == keys::right || key == keys::left || key == keys::enter || key == keys::down ||
          key == keys::esc || key == ctrlC)
        break;
    }
    if (key == keys::esc || key == ctrlC) {
      if (exitConfirmed(app) && pendingChangesSettled(app)) {
        s.color(colors::white, colors::black);
        s.clear();
        return;
      }
    } else if (key == keys::enter || key == keys::down) {
      move(openEntry(app, selected));
    } else {
      move(key == keys::right ? +1 : -1);
    }
  }
}

}  // namespace numbrax2
