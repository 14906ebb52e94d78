/*
 * Runs the digits screen and the whole worksheet flow from scripted keys and checks the screens,
 * the settings and the calls to saving and printing. A test queues its keys first, since the
 * tested call returns only when the flow is over. Where a screen in between matters,
 * SnapshotKeyboard keeps a picture for each key wait, so keys.at(n) is the screen at wait n,
 * counted from 0. Recorder takes the place of saving and printing and keeps copies of the settings
 * it was handed.
 */
#include "worksheet/create_worksheet.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/main_menu.h"
#include "support/settings_builder.h"
#include "support/test_platform.h"
#include "worksheet/snapshot_keyboard.h"

using namespace numbrax2;

// Settings in failure messages, in the settings order (beside the type, where the test
// framework looks for it).
namespace numbrax2 {
void PrintTo(const WorksheetSettings& s, std::ostream* os) {
  *os << s.problemType << " " << s.acrossCount << "x" << s.downCount << " digits";
  // Element 0 is unused; 1 to 4 are left top, right top, left bottom and right bottom, the order
  // of the Numbers values below as well.
  for (int k = 1; k <= 4; ++k) *os << " " << s.digits[k];
  *os << " mix " << s.mixCode << " numbers " << s.numbersCode << " ranges";
  for (int k = 1; k <= 4; ++k) *os << " " << s.low[k] << "-" << s.high[k];
  *os << " count " << s.uniqueCount;
}
}  // namespace numbrax2

namespace {

using Numbers = std::array<std::int16_t, 5>;

// The tests compare these texts with the whole of row 25, so the blanks at both ends and between
// the parts count too.
const std::string digitsLegend =
    "   <Esc> - exit                                            <Enter> - continue   ";
const std::string choiceLegend =
    "   <Esc> - exit        <F10> - save format         <Enter> - print worksheets   ";
const std::string varietyChoiceLegend =
    "   <Esc> - reselect mix     <F10> - save format    <Enter> - print worksheets   ";

// The picture rows 5 to 9 from column 32, as plain text.
std::vector<std::string> picture(const Screen& s) {
  std::vector<std::string> rows;
  for (int r = 5; r <= 9; ++r) rows.push_back(screenText(s, r, 32, 9));
  return rows;
}

struct DigitsRun {
  bool chosen = false;
  Numbers digits{};
};

DigitsRun digitsOf(App& app, const std::string& type, const std::string& sign) {
  DigitsRun r;
  r.chosen = chooseDigits(app, type, sign, r.digits);
  return r;
}

// 0x19 and 0x18 are arrow glyphs of the PC character set: the down arrow stands above a top
// number, the up arrow below a bottom one.
const char down = '\x19', up = '\x18';

TEST(DigitsScreen, OneDigitPairsNarrowTheBarsAndAlignTheRightNumbersLeft) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  // The ignored key costs a wait too: at(3) is the wait that receives the "x" and the next one
  // receives the last 1, both asking number 4.
  t.keys.press({"1", "1", "1", "x", "1"});  // "x" is ignored
  const DigitsRun r = digitsOf(app, "Addition", "+");
  ASSERT_TRUE(r.chosen);
  EXPECT_EQ(r.digits, (Numbers{0, 1, 1, 1, 1}));  // the marks 3 are stored as 1

  // Asking number 1: its arrow, every label "dd".
  EXPECT_EQ(picture(keys.at(0)),
            (std::vector<std::string>{std::string("  ") + down + "      ", " dd   dd ", " -- + -- ",
                                      " dd   dd ", "         "}));
  // The picture starts at column 32, so column 34 holds the arrow and column 33 the first d of
  // number 1.
  EXPECT_EQ(screenColors(keys.at(0), 5, 34, 1), "03");
  EXPECT_EQ(screenColors(keys.at(0), 6, 33, 1), "13");
  // Asking number 2 after 1 digit for number 1.
  EXPECT_EQ(picture(keys.at(1))[0], std::string("       ") + down + " ");
  EXPECT_EQ(picture(keys.at(1))[1], "  d   dd ");
  // Asking number 4: the left bar is narrowed as soon as number 3 had 1 digit too.
  EXPECT_EQ(picture(keys.at(3)),
            (std::vector<std::string>{"         ", "  d    d ", "  - + -- ", "  d   dd ",
                                      std::string("       ") + up + " "}));
  // After number 4: the right numbers are shown left-aligned over "- ".
  EXPECT_EQ(picture(t.screen), (std::vector<std::string>{"         ", "  d   d  ", "  - + -  ",
                                                         "  d   d  ", "         "}));
  EXPECT_EQ(t.row(25), digitsLegend);
  EXPECT_EQ(t.text(21, 14, 60), std::string(60, ' '));  // the prompt is cleared
  EXPECT_EQ(screenText(keys.at(0), 21, 14, 54),
            "Select number of digits for indicated number (1 or 2) ");
}

TEST(DigitsScreen, EnterOnTheFirstNumberKeepsTwoDigitsEverywhere) {
  TestPlatform t;
  t.keys.press(keys::enter);
  // 0xF6 is the division sign in the PC character set, one cell wide like the other signs.
  const DigitsRun r = digitsOf(t.app, "Division", "\xf6");
  ASSERT_TRUE(r.chosen);
  EXPECT_EQ(r.digits, (Numbers{0, 2, 2, 2, 2}));
  EXPECT_EQ(picture(t.screen), (std::vector<std::string>{"         ", " dd   dd ", " -- \xf6 -- ",
                                                         " dd   dd ", "         "}));
}

TEST(DigitsScreen, EnterLaterKeepsTheNumbersNotYetAsked) {
  TestPlatform t;
  t.keys.press({"1", "2", "1", keys::enter});
  // Enter comes while number 4 is asked, so number 4 keeps its 2. Numbers 1 and 3 both have 1
  // digit, which narrows the left bar alone.
  const DigitsRun r = digitsOf(t.app, "Subtraction", "-");
  EXPECT_EQ(r.digits, (Numbers{0, 1, 2, 1, 2}));
  // The up arrow of number 4 stands at column 39 of this row while it is asked, and has to be gone
  // afterwards.
  EXPECT_EQ(t.text(9, 33, 7), std::string(7, ' '));
  EXPECT_EQ(t.text(7, 32, 9), "  - - -- ");
}

TEST(DigitsScreen, OneDigitRightNumberAloneIsNotLeftAligned) {
  TestPlatform t;
  t.keys.press({"2", "1", "2", "2"});
  const DigitsRun r = digitsOf(t.app, "Multiplication", "x");
  EXPECT_EQ(r.digits, (Numbers{0, 2, 1, 2, 2}));
  // The single d stays at column 39, over the right end of the bar; it moves to column 38 only
  // when number 4 has 1 digit as well.
  EXPECT_EQ(picture(t.screen)[1], " dd    d ");
  EXPECT_EQ(picture(t.screen)[2], " -- x -- ");
}

TEST(DigitsScreen, ReductionAsksOnlyTheLeftFraction) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  // Two keys are enough because only numbers 1 and 3 are asked. Numbers 2 and 4 keep 2 in the
  // result, though the screen has no label for them.
  t.keys.press({"1", "1"});
  const DigitsRun r = digitsOf(app, "Reduction", "=");
  EXPECT_EQ(r.digits, (Numbers{0, 1, 2, 1, 2}));
  EXPECT_EQ(keys.keysRead(), 2u);
  // At the second wait number 3 is still unanswered: the bar has its full width, and the label dd
  // starts at column 32, one column left of where Addition has it.
  EXPECT_EQ(picture(keys.at(1)),
            (std::vector<std::string>{"         ", "  d      ", " -- =    ", "dd       ",
                                      std::string("  ") + up + "      "}));
  EXPECT_EQ(picture(t.screen)[1], "  d      ");
  EXPECT_EQ(picture(t.screen)[2], "  - =    ");
}

TEST(DigitsScreen, EscLeaves) {
  TestPlatform t;
  // A digit already given does not save the choice: Esc at number 2 makes chooseDigits return
  // false.
  t.keys.press({"1", keys::esc});
  EXPECT_FALSE(digitsOf(t.app, "Addition", "+").chosen);
}

// Fakes for saving and printing that record what they were given.
struct Recorder {
  std::vector<WorksheetSettings> saved, printed;
  std::vector<int> origins;
  std::vector<std::string> colorsAtSave;

  // The lambdas hold the this pointer, so the Recorder has to stay alive and in place for as long
  // as the app can call them.
  void wire(App& app) {
    app.routines.saveFormat = [this](App& a, const WorksheetSettings& s) {
      saved.push_back(s);
      colorsAtSave.push_back(std::to_string(a.screen.foreground()) + "/" +
                             std::to_string(a.screen.background()));
    };
    app.routines.printSetUp = [this](App&, WorksheetSettings& s, PrintOrigin origin) {
      // The copy is taken before low[1] is changed below, so the change can only show up in the
      // copy made by the next call.
      printed.push_back(s);
      origins.push_back(int(origin));
      s.low[1] = 2;  // a rounding made by print set-up stays in the settings
    };
  }
};

TEST(CreateWorksheet, SubtractionJourneySavesAndPrintsTheSettings) {
  TestPlatform t;
  Recorder rec;
  rec.wire(t.app);
  t.keys.press({"1", "1", "1", "1"});  // digits
  // Typed digits move the cursor on by themselves. 1 goes into the left top min, 5 into the left
  // bottom min, and after Tab, Down and Right the 2 goes into the right bottom max.
  t.keys.press({"1", keys::down, "5", keys::tab, keys::down, keys::right, "2"});
  t.keys.press({keys::enter, keys::enter, keys::enter});  // ranges, odd and even, count
  t.keys.type("4\r3\r").press(keys::enter);               // across, down, accept
  // F10 and Enter come back to the choice, so one save and two print runs fit in before Esc
  // leaves.
  t.keys.press({keys::f10, keys::enter, keys::enter, keys::esc});
  createWorksheet(t.app, "Subtraction");

  // The count can be checked by hand over a 3-9, b 5-9, c 1-3 and d 1-2 with a/b at least c/d: 15
  // pairs a/b go with 1/1, 31 with 1/2, 15 with 2/2, 3 with 3/2 and none with 2/1 or 3/1, together
  // 64. Equal fractions count, so an answer of zero is allowed.
  const WorksheetSettings expected = SettingsBuilder("Subtraction", 4, 3)
                                         .ranges({0, 3, 1, 5, 1}, {0, 9, 3, 9, 2})  // narrowed
                                         .count(64);  // counted over the narrowed ranges
  ASSERT_EQ(rec.saved.size(), 1u);
  EXPECT_EQ(rec.saved[0], expected);
  EXPECT_EQ(rec.colorsAtSave[0], "0/7");
  ASSERT_EQ(rec.printed.size(), 2u);
  EXPECT_EQ(rec.printed[0], expected);
  EXPECT_EQ(rec.printed[1].low[1], 2);  // the first print run's change was kept
  EXPECT_EQ(rec.origins, (std::vector<int>{1, 1}));
  EXPECT_EQ(t.row(25), choiceLegend);
}

TEST(CreateWorksheet, EscInTheRangesStartsTheDigitsAgainFromTheDefaults) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  t.keys.press({"1", "1", "1", "1", keys::esc});  // digits, then Esc in the range editor
  t.keys.press(keys::esc);                        // and Esc on the digits screen
  createWorksheet(app, "Addition");
  // Waits 0 to 3 took the digits and wait 4 the Esc in the ranges, so wait 5 is the digits screen
  // shown again. Its 2-digit labels show that the four 1s were dropped.
  const Screen& again = keys.at(5);
  EXPECT_EQ(picture(again)[1], " dd   dd ");
  EXPECT_EQ(screenRow(again, 25), digitsLegend);
  // The range box is gone: only the digits box is there.
  EXPECT_EQ(screenText(again, 6, 23, 5), std::string(5, ' '));
  // 0xB3 is a vertical box line, here the left edge of the digits box at column 28.
  EXPECT_EQ(screenText(again, 9, 23, 6), std::string(5, ' ') + '\xb3');
}

TEST(CreateWorksheet, VarietyChoosesTheMixAndEscReturnsToIt) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  Recorder rec;
  rec.wire(app);
  t.keys.press({keys::enter, keys::enter, keys::enter, keys::enter});  // 2 digits, ranges
  t.keys.type("4\r3\r").press(keys::enter);
  t.keys.press({"2", keys::enter});                                // mix 2; print
  t.keys.press({keys::esc, keys::down, keys::down, keys::enter});  // mix 3
  t.keys.press({keys::f10, keys::esc, keys::esc});                 // save; back to mix; leave
  createWorksheet(app, "Variety");
  ASSERT_EQ(rec.printed.size(), 1u);
  EXPECT_EQ(rec.printed[0].mixCode, 2);
  ASSERT_EQ(rec.saved.size(), 1u);
  EXPECT_EQ(rec.saved[0].mixCode, 3);
  // 101 stands for any count above 100; the exact number is not kept.
  EXPECT_EQ(rec.saved[0].uniqueCount, 101);
  // The mix box and the legend while the choice was waited for.
  const Screen& mix = keys.at(12);
  EXPECT_EQ(screenText(mix, 11, 31, 10), "Select Mix");
  EXPECT_EQ(screenText(mix, 14, 29, 15), "3 A + S + M + D");
  const Screen& choice = keys.at(10);
  EXPECT_EQ(screenRow(choice, 25), varietyChoiceLegend);
}

TEST(CreateWorksheet, OtherTypesNeverShowTheMixBox) {
  TestPlatform t;
  Recorder rec;
  rec.wire(t.app);
  t.keys.press({keys::enter, keys::enter, keys::enter, keys::enter});
  t.keys.type("3\r3\r").press(keys::enter);
  t.keys.press({keys::enter, keys::esc});
  createWorksheet(t.app, "Comparison");
  ASSERT_EQ(rec.printed.size(), 1u);
  EXPECT_EQ(rec.printed[0].mixCode, 0);
  EXPECT_NE(t.text(11, 31, 10), "Select Mix");
  EXPECT_NE(t.text(12, 29, 7), "1 A + S");
}

TEST(CreateWorksheet, WithoutSavingAndPrintingWiredTheKeysReturnAtOnce) {
  TestPlatform t;
  t.app.routines.saveFormat = nullptr;
  t.app.routines.printSetUp = nullptr;
  t.keys.press({keys::enter, keys::enter, keys::enter, keys::enter});
  t.keys.type("3\r3\r").press(keys::enter);
  // Both routines are empty here, so F10 and Enter must lead back to the choice, where the final
  // Esc can still end the flow.
  t.keys.press({keys::f10, keys::enter, keys::esc});
  createWorksheet(t.app, "Reduction");
  EXPECT_EQ(t.row(25), choiceLegend);
}

TEST(CreateWorksheet, UnexpectedFailureInTheRangesIsReportedAndTheFlowEnds) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  Recorder rec;
  rec.wire(app);
  t.keys.press({keys::enter, keys::right, keys::enter});  // the Right key fails
  t.keys.press(keys::esc);                                // acknowledges the report
  // Index 1 is the first key wait of the range editor, after the Enter that accepted the digits.
  // The picture with the same index shows the report already on row 25.
  keys.failAt(1);
  createWorksheet(app, "Addition");
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_NE(screenRow(keys.at(1), 25).find("AN UNANTICIPATED ERROR HAS OCCURRED: # 5"),
            std::string::npos);
  EXPECT_EQ(int(app.abortFlag), 1);
  EXPECT_TRUE(rec.printed.empty());
}

// From the main menu: Worksheets > Create > a type, through every dialog of the flow.
TEST(CreateWorksheetJourney, FromTheMainMenuForVarietyAndSubtraction) {
  TestPlatform t;
  Recorder rec;
  rec.wire(t.app);
  // The menu reaches the flow through this routine, so the real function is put in its place while
  // saving and printing stay with the Recorder.
  t.app.routines.createWorksheet = createWorksheet;
  t.keys.press({keys::enter, keys::enter, "V"});                      // Variety
  t.keys.press({"1", "2", "1", keys::enter});                         // digits 1, 2, 1, 2
  t.keys.press({keys::enter, keys::down, keys::enter, keys::enter});  // ranges, even, count
  t.keys.type("5\r4\r").press(keys::enter);                           // 5 across, 4 down
  t.keys.press({"1", keys::f10, keys::esc, keys::esc});               // mix 1, save, out
  t.keys.press({keys::enter, keys::enter, "S"});                      // Subtraction
  t.keys.press(keys::enter);                                          // 2 digits
  // The left top range starts as 00 - 99. Two Rights pass over both digits of the min, and 5 and 0
  // then replace the max.
  t.keys.press({keys::right, keys::right, "5", "0", keys::enter});    // left top 00-50
  t.keys.press({keys::enter, keys::enter});
  t.keys.type("4\r10\r").press(keys::enter);
  t.keys.press({keys::enter, keys::esc});  // print, out
  t.keys.press(keys::esc).press("y");      // exit the program
  mainMenu(t.app);

  ASSERT_EQ(rec.saved.size(), 1u);
  const WorksheetSettings& v = rec.saved[0];
  EXPECT_EQ(v.problemType, "Variety");
  EXPECT_EQ(v.acrossCount, 5);
  EXPECT_EQ(v.downCount, 4);
  EXPECT_EQ(v.digits, (Numbers{0, 1, 2, 1, 2}));
  EXPECT_EQ(v.mixCode, 1);
  EXPECT_EQ(v.numbersCode, 2);
  EXPECT_EQ(v.low, (Numbers{0, 0, 2, 2, 2}));  // rounded to even values
  // Lows are rounded up and highs down to even values: with 1 digit 0-9 becomes 0-8 and 1-9
  // becomes 2-8, with 2 digits 1-99 becomes 2-98.
  EXPECT_EQ(v.high, (Numbers{0, 8, 98, 8, 98}));
  EXPECT_EQ(v.uniqueCount, 101);

  ASSERT_EQ(rec.printed.size(), 1u);
  const WorksheetSettings& s = rec.printed[0];
  EXPECT_EQ(s.problemType, "Subtraction");
  EXPECT_EQ(s.acrossCount, 4);
  EXPECT_EQ(s.downCount, 10);
  EXPECT_EQ(s.digits, (Numbers{0, 2, 2, 2, 2}));
  EXPECT_EQ(s.mixCode, 0);
  EXPECT_EQ(s.numbersCode, 1);
  EXPECT_EQ(s.low, (Numbers{0, 1, 1, 1, 1}));  // raised from 0: 0/b is below every 1/99
  // Narrowing moves no other bound: even 50/99 is above 1/99, and 50/1 is above 99/99 and 1/1.
  EXPECT_EQ(s.high, (Numbers{0, 50, 99, 99, 99}));
  EXPECT_EQ(s.uniqueCount, 101);
}

}  // namespace
