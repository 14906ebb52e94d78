// The month calendar: the weekday count, the month grid, today's highlight and the
// questions for another year and month.
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

const std::string labels = "Su    M   Tu    W   Th    F   Sa";
const std::string legend =
    "   <Esc> - exit" + std::string(32, ' ') + "<S> - select new year or month   ";

// Column of day d's cell (its two digits) for a month whose first weekday is `first`.
int dayColumn(int first, int d) { return 23 + 5 * ((first + d - 1) % 7); }
int dayRow(int first, int d) { return 11 + (first + d - 1) / 7; }

TEST(Calendar, LeapYears) {
  struct Case {
    int year;
    bool leap;
  };
  // clang-format off
  for (Case c : {Case{1899, false}, {1900, false}, {1904, true}, {1996, true}, {2000, true},
                 {2023, false}, {2024, true}, {2099, false}})
    EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
  // clang-format on
}

TEST(Calendar, MonthStartWeekdayAndLength) {
  struct Case {
    int year, month, first, days;
  };
  const Case cases[] = {
      {1899, 1, 0, 31},                      // the day counting starts from: a Sunday
      {1899, 2, 3, 28},                      // 31 days later: Wednesday
      {1900, 1, 1, 31},                      // 1899 had 365 days
      {1900, 2, 4, 28},                      // 1900 is no leap year
      {1900, 3, 4, 31},  {2000, 2, 2, 29},   // 2000 is
      {2000, 3, 3, 31},                      // the leap day moves March on by one
      {2024, 2, 4, 29},  {2026, 12, 2, 31},  // the test clock's month: 1 December 2026 is a Tuesday
      {2099, 1, 4, 31},                      // Thursday
      {2099, 12, 2, 31},
  };
  for (const Case& c : cases) {
    const MonthStart s = monthStart(c.year, c.month);
    EXPECT_EQ(s.firstWeekday, c.first) << c.month << "/" << c.year;
    EXPECT_EQ(s.days, c.days) << c.month << "/" << c.year;
  }
}

TEST(Calendar, ShowsTheMonthInItsBox) {
  TestPlatform t;
  t.keys.check([&] {
    // The box: rows 7 to 17, columns 20 to 58, blue frame on cyan, with its shadow.
    EXPECT_EQ(t.text(7, 20, 1), "\xDA");
    EXPECT_EQ(t.text(17, 58, 1), "\xD9");
    EXPECT_EQ(t.colorsAt(7, 20, 1), "13");
    EXPECT_EQ(t.text(8, 59, 1), "\xDB");
    // "December 2026" is 13 long: (39 - 13) / 2 = 13 columns in from column 20.
    EXPECT_EQ(t.text(8, 33, 13), "December 2026");
    EXPECT_EQ(t.colorsAt(8, 33, 1), "03");
    EXPECT_EQ(t.text(8, 22, 11), std::string(11, ' '));
    EXPECT_EQ(t.text(10, 23, 32), labels);
    EXPECT_EQ(t.colorsAt(10, 23, 1), "43");
    // 1 December 2026 is a Tuesday; the 31st a Thursday on row 15.
    EXPECT_EQ(t.text(11, 23, 35), std::string(10, ' ') + " 1    2    3    4    5   ");
    EXPECT_EQ(t.text(12, 23, 32), " 6    7    8    9   10   11   12");
    EXPECT_EQ(t.text(15, 23, 25), "27   28   29   30   31   ");
    EXPECT_EQ(t.text(16, 23, 32), std::string(32, ' '));
    EXPECT_EQ(t.colorsAt(12, 23, 2), "13 13");
    EXPECT_EQ(t.text(25, 1, 80), legend);
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
    EXPECT_FALSE(t.screen.cursorVisible());
  });
  t.keys.press(keys::esc);
  showCalendar(t.app, 2026, 12, " 21");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(Calendar, EveryMonthsTitleIsNamedInFullAndCentred) {
  const char* const names[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
  for (int month = 1; month <= 12; ++month) {
    TestPlatform t;
    const std::string title = std::string(names[month - 1]) + " 2027";
    // Centred in the box's 39 columns from column 20; an odd length rounds to the left.
    const int column = 20 + (39 - int(title.size())) / 2;
    t.keys.check([&] {
      EXPECT_EQ(t.text(8, column, int(title.size())), title);
      EXPECT_EQ(t.text(8, column - 1, 1), " ");
      EXPECT_EQ(t.text(8, column + int(title.size()), 1), " ");
    });
    t.keys.press(keys::esc);
    showCalendar(t.app, 2027, month, "  1");
  }
}

TEST(Calendar, TodayIsHighlighted) {
  TestPlatform t;
  t.keys.check([&] {
    // The 15th of December 2026 is a Tuesday on row 13.
    EXPECT_EQ(t.text(13, 33, 2), "15");
    EXPECT_EQ(t.colorsAt(13, 33, 5), "31 31 13 13 13");
    EXPECT_EQ(t.colorsAt(13, 28, 2), "13 13");
    EXPECT_EQ(t.colorsAt(13, 38, 2), "13 13");
  });
  t.keys.press(keys::enter);
  showCalendar(t.app, 2026, 12, " 15");
}

TEST(Calendar, SixRowsForAThirtyOneDayMonthStartingOnSaturday) {
  TestPlatform t;
  // August 2026 begins on a Saturday.
  ASSERT_EQ(monthStart(2026, 8).firstWeekday, 6);
  t.keys.check([&] {
    EXPECT_EQ(t.text(11, 23, 30), std::string(30, ' '));
    EXPECT_EQ(t.text(11, 53, 2), " 1");
    EXPECT_EQ(t.text(12, 23, 2), " 2");
    EXPECT_EQ(t.text(16, 23, 7), "30   31");
    EXPECT_EQ(t.text(16, 30, 27), std::string(27, ' '));
    EXPECT_EQ(t.text(17, 23, 2), "\xC4\xC4") << "nothing below row 16: row 17 is the border";
  });
  t.keys.press(keys::up);
  showCalendar(t.app, 2026, 8, " 1");
}

// The day cells of the month shown, checked against monthStart.
void expectMonthGrid(const TestPlatform& t, int year, int month) {
  const MonthStart s = monthStart(year, month);
  for (int d = 1; d <= s.days; ++d) {
    std::string number = (d < 10 ? " " : "") + std::to_string(d);
    EXPECT_EQ(t.text(dayRow(s.firstWeekday, d), dayColumn(s.firstWeekday, d), 2), number)
        << "day " << d << " of " << month << "/" << year;
  }
}

TEST(Calendar, EdgeMonthsOfTheRange) {
  struct Case {
    int year, month;
    int firstColumn;  // where day 1 stands
    int lastDay;
  };
  const Case cases[] = {{1899, 1, 23, 31}, {2099, 1, 43, 31}, {1900, 2, 43, 28}, {2000, 2, 33, 29}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.check([&] {
      EXPECT_EQ(t.text(11, c.firstColumn, 2), " 1") << c.month << "/" << c.year;
      expectMonthGrid(t, c.year, c.month);
      const MonthStart s = monthStart(c.year, c.month);
      const int after = s.firstWeekday + c.lastDay;  // the cell after the last day
      EXPECT_EQ(t.text(11 + after / 7, 23 + 5 * (after % 7), 2), "  ")
          << "no day " << c.lastDay + 1;
    });
    t.keys.press(keys::esc);
    showCalendar(t.app, c.year, c.month, " 21");
  }
}

TEST(Calendar, SelectsAnotherMonthAndKeepsTheHighlightedDay) {
  TestPlatform t;
  t.keys.press("s").check([&] {
    // The box is drawn again, empty, and the first question waits at column 43.
    EXPECT_EQ(t.text(8, 33, 13), std::string(13, ' '));
    EXPECT_EQ(t.text(10, 22, 21), "Year (1899 to 2099): ");
    EXPECT_EQ(t.colorsAt(10, 22, 1), "03");
    EXPECT_EQ(t.text(25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
    EXPECT_TRUE(t.screen.cursorVisible());
    EXPECT_EQ(t.screen.col(), 43);
  });
  t.keys.type("2000").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(11, 22, 17), "Month (1 to 12): ");
  });
  t.keys.type("2").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(8, 33, 13), "February 2000");
    expectMonthGrid(t, 2000, 2);
    // 15 February 2000 was a Tuesday.
    EXPECT_EQ(t.colorsAt(13, 33, 2), "31 31");
    EXPECT_FALSE(t.screen.cursorVisible());
  });
  t.keys.press("S").type("1899").press(keys::enter).type("1").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(8, 33, 12), "January 1899");
    // 15 January 1899 was a Sunday.
    EXPECT_EQ(t.colorsAt(13, 23, 2), "31 31");
  });
  t.keys.press(keys::esc);
  showCalendar(t.app, 2026, 12, " 15");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(Calendar, OutOfRangeAndWordlessAnswersAreAskedAgain) {
  TestPlatform t;
  t.keys.press("S");
  // Each refused answer leaves a blank field with the cursor back at its start.
  auto refused = [&](int row, int column) {
    return [&t, row, column] {
      EXPECT_EQ(t.text(row, column, 8), std::string(8, ' '));
      EXPECT_EQ(t.screen.row(), row);
      EXPECT_EQ(t.screen.col(), column);
    };
  };
  for (const char* year : {"2100", "1898", "none", "", "99999999", "2 1 0 0"})
    t.keys.type(year).press(keys::enter).check(refused(10, 43));
  t.keys.type(" 1998.6").press(keys::enter);  // rounds to 1999
  for (const char* month : {"0", "13", "May", "-1", "1 3"})
    t.keys.type(month).press(keys::enter).check(refused(11, 39));
  t.keys.type("12.5")
      .press(keys::enter)  // a half goes to the even neighbour: 12
      .check([&] { EXPECT_EQ(t.text(8, 33, 13), "December 1999"); })
      .press(keys::esc);
  showCalendar(t.app, 2026, 12, " 21");
  EXPECT_TRUE(t.keys.exhausted());
}

// The year and month prompts ignore every blank in the answer, wherever it stands ("1 2"
// is 12), where the across and down prompts end the number at a blank inside it.
TEST(Calendar, BlanksInTheAnswerAreIgnored) {
  struct Case {
    const char* typed;
    int value;
  };
  const Case cases[] = {{"1 2", 12},  {" 2 0 0 0 ", 2000}, {"19 99", 1999}, {"- 5", -5},
                        {"1 . 5", 2}, {"1 e 3", 1000},     {"3 x 4", 3},    {"  ", 0}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.type(c.typed).press(keys::enter);
    EXPECT_EQ(askNumber(t.app, "Number: ", 10, -32768, 32767), c.value) << '"' << c.typed << '"';
    EXPECT_TRUE(t.keys.exhausted());
  }
}

TEST(Calendar, AYearAndMonthTypedWithBlanksAreShown) {
  TestPlatform t;
  t.keys.press("S").type("2 0 0 0").press(keys::enter).type("0 2").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(8, 33, 13), "February 2000");
  });
  t.keys.press(keys::esc);
  showCalendar(t.app, 2026, 12, " 21");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(Calendar, TypedAnswerStaysInsideTheBox) {
  TestPlatform t;
  t.keys.press("S").type("123456789012").check([&] {
    EXPECT_EQ(t.text(10, 43, 8), "12345678");
    EXPECT_EQ(t.text(10, 51, 7), std::string(7, ' '));
  });
  t.keys.press(keys::enter)
      .type("2026")
      .press(keys::enter)
      .type("5")
      .press(keys::enter)
      .check([&] { EXPECT_EQ(t.text(8, 35, 8), "May 2026"); })
      .press(keys::esc);
  showCalendar(t.app, 2026, 12, " 21");
}

TEST(Calendar, OtherKeysAreIgnoredAndEarlyKeysDropped) {
  TestPlatform t;
  t.keys.typeAhead(keys::esc).press({"x", keys::down, keys::f10, "q"}).check([&] {
    EXPECT_EQ(t.text(8, 33, 13), "December 2026");
  });
  t.keys.press(keys::enter);
  showCalendar(t.app, 2026, 12, " 21");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(Calendar, ClearsTheWorkAreaFirst) {
  TestPlatform t;
  t.screen.printAt(3, 5, std::string(70, 'x'), colors::white, colors::blue);
  t.screen.printAt(22, 5, std::string(70, 'x'), colors::white, colors::blue);
  t.screen.printAt(23, 5, "keep", colors::white, colors::blue);
  t.keys.check([&] {
    EXPECT_EQ(t.text(3, 5, 70), std::string(70, ' '));
    EXPECT_EQ(t.colorsAt(3, 5, 1), "07");
    EXPECT_EQ(t.text(22, 5, 70), std::string(70, ' '));
    EXPECT_EQ(t.text(23, 5, 4), "keep");
  });
  t.keys.press(keys::esc);
  showCalendar(t.app, 2026, 12, " 21");
}

}  // namespace
