/*
 * Checks the lines of an answer sheet's body and the decimal form of a single answer. Slots get
 * their answers from computedSlot and go into a SlotGrid; answerSheetBody turns one page of that
 * grid and a PageForm into lines, which are compared by position. A full sheet spends four lines
 * on a row of problems (fraction, mixed number, decimal, separator), while comparison sheets, and
 * addition sheets with asShown set, spend one. The last test calls decimalAnswer directly.
 */
#include <gtest/gtest.h>

#include "printing/engine_fixtures.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

// Five blanks put the rule at column 6, where the first answer starts; the dashes carry it to
// column 73.
const std::string separator = "     " + std::string(68, '-');

// An empty `mixed` means that the mixed-number line must be empty, as for 5/6 or 0. A whole answer
// still has one: 1/1 gives "1".
struct FullAnswerCase {
  Slot slot;
  std::string fraction, mixed, decimal;
};

TEST(AnswerSheetBody, WritesFractionMixedNumberAndDecimalOfEachAnswer) {
  for (const FullAnswerCase& c : {
           FullAnswerCase{computedSlot(1, 2, 1, 3, "Addition"), "5/6", "", "0.8333"},
           FullAnswerCase{computedSlot(3, 4, 3, 4, "Addition"), "3/2", "1 1/2", "1.5000"},
           FullAnswerCase{computedSlot(1, 2, 1, 2, "Addition"), "1/1", "1", "1.0000"},
           FullAnswerCase{computedSlot(2, 5, 2, 5, "Subtraction"), "0", "", "0.0000"},
           FullAnswerCase{computedSlot(99, 98, 97, 96, "Addition"), "9505/4704", "2 97/4704",
                          "2.0206"},
           FullAnswerCase{computedSlot(9, 1, 9, 1, "Multiplication"), "81/1", "81", "81.0000"},
           FullAnswerCase{computedSlot(99, 1, 1, 99, "Division"), "9801/1", "9801", "9801.0000"},
           FullAnswerCase{computedSlot(6, 8, 6, 6, "Reduction"), "3/4", "", "0.7500"},
       }) {
    const auto lines = answerSheetBody(gridOf(c.slot), 1, formFor("Addition"));
    // Guards the four indexes below. A failure here ends the whole test, so later cases are not
    // tried.
    ASSERT_GE(lines.size(), 4u);
    // Builds the expected line for three across, with the same answer at columns 6, 30 and 54. For
    // "5/6" the padding is 5 blanks, then 29 - 8 = 21, then 53 - 32 = 21. The subtraction is
    // unsigned, so a text may be at most 24 characters long.
    auto row = [](const std::string& text) {
      if (text.empty()) return std::string();
      std::string line;
      for (int start : {6, 30, 54})
        line += std::string(std::size_t(start - 1) - line.size(), ' ') + text;
      return line;
    };
    EXPECT_EQ(lines[0], row(c.fraction)) << c.fraction;
    EXPECT_EQ(lines[1], row(c.mixed)) << c.fraction;
    EXPECT_EQ(lines[2], row(c.decimal)) << c.fraction;
    EXPECT_EQ(lines[3], separator) << c.fraction;
  }
}

TEST(AnswerSheetBody, SkipsTheColumnOfAnAnswerWithoutMixedForm) {
  SlotGrid grid;
  const Slot proper = computedSlot(1, 2, 1, 3, "Addition"),
             improper = computedSlot(3, 4, 3, 4, "Addition");
  grid.at(1, 1, 1) = proper;
  grid.at(2, 1, 1) = improper;
  grid.at(3, 1, 1) = proper;
  grid.at(1, 2, 1) = improper;
  grid.at(2, 2, 1) = proper;
  grid.at(3, 2, 1) = improper;
  const auto lines = answerSheetBody(grid, 1, formFor("Addition"));
  // Only the middle place of row 1 is improper, so its text must stay at column 30 and not slide
  // left to column 6.
  EXPECT_EQ(lines[1], std::string(29, ' ') + "1 1/2");
  // Row 2 starts at index 4, which makes 5 its mixed-number line. The first text ends at column
  // 10, and 43 blanks lead to column 54.
  EXPECT_EQ(lines[5], "     1 1/2" + std::string(43, ' ') + "1 1/2");
  EXPECT_EQ(lines[4], "     3/2                     5/6                     3/2");
}

TEST(AnswerSheetBody, WritesComparisonSignsOneLinePerRow) {
  SlotGrid grid;
  const Slot row[] = {
      computedSlot(1, 3, 1, 2, "Comparison"), computedSlot(3, 4, 2, 3, "Comparison"),
      computedSlot(2, 4, 1, 2, "Comparison"), computedSlot(1, 9, 1, 8, "Comparison")};
  // Only page 3 is filled, so the signs appear only if the body reads the page it is asked for.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) grid.at(c, r, 3) = row[c - 1];
  const auto lines = answerSheetBody(grid, 3, formFor("Comparison", 4, 3));
  // No separators and no filling lines here, unlike a full sheet.
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& line : lines)
    EXPECT_EQ(line, "     <                 >                 =                 <");
}

TEST(AnswerSheetBody, WritesTheMissingNumeratorsWhenPrintedAsShown) {
  PageForm form = formFor("Addition", 5, 10);
  form.asShown = true;
  SlotGrid grid = gridOf(computedSlot(2, 3, 1, 6, "Addition"));
  // The last place hides a two-digit numerator, the 12 of 12/45, so it can be told from the 1s
  // around it.
  grid.at(5, 10, 1) = computedSlot(2, 30, 12, 45, "Addition");
  const auto lines = answerSheetBody(grid, 1, form);
  // Ten rows and eight empty lines; with the four header lines that makes 22.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "      1             1             1             1             1 ");
  EXPECT_EQ(lines[9], "      1             1             1             1             12 ");
  for (int i = 10; i < 18; ++i) EXPECT_EQ(lines[i], "");
}

// With the four header lines, full sheets take 22, 33 or 66 lines, so three, two or one of
// them fill a worksheet page; one-line-per-row sheets take 4 + rows, 22 for 9 and 10 rows.
TEST(AnswerSheetBody, FillsTheTabledNumberOfLinesForEveryDownCount) {
  // Indexed by the rows down, so entries 0 to 2 are only fillers. Five rows need 5 * 4 + 4 = 24
  // lines, too many for 22, so the sheet takes 33.
  const int fullSheet[] = {0, 0, 0, 22, 22, 33, 33, 66, 66, 66, 66};
  const int shownSheet[] = {0, 0, 0, 7, 8, 9, 10, 11, 12, 22, 22};
  const SlotGrid grid = gridOf(computedSlot(3, 4, 1, 5, "Addition"));
  const SlotGrid comparisons = gridOf(computedSlot(3, 4, 1, 5, "Comparison"));
  for (int across = 3; across <= 5; ++across)
    for (int down = 3; down <= 10; ++down) {
      EXPECT_EQ(4 + answerSheetBody(grid, 1, formFor("Addition", across, down)).size(),
                std::size_t(fullSheet[down]))
          << across << " x " << down;
      PageForm shown = formFor("Addition", across, down);
      shown.asShown = true;
      EXPECT_EQ(4 + answerSheetBody(grid, 1, shown).size(), std::size_t(shownSheet[down]));
      EXPECT_EQ(4 + answerSheetBody(comparisons, 1, formFor("Comparison", across, down)).size(),
                std::size_t(shownSheet[down]));
      const auto lines = answerSheetBody(grid, 1, formFor("Addition", across, down));
      // The last row has its separator too.
      for (int row = 0; row < down; ++row) EXPECT_EQ(lines[std::size_t(row * 4 + 3)], separator);
      // The rest of the sheet is empty lines: 29 - 20 = 9 of them for five rows.
      for (std::size_t i = std::size_t(down * 4); i < lines.size(); ++i) EXPECT_EQ(lines[i], "");
    }
}

TEST(AnswerSheetBody, GivesReductionFullAnswersEvenIfAskedForTheShownForm) {
  PageForm form = formFor("Reduction");
  form.asShown = true;
  const auto lines = answerSheetBody(gridOf(computedSlot(6, 8, 6, 6, "Reduction")), 1, form);
  // A sheet of one line per row would be shorter for this form; 18 is the full sheet's 22 lines
  // less the header.
  EXPECT_EQ(lines.size(), 18u);
  EXPECT_EQ(columns(lines[0], 6, 4), "3/4 ");
}

struct DecimalCase {
  int top, bottom;
  const char* text;
};

// The cut to seven digits comes first and can show in the result: 9506/3 becomes 3168.667 and then
// 3168.6670, not 3168.6667. The case 1/32 = 0.03125 tells rounding away from zero from rounding to
// even, which would give 0.0312.
TEST(DecimalAnswer, RoundsTheSingleCutToSevenDigitsToFourDecimals) {
  for (const DecimalCase& c :
       {DecimalCase{9506, 3, "3168.6670"}, DecimalCase{1, 3, "0.3333"}, DecimalCase{2, 3, "0.6667"},
        DecimalCase{7, 2, "3.5000"}, DecimalCase{1, 1, "1.0000"}, DecimalCase{0, 12, "0.0000"},
        DecimalCase{1, 9801, "0.0001"}, DecimalCase{9800, 9801, "0.9999"},
        DecimalCase{19602, 1, "19602.0000"}, DecimalCase{9505, 4704, "2.0206"},
        DecimalCase{1, 16, "0.0625"},
        // exactly halfway: rounded away from zero
        DecimalCase{1, 32, "0.0313"}, DecimalCase{3, 32, "0.0938"},
        DecimalCase{-1, 3, "-0.3333"}}) {
    EXPECT_EQ(decimalAnswer(std::int16_t(c.top), std::int16_t(c.bottom)), c.text)
        << c.top << "/" << c.bottom;
  }
}

}  // namespace
