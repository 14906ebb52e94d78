/*
 * Checks where pageBody puts the problems of a worksheet page. The parameterized test compares the
 * three text lines of one problem (numerators, bars and signs, denominators) column by column for
 * different operations and forms. The tests after it fix the frame around such pieces: the gaps
 * between rows, the starting columns for three, four and five across, the order of the places, and
 * what happens when a piece is wider than its column. Lines are indexed from 0, while columns
 * count from 1.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "printing/engine_fixtures.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

struct PieceCase {
  const char* name;
  std::string type;
  // Needs its computed answer, because the missing-numerator form prints it: 2/3 + 1/6 appears as
  // 2/3 + ?/6 = 5/6, with the place of the 1 left blank.
  Slot slot;
  // The mixed flags change only fractions that have both a whole part and a remainder: 7/2 becomes
  // 3 1/2, but 6/3 and 4/4 stay plain with both flags set. A comparison keeps its usual form even
  // when asShown is set.
  bool asShown, leftMixed, rightMixed;
  char bar;
  // Columns 1 to 23 of the three text lines (the first problem of a row, three across).
  std::string line1, line2, line3;
};

// Adds no set-up of its own; it only hands each PieceCase to the test body through GetParam.
class ProblemPieces : public testing::TestWithParam<PieceCase> {};

TEST_P(ProblemPieces, StandAtTheirExactColumns) {
  const PieceCase& c = GetParam();
  PageForm form = formFor(c.type);
  form.asShown = c.asShown;
  form.leftMixed = c.leftMixed;
  form.rightMixed = c.rightMixed;
  form.barChar = c.bar;
  // The same slot stands in every place, so looking at the first problem of the first row is
  // enough.
  const auto lines = pageBody(gridOf(c.slot), 1, form);
  // Also shows that no problem was pushed onto a line of its own, which would make the body
  // longer.
  ASSERT_EQ(lines.size(), 61u);
  // Both sides are padded with blanks to 24 columns, so a differing number of trailing blanks goes
  // unnoticed here. The next problem starts at column 30, outside the compared part.
  EXPECT_EQ(columns(lines[0], 1, 24), columns(c.line1, 1, 24)) << c.name;
  EXPECT_EQ(columns(lines[1], 1, 24), columns(c.line2, 1, 24)) << c.name;
  EXPECT_EQ(columns(lines[2], 1, 24), columns(c.line3, 1, 24)) << c.name;
}

const char solid = cp437::solidBar;
// Lets the expected lines be written with '#' where the solid bar character belongs. It replaces
// every '#', so a text passed through it cannot expect a real one.
std::string solidLine(std::string text) {
  for (char& ch : text)
    if (ch == '#') ch = solid;
  return text;
}

//                 column:  1234567890123456789
INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemPieces,
    testing::Values(
        PieceCase{"3/4 + 1/5", "Addition", computedSlot(3, 4, 1, 5, "Addition"), false, false,
                  false, '-', "       3   1 ", "       - + - =", "       4   5 "},
        PieceCase{"3/12 - 1/5", "Subtraction", computedSlot(3, 12, 1, 5, "Subtraction"), false,
                  false, false, '-', "        3   1 ", "       -- - - =", "       12   5 "},
        PieceCase{"12/7 x 10/13, two digits above and below", "Multiplication",
                  computedSlot(12, 7, 10, 13, "Multiplication"), false, false, false, '-',
                  "       12   10 ", "       -- x -- =", "        7   13 "},
        PieceCase{"solid bars", "Division", computedSlot(3, 4, 1, 5, "Division"), false, false,
                  false, solid, "       3   1 ", solidLine("       # \xF6 # ="), "       4   5 "},
        PieceCase{"7/2 + 1/3, left mixed", "Addition", computedSlot(7, 2, 1, 3, "Addition"), false,
                  true, false, '-', "        1   1 ", "      3 - + - =", "        2   3 "},
        PieceCase{"25/12 + 1/3, left mixed over two digits", "Addition",
                  computedSlot(25, 12, 1, 3, "Addition"), false, true, false, '-',
                  "         1   1 ", "      2 -- + - =", "        12   3 "},
        PieceCase{"1/2 + 5/3, right mixed", "Addition", computedSlot(1, 2, 5, 3, "Addition"), false,
                  false, true, '-', "       1     2 ", "       - + 1 - =", "       2     3 "},
        PieceCase{"1/2 + 25/12, right mixed over two digits", "Addition",
                  computedSlot(1, 2, 25, 12, "Addition"), false, false, true, '-',
                  "       1      1 ", "       - + 2 -- =", "       2     12 "},
        PieceCase{"7/2 + 5/3, both mixed", "Addition", computedSlot(7, 2, 5, 3, "Addition"), false,
                  true, true, '-', "        1     2 ", "      3 - + 1 - =", "        2     3 "},
        PieceCase{"99/2 - 1/3, two-digit whole part", "Subtraction",
                  computedSlot(99, 2, 1, 3, "Subtraction"), false, true, false, '-',
                  "         1   1 ", "      49 - - - =", "         2   3 "},
        PieceCase{"6/3 + 4/4 stay plain", "Addition", computedSlot(6, 3, 4, 4, "Addition"), false,
                  true, true, '-', "       6   4 ", "       - + - =", "       3   4 "},
        PieceCase{"comparison has no equals", "Comparison", computedSlot(3, 4, 2, 3, "Comparison"),
                  false, false, false, '-', "       3   2 ", "       -   -", "       4   3 "},
        PieceCase{"comparison ignores the missing-numerator form", "Comparison",
                  computedSlot(7, 2, 2, 3, "Comparison"), true, true, false, '-', "        1   2 ",
                  "      3 -   -", "        2   3 "},
        PieceCase{"reduction 6/8", "Reduction", computedSlot(6, 8, 6, 6, "Reduction"), false, false,
                  false, '-', "       6 ", "       - =", "       8 "},
        PieceCase{"reduction 9/12", "Reduction", computedSlot(9, 12, 6, 6, "Reduction"), false,
                  false, false, solid, "        9 ", solidLine("       ## ="), "       12 "},
        PieceCase{"2/3 + ?/6 = 5/6", "Addition", computedSlot(2, 3, 1, 6, "Addition"), true, false,
                  false, '-', "       2       5 ", "       - + - = -", "       3   6   6 "},
        PieceCase{"3/4 + ?/5 = 19/20", "Addition", computedSlot(3, 4, 1, 5, "Addition"), true,
                  false, false, '-', "       3       19 ", "       - + - = --",
                  "       4   5   20 "},
        PieceCase{"8/9 x ?/10 = 4/15", "Multiplication",
                  computedSlot(8, 9, 3, 10, "Multiplication"), true, false, false, '-',
                  "       8         4 ", "       - x -- = --", "       9   10   15 "}));

TEST(PageBody, HasSixtyOneLinesWithRowsAtTheirGapsForEveryGrid) {
  // Empty lines between rows, indexed by the rows down; entries 0 to 2 are fillers. Three rows
  // repeat every 3 + 17 = 20 lines.
  const int rowGap[] = {0, 0, 0, 17, 12, 9, 7, 5, 4, 3, 3};
  const SlotGrid grid = gridOf(computedSlot(3, 4, 1, 5, "Addition"));
  for (int across = 3; across <= 5; ++across)
    for (int down = 3; down <= 10; ++down) {
      const auto lines = pageBody(grid, 1, formFor("Addition", across, down));
      ASSERT_EQ(lines.size(), 61u) << across << " x " << down;
      for (int i = 0; i < 61; ++i) {
        // Position within a repeat of three text lines and their gap: 0 to 2 are text, the rest is
        // gap.
        const int inRow = i % (3 + rowGap[down]);
        // The row count has to be tested as well. Nine rows repeat every 6 lines and end at index
        // 53, so 54 to 56 would pass as a tenth row by their position alone.
        const bool text = i / (3 + rowGap[down]) < down && inRow < 3;
        // A gap line must have no characters at all, not even blanks.
        EXPECT_EQ(lines[i].empty(), !text) << across << " x " << down << " line " << i + 1;
      }
    }
}

TEST(PageBody, StartsProblemsAtTheColumnsOfTheAcrossCount) {
  const SlotGrid grid = gridOf(computedSlot(3, 4, 1, 5, "Addition"));
  // The starts are 24, 18 and 14 columns apart for three, four and five across.
  const std::vector<std::vector<int>> starts{{6, 30, 54}, {6, 24, 42, 60}, {6, 20, 34, 48, 62}};
  for (const auto& columnsOfRow : starts) {
    const int across = int(columnsOfRow.size());
    const auto lines = pageBody(grid, 1, formFor("Addition", across, 4));
    std::string want1, want2, want3;
    for (int start : columnsOfRow) {
      // Pads up to the column before the start, then adds the piece. Four across, the second
      // problem gets 23 - 13 = 10 blanks after the first one's 8 characters.
      want1 += std::string(std::size_t(start - 1) - want1.size(), ' ') + "  3   1 ";
      want2 += std::string(std::size_t(start - 1) - want2.size(), ' ') + "  - + - =";
      want3 += std::string(std::size_t(start - 1) - want3.size(), ' ') + "  4   5 ";
    }
    EXPECT_EQ(lines[0], want1) << across;  // each line keeps its trailing blank
    EXPECT_EQ(lines[1], want2) << across;
    EXPECT_EQ(lines[2], want3) << across;
  }
}

TEST(PageBody, PutsEachPlaceOfThePageInRowOrder) {
  SlotGrid grid;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column)
      grid.at(column, row, 2) = computedSlot(row, 9, column, 9, "Addition");
  const auto lines = pageBody(grid, 2, formFor("Addition"));
  for (int row = 1; row <= 3; ++row) {
    // Three rows down put the first text line of each row 20 lines after the last one's: indexes
    // 0, 20 and 40.
    const std::string& top = lines[std::size_t((row - 1) * 20)];
    for (int column = 1; column <= 3; ++column) {
      // Row 2, column 3 is therefore looked up at index 20 from column 54 and must read "  2   3
      // ".
      const int start = 6 + 24 * (column - 1);
      EXPECT_EQ(columns(top, start, 8),
                "  " + std::to_string(row) + "   " + std::to_string(column) + " ")
          << row << "," << column;
    }
  }
}

// Five across, the columns are 14 apart. A missing-numerator piece of exactly 14
// characters ends where the next column starts; one of 15 pushes the next problem onto a
// new line, as a printer's tab does.
TEST(PageBody, PushesAProblemThatWouldOverlapOntoANewLine) {
  // Five across has the narrowest columns, and the answer after the equals sign makes the pieces
  // wide enough to fill them.
  PageForm form = formFor("Addition", 5, 10);
  form.asShown = true;
  // 9/8 + 7/9 = 137/72: one-digit numbers, a three-digit answer, 14 characters.
  auto exact = pageBody(gridOf(computedSlot(9, 8, 7, 9, "Addition")), 1, form);
  EXPECT_EQ(exact.size(), 61u);
  // Two pieces of 14 characters side by side: the first covers columns 6 to 19 and the second
  // starts at 20, with no blank added between them.
  EXPECT_EQ(columns(exact[0], 6, 28), "  9       137   9       137 ");
  // 9/10 + 7/9 = 151/90: a two-digit denominator and a three-digit answer, 15 characters.
  auto over = pageBody(gridOf(computedSlot(9, 10, 7, 9, "Addition")), 1, form);
  // Each push adds a line, so the body outgrows its usual 61.
  EXPECT_GT(over.size(), 61u);
  // The first piece covers columns 6 to 20 and so takes the column where the second should start;
  // the line ends after it.
  EXPECT_EQ(over[0], "        9       151 ");
  // The second problem still begins at its own column 20, one line lower.
  EXPECT_EQ(over[1], std::string(19, ' ') + "   9       151 ");
}

}  // namespace
