/*
 * Tests the editor for the four number ranges, the Numbers box and the problem count that follow
 * it, and the narrowing of subtraction ranges. Most tests queue keys, run the editor until it
 * returns Back or Finished, and then read what is left on the screen and in the results. The top
 * numbers are on row 6 and the bottom ones on row 8, with the left fraction from column 26 and the
 * right one from column 40. The editing cursor is recognised by its colours alone.
 */
#include "worksheet/number_ranges.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/test_platform.h"
#include "worksheet/problem_sign.h"
#include "worksheet/snapshot_keyboard.h"

using namespace numbrax2;

namespace {

using Numbers = std::array<std::int16_t, 5>;

// Digits per number in the order left top, right top, left bottom, right bottom; element 0 is
// unused.
const Numbers oneDigit{0, 1, 1, 1, 1};
const Numbers twoDigits{0, 2, 2, 2, 2};

// These are compared with the full row 25, blanks included. The refusals and the no-problems text
// share that row with the normal legends, so only one of them can be seen at a time.
const std::string editLegend =
    "   <Esc> - reselect number of digits                       <Enter> - finished   ";
const std::string zeroMessage =
    "            Zero cannot be used for the min number (please reselect)            ";
const std::string minAboveMax =
    "                The min is greater than the max (please reselect)               ";
const std::string negativeMessage =
    "   These ranges will result in all zero or negative answers (please reselect)   ";
const std::string countLegend =
    "   <Esc> - reselect ranges                                 <Enter> - continue   ";
const std::string noProblems =
    "   <Esc> - reselect             No unique problems - please select new ranges   ";

// The values start as Back and zeros, so a result that the editor did not fill in stays
// recognisable.
struct RangesRun {
  RangesOutcome outcome = RangesOutcome::Back;
  Numbers low{}, high{};
  std::int16_t numbersCode = 0, uniqueCount = 0;
};

// Runs on the platform's own app, so the script must already hold every key up to the one that
// ends the editor.
RangesRun editRanges(TestPlatform& t, const std::string& type, const Numbers& digits) {
  RangesRun r;
  r.outcome = editNumberRanges(t.app, type, problemSign(type), digits, r.low, r.high, r.numbersCode,
                               r.uniqueCount);
  return r;
}

// The colours of the cell under the editing cursor.
const std::string cursorColors = "74";

TEST(NumberRanges, OneDigitRangesStartAtZeroToNineAndOneToNine) {
  TestPlatform t;
  t.keys.press(keys::esc);
  EXPECT_EQ(editRanges(t, "Addition", oneDigit).outcome, RangesOutcome::Back);
  EXPECT_EQ(t.text(4, 29, 15), "(Number ranges)");
  EXPECT_EQ(t.text(5, 26, 21), "min max       min max");
  // Only the left top number may start at 0: the bottom numbers are denominators, and the editor
  // refuses 0 for the right top min as well.
  EXPECT_EQ(t.text(6, 26, 19), "0 - 9         1 - 9");
  EXPECT_EQ(t.text(7, 26, 19), "-----    +    -----");
  EXPECT_EQ(t.text(8, 26, 19), "1 - 9         1 - 9");
  EXPECT_EQ(t.text(9, 25, 16), "Unique problems:");
  // The colours come as two characters per cell with a blank between cells: the cursor is on the
  // 0, and the cell after it has the normal colours.
  EXPECT_EQ(t.colorsAt(6, 26, 2), cursorColors + " 03");
  // The four codes are the left, down, up and right arrows of the PC character set.
  EXPECT_EQ(t.text(20, 28, 20), "<\x1b\x19\x18\x1a> - move cursor");
  EXPECT_EQ(t.text(22, 28, 25), "<Tab>  - switch fractions");
  EXPECT_EQ(t.row(25), editLegend);
  // The screen's own cursor stays hidden, since the coloured cell takes its place.
  EXPECT_FALSE(t.screen.cursorVisible());
}

TEST(NumberRanges, TwoDigitRangesKeepTheirLeadingZeros) {
  TestPlatform t;
  t.keys.press(keys::esc);
  editRanges(t, "Division", twoDigits);
  EXPECT_EQ(t.text(6, 26, 21), "00 - 99       01 - 99");
  EXPECT_EQ(t.text(7, 26, 21), "-------   \xf6   -------");
  EXPECT_EQ(t.text(8, 26, 21), "01 - 99       01 - 99");
}

TEST(NumberRanges, MixedDigitsWidenOnlyTheirOwnFractionsBar) {
  TestPlatform t;
  t.keys.press(keys::esc);
  // Only the left bottom number has 2 digits. It widens the left bar from 5 to 7 characters, while
  // the 1-digit range above it keeps its 5.
  editRanges(t, "Multiplication", Numbers{0, 1, 1, 2, 1});
  EXPECT_EQ(t.text(6, 26, 19), "0 - 9         1 - 9");
  EXPECT_EQ(t.text(7, 26, 19), "-------   x   -----");
  EXPECT_EQ(t.text(8, 26, 21), "01 - 99       1 - 9  ");
}

TEST(NumberRanges, ReductionShowsOnlyTheLeftFraction) {
  TestPlatform t;
  t.keys.press(keys::esc);
  editRanges(t, "Reduction", twoDigits);
  EXPECT_EQ(t.text(5, 26, 21), "min max              ");
  EXPECT_EQ(t.text(6, 26, 21), "00 - 99              ");
  EXPECT_EQ(t.text(7, 26, 21), "-------   =          ");
  // There is no second fraction to switch to, so the line about Tab is left blank.
  EXPECT_EQ(t.text(22, 28, 25), std::string(25, ' '));
}

TEST(NumberRanges, ZeroForTheRightTopMinIsRefusedUntilReplaced) {
  TestPlatform t;
  t.keys.press({keys::tab, "0", keys::enter, keys::tab, keys::esc});
  editRanges(t, "Addition", oneDigit);
  EXPECT_EQ(t.row(25), zeroMessage);
  EXPECT_EQ(t.colorsAt(25, 1, 1), "74");
  // The cursor stayed on the zero, and neither Enter nor Tab moved on.
  EXPECT_EQ(t.text(6, 40, 1), "0");
  EXPECT_EQ(t.colorsAt(6, 40, 1), cursorColors);
  EXPECT_EQ(t.text(13, 30, 12), std::string(12, ' '));  // no Numbers box
}

TEST(NumberRanges, ReplacingTheZeroBringsTheLegendBackAndEnterFinishes) {
  TestPlatform t;
  // The refused cursor has not moved, so the 2 lands on the zero itself.
  t.keys.press({keys::tab, "0", keys::enter, "2"});
  t.keys.press({keys::enter, keys::enter, keys::enter});  // finish, odd and even, accept
  const RangesRun r = editRanges(t, "Addition", oneDigit);
  EXPECT_EQ(r.outcome, RangesOutcome::Finished);
  EXPECT_EQ(r.low, (Numbers{0, 0, 2, 1, 1}));
  EXPECT_EQ(r.high, (Numbers{0, 9, 9, 9, 9}));
  EXPECT_EQ(r.numbersCode, 1);
  EXPECT_EQ(r.uniqueCount, 101);
}

TEST(NumberRanges, ZeroForTheLeftTopMinIsAllowed) {
  TestPlatform t;
  t.keys.press({"0", keys::esc});
  // 0 over any denominator is a usable left fraction, so no message appears.
  editRanges(t, "Addition", oneDigit);
  EXPECT_EQ(t.row(25), editLegend);
  EXPECT_EQ(t.colorsAt(6, 30, 1), cursorColors);  // moved on to the high
}

TEST(NumberRanges, MinAboveMaxIsReportedUntilTheMaxIsRaised) {
  TestPlatform t;
  // Left bottom: 5 as the low, then 3 over the high (the cursor wraps back to the low).
  t.keys.press({keys::down, "5", "3", keys::enter, keys::esc});
  editRanges(t, "Addition", oneDigit);
  EXPECT_EQ(t.text(8, 26, 5), "5 - 3");
  EXPECT_EQ(t.row(25), minAboveMax);
  EXPECT_EQ(t.colorsAt(8, 26, 1), cursorColors);
  EXPECT_EQ(t.text(13, 30, 12), std::string(12, ' '));  // Enter was refused

  TestPlatform u;
  // After 5 and 3 the cursor is back on the min; Right takes it to the max, where 6 replaces the 3
  // and makes the range valid.
  u.keys.press({keys::down, "5", "3", keys::right, "6", keys::esc});
  editRanges(u, "Addition", oneDigit);
  EXPECT_EQ(u.text(8, 26, 5), "5 - 6");
  EXPECT_EQ(u.row(25), editLegend);
}

struct MoveCase {
  const char* name;
  std::vector<std::string> moves;
  int row, col;  // where the cursor ends
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoves, EndOnTheExpectedCharacter) {
  TestPlatform t;
  // Typed digits count as moves: 1, 2 and 3 fill columns 26, 27 and 31 and leave the cursor on 32.
  for (const auto& k : GetParam().moves) t.keys.press(k);
  t.keys.press(keys::esc);
  editRanges(t, "Addition", twoDigits);
  // The search covers every column of both number rows, so a cursor cell left behind by an earlier
  // move would raise the count above 1.
  int found = 0;
  for (int r : {6, 8})
    for (int c = 26; c <= 46; ++c)
      if (t.colorsAt(r, c, 1) == cursorColors) {
        ++found;
        EXPECT_EQ(r, GetParam().row);
        EXPECT_EQ(c, GetParam().col);
      }
  EXPECT_EQ(found, 1);
}

// Two-digit ranges: low at columns 26-27, high at 31-32 (right fraction 40-41 and 45-46).
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMoves,
    testing::Values(
        MoveCase{"StartsOnLeftTopLow", {}, 6, 26},
        MoveCase{"RightCrossesIntoTheHigh", {keys::right, keys::right}, 6, 31},
        MoveCase{"RightFromTheLastHighWrapsToTheLow",
                 {keys::right, keys::right, keys::right, keys::right},
                 6,
                 26},
        MoveCase{"LeftFromTheFirstLowWrapsToTheLastHigh", {keys::left}, 6, 32},
        MoveCase{
            "LeftFromTheFirstHighGoesToTheLastLow", {keys::right, keys::right, keys::left}, 6, 27},
        MoveCase{
            "DownGoesToTheBottomLow", {keys::right, keys::right, keys::right, keys::down}, 8, 26},
        MoveCase{"UpFromTheBottomGoesToTheTopLow", {keys::down, keys::right, keys::up}, 6, 26},
        MoveCase{"TabGoesToTheOtherFractionsTopLow", {keys::down, keys::right, keys::tab}, 6, 40},
        MoveCase{"TabTwiceComesBack", {keys::tab, keys::down, keys::tab}, 6, 26},
        MoveCase{"DigitMovesRight", {"1", "2", "3"}, 6, 32}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(NumberRanges, SubtractionWithOnlyNegativeAnswersRefusesEnter) {
  TestPlatform t;
  // Left top 1-2, left bottom 9-9, right top 5-9, right bottom 1-1.
  t.keys.press({"1", "2", keys::down, "9", keys::tab, "5", keys::down, "1", "1", keys::enter});
  // The largest left fraction is 2/9 and the smallest right one 5/1, so no answer can reach zero.
  // Enter is refused, and this Esc is still needed to end the run.
  t.keys.press(keys::esc);
  EXPECT_EQ(editRanges(t, "Subtraction", oneDigit).outcome, RangesOutcome::Back);
  EXPECT_EQ(t.text(6, 26, 19), "1 - 2         5 - 9");
  EXPECT_EQ(t.text(8, 26, 19), "9 - 9         1 - 1");
  EXPECT_EQ(t.row(25), negativeMessage);
  EXPECT_EQ(t.colorsAt(25, 1, 1), "74");
  EXPECT_EQ(t.text(13, 30, 12), std::string(12, ' '));
}

TEST(NumberRanges, SubtractionRangesAreNarrowedButTheScreenKeepsTheTypedTexts) {
  TestPlatform t;
  // Left top 1-9, left bottom 5-9, right top 1-9, right bottom 1-2.
  t.keys.press({"1", keys::down, "5", keys::tab, keys::down, keys::right, "2", keys::enter});
  t.keys.press({keys::enter, keys::enter});
  const RangesRun r = editRanges(t, "Subtraction", oneDigit);
  ASSERT_EQ(r.outcome, RangesOutcome::Finished);
  // The left top min rises to 3, because a/5 must reach 1/2 and 2/5 does not. The right top max
  // falls to 3, because c/2 must not pass 9/5 and 4/2 does.
  EXPECT_EQ(r.low, (Numbers{0, 3, 1, 5, 1}));
  EXPECT_EQ(r.high, (Numbers{0, 9, 3, 9, 2}));
  EXPECT_EQ(t.text(6, 26, 19), "1 - 9         1 - 9");
  EXPECT_EQ(t.text(8, 26, 19), "5 - 9         1 - 2");
}

struct NarrowCase {
  const char* name;
  // The ranges as typed, then the same ranges as they must come out.
  Numbers low, high, narrowedLow, narrowedHigh;
};

void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }

class Narrowing : public testing::TestWithParam<NarrowCase> {};

// In these cases a change can touch only the left top min, the right top max, the left bottom max
// and the right bottom min. The limits come from the four opposite bounds, which stay as they are,
// so no narrowed value feeds another. The closest case is 98/99 against 97/98: multiplied out, 98
// x 98 = 9604 is just above 97 x 99 = 9603.
TEST_P(Narrowing, MovesEachBoundFromTheOriginalValues) {
  Numbers low = GetParam().low, high = GetParam().high;
  narrowSubtractionRanges(low, high);
  EXPECT_EQ(low, GetParam().narrowedLow);
  EXPECT_EQ(high, GetParam().narrowedHigh);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Narrowing,
    testing::Values(
        NarrowCase{"Example", {0, 1, 1, 5, 1}, {0, 9, 9, 9, 2}, {0, 3, 1, 5, 1}, {0, 9, 3, 9, 2}},
        NarrowCase{"NothingToNarrow", {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9}, {0, 1, 1, 1, 1},
                   {0, 9, 9, 9, 9}},
        // 9/b >= 5/1 only for b = 1: the left bottom high drops to 1; the right bottom low
        // must give 9/1 >= 5/d, so d = 1 stays; low 1 needs a/1 >= 5/1: a = 5.
        NarrowCase{"LowersTheLeftBottomHigh", {0, 1, 5, 1, 1}, {0, 9, 9, 9, 1}, {0, 5, 5, 1, 1},
                   {0, 9, 9, 1, 1}},
        // 2/1 >= 4/d from d = 2 on: the right bottom low rises to 2.
        NarrowCase{"RaisesTheRightBottomLow", {0, 1, 4, 1, 1}, {0, 2, 9, 1, 9}, {0, 1, 4, 1, 2},
                   {0, 2, 9, 1, 9}},
        // Two-digit values compare exactly: 98/99 >= 97/98 but not 98/99 >= 98/98.
        NarrowCase{"ExactComparison", {0, 98, 97, 99, 98}, {0, 98, 98, 99, 98},
                   {0, 98, 97, 99, 98}, {0, 98, 97, 99, 98}}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

TEST(NumberRanges, NumbersBoxComesBackUntilOneIsChosen) {
  TestPlatform t;
  // The first Enter ends the ranges. In the Numbers box Esc, Left and Right choose nothing, Down
  // moves to the even numbers and Enter takes them.
  t.keys.press({keys::enter, keys::esc, keys::left, keys::right, keys::down, keys::enter});
  t.keys.press(keys::enter);
  const RangesRun r = editRanges(t, "Reduction", oneDigit);
  EXPECT_EQ(r.outcome, RangesOutcome::Finished);
  EXPECT_EQ(r.numbersCode, 2);
  // Even only: the Reduction ranges 0-9 and 1-9 become 0-8 and 2-8.
  EXPECT_EQ(r.low[1], 0);
  EXPECT_EQ(r.high[1], 8);
  EXPECT_EQ(r.low[3], 2);
  // 0, 2, 4, 6 and 8 over 2, 4, 6 and 8 give 5 x 4 = 20 pairs. Equal values such as 2/4 and 4/8
  // are counted separately.
  EXPECT_EQ(r.uniqueCount, 20);
  EXPECT_EQ(t.text(12, 28, 16).substr(4, 7), "Numbers");
}

TEST(NumberRanges, ReductionTabFinishesLikeEnter) {
  TestPlatform t;
  // Tab has no other fraction to go to here, so it takes the place of the first Enter; the other
  // two answer the Numbers box and the count.
  t.keys.press({keys::tab, keys::enter, keys::enter});
  const RangesRun r = editRanges(t, "Reduction", oneDigit);
  EXPECT_EQ(r.outcome, RangesOutcome::Finished);
  EXPECT_EQ(r.uniqueCount, 90);  // 0-9 over 1-9
  // The right fraction is not shown for Reduction, yet its lows still come back with their
  // starting value 1.
  EXPECT_EQ(r.low, (Numbers{0, 0, 1, 1, 1}));
}

TEST(NumberRanges, CountAboveOneHundredIsShownAsMoreThanOneHundred) {
  TestPlatform t;
  // The untouched ranges allow 10 x 9 x 9 x 9 = 7290 combinations, far above what is shown as a
  // number.
  t.keys.press({keys::enter, keys::enter, keys::enter});
  editRanges(t, "Addition", oneDigit);
  EXPECT_EQ(t.text(9, 41, 7), " > 100 ");
  EXPECT_EQ(t.colorsAt(9, 42, 1), "03");
  EXPECT_EQ(t.row(25), countLegend);
}

TEST(NumberRanges, SmallCountIsShownInThePrintedForm) {
  TestPlatform t;
  // Left top 0-0, left bottom 1-2: 1 x 2 pairs for Reduction.
  t.keys.press({keys::right, "0", keys::down, keys::right, "2", keys::enter, keys::enter});
  t.keys.press(keys::enter);
  const RangesRun r = editRanges(t, "Reduction", oneDigit);
  // 0/1 and 0/2 are two problems, although both have the value 0.
  EXPECT_EQ(r.uniqueCount, 2);
  // One blank comes before the number, and the rest of the 7 columns is blank, the same width as "
  // > 100 ".
  EXPECT_EQ(t.text(9, 41, 7), " 2     ");
}

TEST(NumberRanges, NoProblemsOffersOnlyEscBackToTheRanges) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  // Left top 3-3 with even numbers only has no value.
  t.keys.press({"3", "3", keys::enter, keys::down, keys::enter});
  t.keys.press({keys::enter, keys::esc});  // Enter is ignored; Esc edits again
  t.keys.press(keys::esc);                 // and Esc there goes back
  // The editor is called directly because editRanges would use the platform's own app, whose
  // keyboard takes no snapshots.
  RangesRun r;
  r.outcome = editNumberRanges(app, "Reduction", "=", oneDigit, r.low, r.high, r.numbersCode,
                               r.uniqueCount);
  EXPECT_EQ(r.outcome, RangesOutcome::Back);
  // The count of 0 still reaches the caller, although the outcome is Back: rounding 3-3 to even
  // values gives a low of 4 above a high of 2.
  EXPECT_EQ(r.uniqueCount, 0);
  // Waits 0 to 2 are the range keys, 3 and 4 the Numbers box and 5 the ignored Enter.
  const Screen& waiting = keys.at(6);  // the Esc after the ignored Enter
  EXPECT_EQ(screenRow(waiting, 25), noProblems);
  EXPECT_EQ(screenColors(waiting, 25, 1, 1), "74");
  EXPECT_EQ(screenText(waiting, 9, 41, 7), " 0     ");
  // Editing again erased the count and the Numbers box.
  EXPECT_EQ(t.text(9, 41, 7), std::string(7, ' '));
  EXPECT_EQ(t.text(13, 28, 16), std::string(16, ' '));
  EXPECT_EQ(t.row(25), editLegend);
}

TEST(NumberRanges, EscAtTheCountReturnsToTheFractionTheCursorWasIn) {
  TestPlatform t;
  t.keys.press({keys::tab, keys::down, keys::enter, keys::enter, keys::esc, keys::esc});
  editRanges(t, "Addition", oneDigit);
  // Only the fraction is remembered, not the row: the cursor was on the right bottom number and
  // comes back on the right top min.
  EXPECT_EQ(t.colorsAt(6, 40, 1), cursorColors);
  EXPECT_EQ(t.row(25), editLegend);
}

}  // namespace
