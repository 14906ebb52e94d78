// The details of a saved format: the box, the picture of one problem, Esc and recall.
#include "formats/format_details.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

// Element 0 of each array is unused. Numbers 1 and 2 are the tops of the left and right fraction,
// 3 and 4 the bottoms: lows of 1, 2, 3, 4 are drawn as 1 and 2 above the bars and 3 and 4 below.
// The digits are stored apart from the ranges and nothing here makes them agree.
WorksheetFormat detailed(const std::string& type, std::array<std::int16_t, 5> digits,
                         std::array<std::int16_t, 5> low, std::array<std::int16_t, 5> high) {
  WorksheetFormat f = format("Shown", type);
  f.settings.digits = digits;
  f.settings.low = low;
  f.settings.high = high;
  return f;
}

// Rows 15 to 17 of the box's inside, columns 4 to 24.
std::vector<std::string> picture(const TestPlatform& t) {
  return {t.text(15, 4, 21), t.text(16, 4, 21), t.text(17, 4, 21)};
}

// A bar has five dashes when both numbers of its fraction have one digit and seven when either has
// two. In the Comparison case the left fraction has digits 2 and 1, so its bar is long, while the
// right one with 1 and 1 gets the short bar. Reduction draws the left fraction only.
TEST(ShowFormatDetails, PictureOfRangesAndBars) {
  struct Case {
    const char* what;
    WorksheetFormat format;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"one-digit columns",
       detailed("Addition", {0, 1, 1, 1, 1}, {0, 1, 2, 3, 4}, {0, 9, 8, 7, 6}),
       {"  1 - 9       2 - 8  ", "  -----   +   -----  ", "  3 - 7       4 - 6  "}},
      {"Reduction, one-digit left column",
       detailed("Reduction", {0, 1, 2, 1, 2}, {0, 1, 10, 2, 10}, {0, 9, 99, 9, 99}),
       {"  1 - 9              ", "  -----   =          ", "  2 - 9              "}},
      {"Comparison, long left and short right bars",
       detailed("Comparison", {0, 2, 1, 1, 1}, {0, 10, 1, 1, 2}, {0, 99, 9, 9, 9}),
       {" 10 - 99      1 - 9  ", " -------  <>  -----  ", " 1 - 9        2 - 9  "}},
      {"Division, long right bar",
       detailed("Division", {0, 1, 1, 1, 2}, {0, 1, 1, 1, 10}, {0, 9, 9, 9, 99}),
       {"  1 - 9      1 - 9   ", "  -----   \xF6  ------- ", "  1 - 9      10 - 99 "}},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    // Another format comes first, so the picture is right only if the current index is used.
    setTable(t.app, {format("first"), c.format});
    t.app.formats.currentFormatIndex = 2;
    t.keys.check([&] {
      EXPECT_EQ(picture(t), c.rows) << c.what;
      // Column 6 is the third character of the picture. It is a digit of the first range in every
      // case, whether the range starts with "1" or "10"; column 8 in the row below always falls on
      // a dash.
      EXPECT_EQ(t.colorsAt(15, 6, 1), "13") << c.what << ": values in blue";
      EXPECT_EQ(t.colorsAt(16, 8, 1), "03") << c.what << ": bars in black";
    });
    t.keys.press(keys::esc);
    showFormatDetails(t.app);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

// Values outside 0 to 99 (an edited or damaged formats file) show as "**": every range
// stays over its bar, inside the box, and Esc clears all of it.
TEST(ShowFormatDetails, ValuesOutsideTheirRangeStayInsideTheBox) {
  TestPlatform t;
  // Each number is judged by itself: -5 and 1000 as lows and 32000 and 100 as highs are replaced,
  // while the 9 beside -5 is still shown. With two digits stored for every number, both bars are
  // the long ones.
  setTable(t.app,
           {detailed("Addition", {0, 2, 2, 2, 2}, {0, -5, 1000, 1, 2}, {0, 9, 32000, 100, 9})});
  t.app.formats.currentFormatIndex = 1;
  t.keys.check([&] {
    EXPECT_EQ(picture(t),
              (std::vector<std::string>{" ** - 9      ** - ** ", " -------  +  ------- ",
                                        " 1 - **      2 - 9   "}));
    // Nothing past the border and the shadow (column 26).
    EXPECT_EQ(t.text(15, 27, 54), std::string(54, ' '));
    EXPECT_EQ(t.text(17, 27, 54), std::string(54, ' '));
  });
  t.keys.press(keys::esc);
  showFormatDetails(t.app);
  for (int row = 9; row <= 23; ++row) EXPECT_EQ(t.row(row), std::string(80, ' ')) << "row " << row;
}

// Ranges that hold no problem, and numbers that no dialog gives (they would not fit the
// page's two-digit places, and ranges as wide as a 16-bit number take too long to draw
// problems from), print nothing: row 25 says why until a key, then the details wait again.
TEST(ShowFormatDetails, RangesWithoutAProblemPrintNothingAndSaySo) {
  const std::string noProblems = " No problems in these ranges - nothing to print ";
  const std::string outside = " Numbers outside 0 to 99 - nothing to print ";
  struct Case {
    const char* what;
    std::string type;
    std::array<std::int16_t, 5> low, high;
    // 1 allows odd and even numbers, 2 only even ones. That is why a range from 3 to 3 is empty
    // with 2, though its low is not above its high.
    std::int16_t numbersCode;
    // Ranges without a problem are reported first, even if their numbers are also out of bounds:
    // the case with -32768 to 32767 has a second number from 5 to 1 and so gets the first message.
    // The second message is for ranges that do hold problems.
    const std::string& message;
  };
  // clang-format off
  const Case cases[] = {
      {"a range whose low is above its high", "Addition", {0, 5, 1, 1, 1}, {0, 3, 9, 9, 9}, 1,
       noProblems},
      {"even numbers only from one odd value", "Addition", {0, 3, 1, 1, 1}, {0, 3, 9, 9, 9}, 2,
       noProblems},
      {"Subtraction whose every answer is negative", "Subtraction", {0, 1, 9, 9, 1},
       {0, 1, 9, 9, 1}, 1, noProblems},
      {"damaged ranges far too wide to count", "Addition", {0, -32768, 5, -32768, -32768},
       {0, 32767, 1, 32767, 32767}, 1, noProblems},
      {"wide damaged Subtraction", "Subtraction", {0, -32768, 1, -32768, 1}, {0, 32767, 1, -1, 1},
       1, outside},
      {"a high of 100", "Addition", {0, 1, 1, 1, 1}, {0, 9, 9, 9, 100}, 1, outside},
      {"a negative low", "Multiplication", {0, -1, 1, 1, 1}, {0, 9, 9, 9, 9}, 1, outside},
      {"Reduction's own numbers", "Reduction", {0, 1, 1, 1, 1}, {0, 9, 1, 120, 1}, 1, outside},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestPlatform t;
    WorksheetFormat f = detailed(c.type, {0, 1, 1, 1, 1}, c.low, c.high);
    f.settings.numbersCode = c.numbersCode;
    f.settings.uniqueCount = 50;  // the stored count is not trusted
    setTable(t.app, {f});
    t.app.formats.currentFormatIndex = 1;
    const std::string before = t.listing();
    // The message starts at column 4 after three blanks. With its 48 characters the first one ends
    // at column 51, and 80 - 51 - 22 = 7 blanks fill the row after the 22 characters of "   any
    // key to continue".
    const int end = 3 + int(c.message.size());  // the message's last column
    t.keys.press(keys::enter).check([&] {
      EXPECT_EQ(t.row(25), "   " + c.message + "   any key to continue" +
                               std::string(std::size_t(80 - end - 22), ' '))
          << c.what;
      // Column 3 is still in the normal colour of the row and the message's own colour begins at
      // 4. The next line checks the same change at the other end.
      EXPECT_EQ(t.colorsAt(25, 3, 3), "71 74 74");
      EXPECT_EQ(t.colorsAt(25, end, 2), "74 71");
      EXPECT_EQ(t.text(21, 37, 10), std::string(10, ' ')) << c.what << ": no pages question";
    });
    // Any key removes the message and brings back the usual row 25 over the unchanged box. Only
    // the Esc after it leaves the details.
    t.keys.press("x").check([&] {
      EXPECT_EQ(t.text(25, 1, 80),
                "   <Esc> - exit" + std::string(36, ' ') + "<Enter> - print worksheets   ");
      EXPECT_EQ(trimmed(t.text(10, 5, 15)), c.type);
    });
    t.keys.press(keys::esc);
    showFormatDetails(t.app);
    EXPECT_TRUE(t.keys.exhausted()) << c.what;
    // Nothing may have reached the printer, and the list of files must be as it was before.
    EXPECT_EQ(t.printer.bytes(), "") << c.what;
    EXPECT_EQ(t.listing(), before) << c.what;
    EXPECT_EQ(t.screen.bytesCut(), 0) << c.what;
  }
}

// Ranges with even one problem go on to printing, however the stored count reads.
TEST(ShowFormatDetails, RangesWithAProblemGoOnToPrinting) {
  struct Case {
    const char* what;
    std::string type;
    std::array<std::int16_t, 5> low, high;
    std::int16_t numbersCode;
  };
  // clang-format off
  const Case cases[] = {
      {"Subtraction with one answer of 0", "Subtraction", {0, 1, 1, 2, 2}, {0, 1, 1, 2, 2}, 1},
      {"Reduction leaves numbers 2 and 4 unused", "Reduction", {0, 2, 5, 4, 5}, {0, 2, 1, 4, 1}, 2},
      {"Reduction's unused numbers may hold anything", "Reduction", {0, 1, -5, 2, 300},
       {0, 9, 999, 9, 1}, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestPlatform t;
    WorksheetFormat f = detailed(c.type, {0, 1, 1, 1, 1}, c.low, c.high);
    f.settings.numbersCode = c.numbersCode;
    // A stored count of 0 must not stop the printing, just as the 50 in the test before must not
    // allow it.
    f.settings.uniqueCount = 0;
    setTable(t.app, {f});
    t.app.formats.currentFormatIndex = 1;
    t.keys.press(keys::enter).check([&] {
      EXPECT_EQ(t.text(21, 37, 34), "Number of pages to print (1 to 5) ") << c.what;
    });
    // Without this the missing keys would count as a mistake in the script. The exception is the
    // expected way out, since the program is still waiting for the number of pages.
    t.keys.endQuietly();  // the run stops at the pages question
    EXPECT_THROW(showFormatDetails(t.app), ScriptEnded) << c.what;
  }
}

TEST(ShowFormatDetails, SettingsLinesAndLegend) {
  struct Case {
    const char* what;
    std::string type;
    int mix, numbers, unique;
    std::string mixRow, numbersRow, uniqueRow;
  };
  // Covers both sides of the limit for the unique count: 100 is shown as a number and 101 as ">
  // 100". Subtraction has no mix, so its row inside the box stays blank.
  const Case cases[] = {
      {"Variety", "Variety", 3, 2, 101, "Mix: A + S + M + D", "Numbers: Even", "Unique: > 100"},
      {"Variety M + D", "Variety", 2, 1, 100, "Mix: M + D", "Numbers: Odd + Even", "Unique: 100 "},
      {"no mix line", "Subtraction", 0, 1, 7, "", "Numbers: Odd + Even", "Unique: 7 "},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    WorksheetFormat f = format("Shown", c.type);
    f.settings.acrossCount = 4;
    f.settings.downCount = 10;
    f.settings.mixCode = std::int16_t(c.mix);
    f.settings.numbersCode = std::int16_t(c.numbers);
    f.settings.uniqueCount = std::int16_t(c.unique);
    setTable(t.app, {f});
    t.app.formats.currentFormatIndex = 1;
    t.keys.check([&] {
      EXPECT_EQ(t.text(9, 3, 23), "\xDA" + std::string(21, '\xC4') + "\xBF");
      EXPECT_EQ(t.text(22, 3, 1), "\xC0");
      EXPECT_EQ(trimmed(t.text(10, 5, 20)), c.type);
      EXPECT_EQ(t.text(12, 5, 16), "Probs horiz:  4 ");
      EXPECT_EQ(t.text(13, 5, 17), "Probs vert:   10 ");
      // The label begins at column 5 and the value 14 characters further on, at column 19, in its
      // own colour.
      EXPECT_EQ(t.colorsAt(12, 5, 1) + " " + t.colorsAt(12, 19, 1), "03 13");
      EXPECT_EQ(t.text(19, 5, 20), padded(c.mixRow, 20)) << c.what;
      EXPECT_EQ(t.text(20, 5, 20), padded(c.numbersRow, 20)) << c.what;
      EXPECT_EQ(t.text(21, 5, 20), padded(c.uniqueRow, 20)) << c.what;
      EXPECT_EQ(t.text(25, 1, 80),
                "   <Esc> - exit" + std::string(36, ' ') + "<Enter> - print worksheets   ");
      EXPECT_FALSE(t.screen.cursorVisible());
    });
    t.keys.press({"x", keys::esc});
    showFormatDetails(t.app);
    EXPECT_TRUE(t.keys.exhausted());
    // Esc erases the box and its shadow.
    for (int row = 9; row <= 23; ++row) EXPECT_EQ(t.text(row, 3, 24), std::string(24, ' '));
    // The colour is checked too, because blanks in the colours of the box would pass the
    // comparison of the text.
    EXPECT_EQ(t.colorsAt(15, 3, 1), "07");
  }
}

TEST(ShowFormatDetails, EnterPrintsAWorksheetFileFromTheStoredSettings) {
  TestPlatform t;
  auto formats = numbered(3);
  // Replaces element 1, which is entry 2, the one made current below. The formats around it
  // differ, so a sheet built from the wrong entry would not match.
  formats[1] = detailed("Addition", {0, 1, 1, 1, 1}, {0, 1, 1, 2, 2}, {0, 9, 9, 9, 9});
  formats[1].settings.acrossCount = 4;
  formats[1].settings.downCount = 5;
  setTable(t.app, formats);
  t.app.formats.currentFormatIndex = 2;
  // The up arrow does nothing in the details, and Enter goes on to printing.
  t.keys.press({keys::up, keys::enter}).check([&] {
    EXPECT_EQ(t.text(21, 37, 34), "Number of pages to print (1 to 5) ")
        << "straight to the pages question";
  });
  t.keys.press({"1", "f", keys::ctrlBackspace}).type("SHEET.TXT").press(keys::enter);
  t.keys.press({"n", "n", "n", keys::enter});
  showFormatDetails(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  const std::string sheet = t.readFile("SHEET.TXT");
  // One page of 4 across and 5 down Addition problems, then its answer sheet.
  int problems = 0;
  // Counts the middle row of each problem by its bars and signs, moving one character on after
  // each hit. The search runs through the whole file, so 20 = 4 * 5 also means that the answer
  // sheet doesn't contain this pattern.
  for (auto at = sheet.find("- + - ="); at != std::string::npos; at = sheet.find("- + - =", at + 1))
    ++problems;
  EXPECT_EQ(problems, 20);
  EXPECT_NE(sheet.find("ANSWER SHEET"), std::string::npos);
  // Printing works from the stored settings without changing them, so there is nothing to save
  // afterwards.
  EXPECT_EQ(tableOf(t.app), formats);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
}

}  // namespace
