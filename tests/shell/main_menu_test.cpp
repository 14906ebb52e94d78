// The main menu: start screen, clock, bar movement, pull-downs and the exit prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// Fills all 80 columns: 62 characters of entries and gaps plus 18 blanks. The entries start at
// columns 8, 25, 37 and 52, the numbers the tests below use to name them.
const std::string bar =
    "       Worksheets       Files       Utilitys       Help       " + std::string(18, ' ');
// The first piece is a std::string so that each + appends; adding a char to a bare literal would
// move a pointer instead. The finished row is 80 characters wide.
const std::string legend = std::string("   <Esc> - exit            Arrow keys (") +
                           cp437::arrowLeft + cp437::arrowDown + cp437::arrowRight +
                           ") to move          <Enter> - select   ";

// Which bar entry is shown selected (white on red), by its start column; 0 for none.
int selectedColumn(const TestPlatform& t) {
  // A second highlighted entry turns the result into -1, and a third keeps it there, so a bar that
  // forgets to unmark the old entry matches no expected column.
  int found = 0;
  for (int c : {8, 25, 37, 52})
    if (t.colorsAt(2, c, 1) == "74") found = found ? -1 : c;
  return found;
}

// Hours 0 and 12 both show as 12, and later ones lose 12, so 23:30 becomes 11:30 pm. The hour has
// no leading zero but the minutes keep theirs, and a blank stands at each end.
TEST(TitleClock, TwelveHourClock) {
  struct Case {
    int hours, minutes;
    std::string shown;
  };
  const Case cases[] = {{0, 15, " 12:15 am "}, {12, 0, " 12:00 pm "},  {13, 7, " 1:07 pm "},
                        {9, 5, " 9:05 am "},   {11, 59, " 11:59 am "}, {23, 30, " 11:30 pm "},
                        {12, 30, " 12:30 pm "}};
  for (const Case& c : cases) EXPECT_EQ(titleTime({c.hours, c.minutes, 0, 0}), c.shown);
}

TEST(TitleClock, DateHasNoLeadingZero) {
  EXPECT_EQ(titleDate({12, 5, 2026}), "December 5 2026");
  EXPECT_EQ(titleDate({1, 21, 1999}), "January 21 1999");
}

TEST(TitleClock, EveryMonthIsNamedInFull) {
  const char* const names[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(titleDate({month, 1, 2027}), std::string(names[month - 1]) + " 1 2027");
}

TEST(MainMenu, StartScreenTitleBarLegendAndClock) {
  TestPlatform t;
  t.clock.setTime(12, 30);
  t.clock.setDate(12, 21, 2026);
  // mainMenu returns only after the exit prompt is answered, so whatever must be seen while it
  // runs is queued as a check among the keys. The closing Esc and y let the call end.
  t.keys.idle().check([&] {
    EXPECT_EQ(t.row(1),
              " December 21 2026              NUMBRAX 2 v2.5                          12:30 pm ");
    EXPECT_EQ(t.colorsAt(1, 1, 1), "31");
    EXPECT_EQ(t.colorsAt(1, 31, 1), "31");
    EXPECT_EQ(t.text(2, 1, 80), bar);
    EXPECT_EQ(t.colorsAt(2, 7, 1), "03");
    // Only the ten letters of Worksheets, columns 8 to 17, are highlighted; the blanks on both
    // sides keep the bar's black on cyan.
    EXPECT_EQ(t.colorsAt(2, 8, 10), std::string("74 74 74 74 74 74 74 74 74 74"));
    EXPECT_EQ(t.colorsAt(2, 18, 1), "03");
    EXPECT_EQ(t.text(25, 1, 80), legend);
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
    EXPECT_EQ(t.colorsAt(12, 40, 1), "17") << "the desktop is white";
    EXPECT_FALSE(t.screen.cursorVisible());
  });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_EQ(t.text(1, 1, 80), std::string(80, ' ')) << "the program leaves a cleared screen";
  EXPECT_EQ(t.colorsAt(1, 1, 1), "70");
}

TEST(MainMenu, ClockIsRewrittenWhileTheMenuWaits) {
  TestPlatform t;
  t.clock.setTime(9, 59);
  // The time changes while the menu is already waiting, and the second idle step gives it the
  // chance to redraw. " 10:00 am " is one character longer than " 9:59 am ", yet it must still end
  // at column 80.
  t.keys.idle().check([&] { t.clock.setTime(10, 0); }).idle().check([&] {
    EXPECT_EQ(t.text(1, 71, 10), " 10:00 am ");
  });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
}

// With four entries, the fourth Right is back at column 8, and Left from the first goes to column
// 52. Each case gets a fresh platform, so the bar starts at Worksheets every time.
TEST(MainMenu, BarMovementWrapsAround) {
  struct Case {
    std::vector<std::string> keys;
    int column;
  };
  const Case cases[] = {
      {{}, 8},
      {{keys::right}, 25},
      {{keys::right, keys::right, keys::right}, 52},
      {{keys::right, keys::right, keys::right, keys::right}, 8},
      {{keys::left}, 52},
      {{keys::left, keys::left}, 37},
      {{"x", keys::up, keys::home}, 8},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    for (const auto& k : c.keys) t.keys.press(k);
    t.keys.check([&] { EXPECT_EQ(selectedColumn(t), c.column) << t.row(2); });
    t.keys.press({keys::esc, "y"});
    mainMenu(t.app);
  }
}

// Each case opens one or two levels, samples one item, then presses Esc once. That single Esc must
// blank the sampled cells even when a second level was open; the next Esc and y then leave the
// program.
TEST(MainMenu, PullDownsShowTheirItems) {
  struct Case {
    std::vector<std::string> open;
    int row, col;
    std::string text;
  };
  // clang-format off
  const Case cases[] = {
      {{keys::enter}, 4, 10, "Create"},
      {{keys::down}, 5, 10, "Recall"},
      {{keys::enter, keys::enter}, 15, 6, "Reduction     "},
      {{keys::enter, keys::down, keys::enter}, 5, 22, "View list "},
      {{keys::enter, keys::down, keys::enter}, 4, 23, "Formats"},
      {{keys::right, keys::enter}, 6, 24, "Delete"},
      {{keys::left, keys::left, keys::enter}, 7, 29,
       std::string(1, cp437::boxTeeLeft) + std::string(21, cp437::boxHorizontal) + cp437::boxTeeRight},
      {{keys::left, keys::left, keys::enter}, 9, 31, "Edit custom printer"},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestPlatform t;
    for (const auto& k : c.open) t.keys.press(k);
    t.keys.check([&] { EXPECT_EQ(t.text(c.row, c.col, int(c.text.size())), c.text) << t.dump(); });
    t.keys.press(keys::esc);
    t.keys.check([&] {
      EXPECT_EQ(t.text(c.row, c.col, int(c.text.size())), std::string(c.text.size(), ' '))
          << "the work area is cleared after the pull-down";
    });
    t.keys.press({keys::esc, "y"});
    mainMenu(t.app);
  }
}

// The stubs write different texts into started, so a choice that reaches the wrong routine shows
// up by name. In "calendar 2026 12  21" the double blank is real: the day arrives as a string with
// a blank in front. The date is the test clock's own starting date, since this test sets none.
TEST(MainMenu, ChoicesStartTheirScreensWithTheirArguments) {
  struct Case {
    std::vector<std::string> keys;
    std::string started;
  };
  const Case cases[] = {
      {{keys::enter, keys::enter, "s"}, "create Subtraction"},
      {{keys::enter, keys::enter, keys::up, keys::enter}, "create Reduction"},
      {{keys::enter, "r", "v"}, "view list"},
      {{keys::enter, "r", "p"}, "print list"},
      {{keys::right, keys::enter, "b"}, "file 2"},
      {{keys::right, keys::right, keys::enter, "h"}, "headers"},
      {{keys::right, keys::right, keys::enter, "c"}, "calendar 2026 12  21"},
      {{keys::right, keys::right, keys::enter, "p"}, "printer codes"},
      {{keys::right, keys::right, keys::enter, "i"}, "install printer"},
      {{keys::right, keys::right, keys::enter, "e"}, "custom printer"},
      {{keys::left, keys::enter}, "help"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    std::string started;
    Routines& r = t.app.routines;
    r.createWorksheet = [&](App&, const std::string& type) { started = "create " + type; };
    r.viewFormatsList = [&](App&) { started = "view list"; };
    r.printFormatsList = [&](App&) { started = "print list"; };
    r.fileUtility = [&](App&, int op) { started = "file " + std::to_string(op); };
    r.editHeaders = [&](App&) { started = "headers"; };
    r.showCalendar = [&](App&, int y, int m, const std::string& d) {
      started = "calendar " + std::to_string(y) + " " + std::to_string(m) + " " + d;
    };
    r.printerCodesFromMenu = [&](App&) { started = "printer codes"; };
    r.installPrinter = [&](App&) { started = "install printer"; };
    r.editCustomPrinter = [&](App&) { started = "custom printer"; };
    r.showHelp = [&](App&) {
      started = "help";
      return 0;
    };
    for (const auto& k : c.keys) t.keys.press(k);
    t.keys.press({keys::esc, "y"});
    mainMenu(t.app);
    EXPECT_EQ(started, c.started);
    // A lower bound, so a choice that ends more than one print job passes as well.
    EXPECT_GE(t.printer.jobsEnded(), 1) << "the task's print job is finished on return";
  }
}

// Right and Left close every open level at once and move the bar one entry, wrapping as usual:
// Left from Worksheets lands on column 52. Esc also closes both levels but leaves the bar where it
// was.
TEST(MainMenu, LeavingAPullDownSidewaysMovesTheSelectionWithoutOpening) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    int column;
  };
  const Case cases[] = {
      {"Right in Worksheets", {keys::enter, keys::right}, 25},
      {"Right in the problem types", {keys::enter, keys::enter, keys::right}, 25},
      {"Left in Worksheets", {keys::enter, keys::left}, 52},
      {"Esc in the problem types", {keys::enter, keys::enter, keys::esc}, 8},
      {"Right in Utilitys", {keys::left, keys::left, keys::enter, keys::right}, 52},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    for (const auto& k : c.keys) t.keys.press(k);
    t.keys.check([&] {
      EXPECT_EQ(selectedColumn(t), c.column) << c.what;
      // Two rows, columns 4 to 79, stand in for the whole work area.
      EXPECT_EQ(t.text(3, 4, 76), std::string(76, ' ')) << c.what << ": no pull-down is open";
      EXPECT_EQ(t.text(8, 4, 76), std::string(76, ' ')) << c.what;
    });
    t.keys.press({keys::esc, "y"});
    mainMenu(t.app);
  }
}

// The number showHelp returns decides where the bar lands: 1 selects Worksheets, 2 selects
// Utilitys, and 0 leaves it on Help.
TEST(MainMenu, HelpResultsMoveTheBar) {
  for (auto [result, column] : {std::pair{1, 8}, std::pair{2, 37}, std::pair{0, 52}}) {
    TestPlatform t;
    // The value is copied into a named capture because C++17 does not let a lambda capture a
    // structured binding directly; wanted below is there for the same reason.
    t.app.routines.showHelp = [chosen = result](App&) { return chosen; };
    t.keys.press({keys::left, keys::enter});
    t.keys.check([&, wanted = column] { EXPECT_EQ(selectedColumn(t), wanted); });
    t.keys.press({keys::esc, "y"});
    mainMenu(t.app);
  }
}

TEST(MainMenu, ExitPrompt) {
  TestPlatform t;
  bool beforeExit = false;
  t.app.routines.beforeExit = [&](App&, bool quiet) {
    EXPECT_FALSE(quiet);
    beforeExit = true;
    return true;
  };
  t.keys.press(keys::esc).check([&] {
    EXPECT_EQ(t.text(13, 31, 20), "Exit program: Y/N ? ");
    EXPECT_EQ(t.colorsAt(13, 31, 1), "03");
    EXPECT_EQ(t.text(12, 26, 1), "\xDA");
    // The last cell of the shadow, one row below the box and one column to its right.
    EXPECT_EQ(t.cell(15, 55).ch, std::uint8_t(cp437::fullBlock));
  });
  // Keys other than Y, N and Esc are ignored; n returns to the menu and clears the box.
  t.keys.press({"x", keys::enter, keys::up, "n"}).check([&] {
    // Thirty columns cover the 29 of the box and the one of its shadow, so clearing only the box
    // itself would fail here.
    EXPECT_EQ(t.text(13, 26, 30), std::string(30, ' '));
    EXPECT_EQ(t.colorsAt(13, 26, 1), "07");
    EXPECT_EQ(t.text(15, 55, 1), " ");
  });
  // The first Esc opens the prompt and the second dismisses it. The check has to run at this
  // point, because the y that follows sets beforeExit.
  t.keys.press({keys::esc, keys::esc}).check([&] { EXPECT_FALSE(beforeExit); });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_TRUE(beforeExit);
  EXPECT_TRUE(t.keys.exhausted());
}

// Ctrl-C typed at the bar opens the exit prompt, as Esc does.
TEST(MainMenu, CtrlCAtTheBarAsksToExit) {
  TestPlatform t;
  t.keys.press("\x03").check([&] { EXPECT_EQ(t.text(13, 31, 20), "Exit program: Y/N ? "); });
  t.keys.press({"n", "\x03", "y"});
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

// The exception leaves the stub and must be caught inside mainMenu, or it would end the test. An
// out_of_range is reported as error 9 in row 25, over the legend.
TEST(MainMenu, AnUnexpectedFailureInAScreenIsReportedAndTheMenuGoesOn) {
  TestPlatform t;
  t.app.routines.editHeaders = [](App&) { throw std::out_of_range("index"); };
  t.keys.press({keys::right, keys::right, keys::enter, "h"}).check([&] {
    EXPECT_EQ(t.text(25, 22, 39), " AN UNANTICIPATED ERROR HAS OCCURRED  #");
    EXPECT_EQ(t.text(25, 61, 3), " 9 ");
  });
  // The legend is back in row 25 once these keys are used, and the ordinary Esc and y still work
  // afterwards, so the menu loop outlived the failure.
  t.keys.press({"x", keys::esc}).check([&] { EXPECT_EQ(t.text(25, 1, 80), legend); });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
}

}  // namespace
