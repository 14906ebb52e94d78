#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "platform/random.h"
#include "printing/engine_fixtures.h"
#include "support/settings_builder.h"
#include "support/test_doubles.h"

using namespace numbrax2;

namespace {

using Bounds = std::array<std::int16_t, 5>;
using Problem = std::tuple<int, int, int, int>;  // left top, left bottom, right top, right bottom

// Ranges in settings order: number 1 left top, 2 right top, 3 left bottom, 4 right bottom.
struct Ranges {
  // Both arrays are indexed by number, 1 to 4; index 0 is a filler.
  Bounds low, high;
};
// The arguments come in pairs, low then high, tops before bottoms: left top, right top, left
// bottom, right bottom. A Problem is ordered fraction by fraction instead, so ranges(1, 2, 1, 1,
// 3, 3, 4, 5) yields problems such as {1, 3, 1, 4}, meaning 1/3 and 1/4.
Ranges ranges(int lt0, int lt1, int rt0, int rt1, int lb0, int lb1, int rb0, int rb1) {
  return {{0, std::int16_t(lt0), std::int16_t(rt0), std::int16_t(lb0), std::int16_t(rb0)},
          {0, std::int16_t(lt1), std::int16_t(rt1), std::int16_t(lb1), std::int16_t(rb1)}};
}

// Entries count from 1 to list.count, so loops over a list must not start at 0.
Problem entry(const ProblemList& list, int i) {
  return {list.leftTop[i], list.leftBottom[i], list.rightTop[i], list.rightBottom[i]};
}

// Compares the fractions by cross-multiplying, which avoids division and holds for positive
// bottoms. For 1/2 - 1/3 it is 3 >= 2, true; for 1/2 - 2/3 it is 3 >= 4, false. Equal fractions
// pass, since their difference is zero.
bool notNegative(const Problem& p) {
  auto [lt, lb, rt, rb] = p;
  return lt * rb >= rt * lb;
}

class Generation : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, and the random source is built from
  // the clock, so the clock has to stay first.
  FixedClock clock;
  Random random{clock, 5};
  void seed(std::uint64_t value) { random.seed(value); }
};

// Four unique problems, listed 13 times; every block of four holds each exactly once.
TEST_F(Generation, EnumerationRepeatsTheProblemsInSeparatelyShuffledBlocks) {
  const std::set<Problem> unique{{1, 3, 1, 4}, {1, 3, 1, 5}, {2, 3, 1, 4}, {2, 3, 1, 5}};
  std::set<std::vector<Problem>> arrangements;
  for (std::uint64_t s = 1; s <= 20; ++s) {
    seed(s);
    Ranges r = ranges(1, 2, 1, 1, 3, 3, 4, 5);
    const ProblemList list = generateProblems(random, "Addition", 1, r.low, r.high, 4);
    // Passes of 4 are added until at least 50 entries are there: 12 passes give 48, so a
    // thirteenth makes 52.
    ASSERT_EQ(list.count, 52);
    for (int b = 0; b < 13; ++b) {
      std::set<Problem> block;
      std::vector<Problem> order;
      for (int j = 1; j <= 4; ++j) {
        block.insert(entry(list, b * 4 + j));
        order.push_back(entry(list, b * 4 + j));
      }
      EXPECT_EQ(block, unique) << "seed " << s << " block " << b + 1;
      arrangements.insert(order);
    }
  }
  // The 20 seeds give 260 blocks, but four problems can be ordered in just 4 x 3 x 2 x 1 = 24
  // ways. More than half of these must turn up.
  EXPECT_GT(arrangements.size(), 12u);  // the blocks are really shuffled
}

// The right fraction is fixed at 1/1, so the unique count is the number of left tops times the
// number of left bottoms. For 7 problems, 7 passes give 49 and fall short, so 8 passes make 56;
// 50, 60 and 100 problems need a single pass.
struct PassCase {
  int lt0, lt1, lb0, lb1, uniqueCount, entries;
};

TEST_F(Generation, EnumerationHoldsWholePassesOfAtLeastFiftyAndAtMostOneHundredEntries) {
  for (const PassCase& c :
       {PassCase{1, 1, 1, 1, 1, 50}, PassCase{1, 7, 1, 1, 7, 56}, PassCase{1, 5, 1, 10, 50, 50},
        PassCase{1, 6, 1, 10, 60, 60}, PassCase{1, 10, 1, 10, 100, 100}}) {
    Ranges r = ranges(c.lt0, c.lt1, 1, 1, c.lb0, c.lb1, 1, 1);
    const ProblemList list =
        generateProblems(random, "Multiplication", 1, r.low, r.high, std::int16_t(c.uniqueCount));
    ASSERT_EQ(list.count, c.entries) << c.uniqueCount;
    const int c1 = c.uniqueCount;
    // The condition admits whole blocks only, so the inner loop cannot run past the end of the
    // list.
    for (int start = 1; start + c1 - 1 <= list.count; start += c1) {
      std::set<Problem> block;
      for (int j = start; j < start + c1; ++j) block.insert(entry(list, j));
      EXPECT_EQ(int(block.size()), c1) << "block from " << start;
    }
  }
}

TEST_F(Generation, SubtractionListsOnlyProblemsWithoutNegativeDifference) {
  // 1/2 - 1/2 and 1/2 - 1/3 are listed; 1/2 - 2/2 and 1/2 - 2/3 are not.
  Ranges r = ranges(1, 1, 1, 2, 2, 2, 2, 3);
  // The unique count 2 covers the problems that remain once negative differences are dropped, out
  // of the four the ranges allow. Two problems take 25 passes to reach 50 entries.
  const ProblemList list = generateProblems(random, "Subtraction", 1, r.low, r.high, 2);
  ASSERT_EQ(list.count, 50);
  std::set<Problem> listed;
  for (int i = 1; i <= list.count; ++i) listed.insert(entry(list, i));
  EXPECT_EQ(listed, (std::set<Problem>{{1, 2, 1, 2}, {1, 2, 1, 3}}));
}

TEST_F(Generation, EvenNumbersOnlyRoundsTheRangesInwardAndUsesEvenValues) {
  // Inward rounding raises an odd low end and lowers an odd high end: left top 3 to 9 becomes 4 to
  // 8, left bottom 1 to 5 becomes 2 to 4, and right bottom 5 to 7 becomes 6 to 6. That leaves 3 x
  // 2 x 1 x 1 = 6 problems.
  Ranges r = ranges(3, 9, 2, 2, 1, 5, 5, 7);
  const ProblemList list = generateProblems(random, "Addition", 2, r.low, r.high, 6);
  EXPECT_EQ(r.low, (Bounds{0, 4, 2, 2, 6}));
  EXPECT_EQ(r.high, (Bounds{0, 8, 2, 4, 6}));
  std::set<Problem> listed;
  for (int i = 1; i <= list.count; ++i) listed.insert(entry(list, i));
  EXPECT_EQ(
      listed,
      (std::set<Problem>{
          {4, 2, 2, 6}, {4, 4, 2, 6}, {6, 2, 2, 6}, {6, 4, 2, 6}, {8, 2, 2, 6}, {8, 4, 2, 6}}));
}

TEST_F(Generation, AnOddOneValueRangeWithEvenNumbersOnlyYieldsNothing) {
  // Rounding 3 to 3 inward would give 4 to 2, which holds no value. The list must be empty whether
  // the count admits this with 0 or claims 101, and the range itself must keep its 3 at both ends.
  for (std::int16_t claimed : {std::int16_t(0), std::int16_t(101)}) {
    Ranges r = ranges(3, 3, 1, 9, 1, 9, 1, 9);
    const ProblemList list = generateProblems(random, "Addition", 2, r.low, r.high, claimed);
    EXPECT_EQ(list.count, 0) << claimed;
    EXPECT_EQ(r.low[1], 3);
    EXPECT_EQ(r.high[1], 3);
  }
}

TEST_F(Generation, ReductionListsLeftFractionsOnly) {
  // The wide right ranges are there to be ignored. The four problems come from the left numbers
  // alone, 2 tops times 2 bottoms, and a listed entry has 0 for both right numbers.
  Ranges r = ranges(1, 2, 5, 9, 3, 4, 5, 9);
  const ProblemList list = generateProblems(random, "Reduction", 1, r.low, r.high, 4);
  std::set<Problem> listed;
  for (int i = 1; i <= list.count; ++i) listed.insert(entry(list, i));
  EXPECT_EQ(listed, (std::set<Problem>{{1, 3, 0, 0}, {1, 4, 0, 0}, {2, 3, 0, 0}, {2, 4, 0, 0}}));
}

struct DrawCase {
  const char* type;
  std::int16_t numbersCode;
  Ranges r;
};

// Over many seeds: 50 pairwise different problems, every number inside its range (even
// ones only when asked), no negative difference.
TEST_F(Generation, RandomDrawsFiftyDifferentProblemsInsideTheRanges) {
  // clang-format off
  const DrawCase cases[] = {
      {"Addition", 1, ranges(1, 9, 1, 9, 1, 9, 1, 9)},
      {"Subtraction", 1, ranges(1, 9, 1, 9, 1, 9, 1, 9)},
      {"Subtraction", 1, ranges(0, 99, 1, 99, 1, 99, 1, 99)},
      {"Subtraction", 2, ranges(0, 98, 2, 98, 2, 98, 2, 98)},
      {"Subtraction", 1, ranges(1, 50, 10, 20, 40, 60, 10, 20)},  // redraw bound D below its range
      {"Subtraction", 1, ranges(40, 45, 20, 30, 50, 60, 20, 25)},
      {"Subtraction", 1, ranges(1, 99, 96, 99, 96, 99, 1, 99)},  // 152 of 156816: drawing gives up, sampling takes over
      {"Multiplication", 2, ranges(2, 8, 2, 8, 2, 8, 2, 8)},
      {"Division", 1, ranges(10, 99, 10, 99, 10, 99, 10, 99)},
      {"Reduction", 1, ranges(1, 12, 0, 0, 1, 12, 0, 0)},
      {"Reduction", 2, ranges(2, 30, 3, 3, 2, 30, 3, 3)},
  };
  // clang-format on
  for (const DrawCase& c : cases)
    for (std::uint64_t s = 1; s <= 40; ++s) {
      seed(s);
      // Generation may round the ranges in place, so each seed starts from a fresh copy and the
      // checks below use the rounded values.
      Ranges r = c.r;
      const ProblemList list = generateProblems(random, c.type, c.numbersCode, r.low, r.high, 101);
      ASSERT_EQ(list.count, 50) << c.type << " seed " << s;
      std::set<Problem> seen;
      for (int i = 1; i <= 50; ++i) {
        const Problem p = entry(list, i);
        const auto [lt, lb, rt, rb] = p;
        SCOPED_TRACE(testing::Message() << c.type << " seed " << s << " entry " << i << ": " << lt
                                        << "/" << lb << ", " << rt << "/" << rb);
        EXPECT_TRUE(lt >= r.low[1] && lt <= r.high[1] && lb >= r.low[3] && lb <= r.high[3]);
        if (std::string(c.type) == "Reduction") {
          // A drawn reduction has 6 for both right numbers, whatever its right ranges say, whereas
          // a listed one has 0. As 6 is even, the even-numbers check below holds for it too.
          EXPECT_EQ(rt, 6);
          EXPECT_EQ(rb, 6);
        } else {
          EXPECT_TRUE(rt >= r.low[2] && rt <= r.high[2] && rb >= r.low[4] && rb <= r.high[4]);
        }
        if (c.numbersCode == 2) {
          EXPECT_TRUE(lt % 2 == 0 && lb % 2 == 0 && rt % 2 == 0 && rb % 2 == 0);
        }
        if (std::string(c.type) == "Subtraction") {
          EXPECT_TRUE(notNegative(p));
        }
        seen.insert(p);
      }
      // A set drops repeats, so 50 members prove that the 50 entries differ pairwise.
      EXPECT_EQ(seen.size(), 50u);
    }
}

// A unique count that claims more problems than the ranges hold (a record changed outside
// the program) must not keep the generator searching: it lists what there is instead.
TEST_F(Generation, RandomDrawingGivesUpOnRangesWithTooFewProblems) {
  Ranges few = ranges(1, 2, 1, 1, 3, 3, 4, 5);  // 4 problems
  ProblemList list = generateProblems(random, "Addition", 1, few.low, few.high, 101);
  // The 52 entries are the mark of a listing: 13 passes of 4, where a successful draw would have
  // given 50.
  ASSERT_EQ(list.count, 52);
  std::set<Problem> block;
  for (int j = 1; j <= 4; ++j) block.insert(entry(list, j));
  EXPECT_EQ(block.size(), 4u);

  // The largest left fraction is 9/90, or 0.1, and the smallest right one is 1/9, about 0.11, so
  // there is nothing to draw and nothing to list.
  Ranges none = ranges(1, 9, 1, 9, 90, 99, 1, 9);  // every difference negative
  list = generateProblems(random, "Subtraction", 1, none.low, none.high, 101);
  EXPECT_EQ(list.count, 0);

  // With a left top of 0 the left fraction is zero, and the right one is at least 1/9.
  Ranges noLeftTop = ranges(0, 0, 1, 9, 1, 9, 1, 9);
  list = generateProblems(random, "Subtraction", 1, noLeftTop.low, noLeftTop.high, 101);
  EXPECT_EQ(list.count, 0);
}

WorksheetSettings settingsFor(const std::string& type, const Ranges& r, std::int16_t unique,
                              std::int16_t across = 4, std::int16_t down = 5) {
  return SettingsBuilder(type, across, down).ranges(r.low, r.high).count(unique);
}

TEST_F(Generation, AllTheSamePagesRepeatPageOneAndEachDifferentPagesDiffer) {
  WorksheetSettings s = settingsFor("Variety", ranges(1, 9, 1, 9, 1, 9, 1, 9), 101);
  s.mixCode = 3;
  SlotGrid grid;
  fillSlots(random, grid, s, 3, PageMode::AllTheSame);
  for (int p = 2; p <= 3; ++p)
    for (int row = 1; row <= 5; ++row)
      for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(grid.at(column, row, p), grid.at(column, row, 1)) << p << row << column;
  EXPECT_EQ(grid.at(5, 1, 1), Slot{});  // places outside the grid stay untouched
  EXPECT_EQ(grid.at(1, 6, 1), Slot{});
  EXPECT_EQ(grid.at(1, 1, 4), Slot{});

  // The same grid is filled again, this time for two pages, so pages 1 and 2 are overwritten
  // before they are compared.
  fillSlots(random, grid, s, 2, PageMode::EachDifferent);
  int same = 0;
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 4; ++column)
      same += grid.at(column, row, 2) == grid.at(column, row, 1);
  // A page has 4 x 5 = 20 places, and one differing place is enough. Some places may match by
  // chance, so asking for none to match would be too strict.
  EXPECT_LT(same, 20);
}

TEST_F(Generation, PlacesTakeTheListInRowOrderWithTheirAnswers) {
  // Four unique problems on a page of 4 x 3: every row holds each of them once.
  WorksheetSettings s = settingsFor("Addition", ranges(1, 2, 1, 1, 3, 3, 4, 5), 4, 4, 3);
  SlotGrid grid;
  fillSlots(random, grid, s, 1, PageMode::EachDifferent);
  for (int row = 1; row <= 3; ++row) {
    std::set<Problem> inRow;
    for (int column = 1; column <= 4; ++column) {
      const Slot& slot = grid.at(column, row, 1);
      inRow.insert({slot.leftTop, slot.leftBottom, slot.rightTop, slot.rightBottom});
      // Recomputing the slot from its own four numbers checks the stored sign and answer as well
      // as the numbers.
      EXPECT_EQ(slot, computedSlot(slot.leftTop, slot.leftBottom, slot.rightTop, slot.rightBottom,
                                   "Addition"));
    }
    EXPECT_EQ(inRow.size(), 4u) << row;
  }
}

TEST_F(Generation, FillingWritesTheRoundedRangesBackIntoTheSettings) {
  // The even values from 1 to 9 are 2, 4, 6 and 8, so 4 x 4 = 16 problems remain. The right ranges
  // of 5 to 5 hold no even number, but a reduction does not use them: they must neither empty the
  // list nor be changed.
  WorksheetSettings s = settingsFor("Reduction", ranges(1, 9, 5, 5, 1, 9, 5, 5), 16);
  s.numbersCode = 2;
  SlotGrid grid;
  fillSlots(random, grid, s, 1, PageMode::EachDifferent);
  EXPECT_EQ(s.low, (Bounds{0, 2, 5, 2, 5}));
  EXPECT_EQ(s.high, (Bounds{0, 8, 5, 8, 5}));
  EXPECT_EQ(grid.at(1, 1, 1).sign, "=");
}

// Variety: a subtraction never has a negative difference, an addition whose left fraction
// is the larger follows a subtraction, and each mix uses only its own operations.
TEST_F(Generation, VarietyChoosesOperationsOfItsMixWithoutNegativeDifferences) {
  // Code page 437 has the division sign at F6.
  const std::string division(1, '\xF6');
  const std::map<int, std::set<std::string>> mixSigns{
      {1, {"+", "-"}}, {2, {"x", division}}, {3, {"+", "-", "x", division}}};
  for (const auto& [mix, allowed] : mixSigns) {
    std::set<std::string> used;
    for (std::uint64_t seedValue = 1; seedValue <= 60; ++seedValue) {
      seed(seedValue);
      WorksheetSettings s = settingsFor("Variety", ranges(1, 9, 1, 9, 1, 9, 1, 9), 101, 5, 10);
      s.mixCode = std::int16_t(mix);
      SlotGrid grid;
      fillSlots(random, grid, s, 2, PageMode::EachDifferent);
      for (int p = 1; p <= 2; ++p)
        for (int row = 1; row <= 10; ++row)
          for (int column = 1; column <= 5; ++column) {
            const Slot& slot = grid.at(column, row, p);
            // These are the cross products that compare the two fractions: left > right means that
            // the left fraction is the larger. For 3/4 and 1/2 they are 3 x 2 = 6 and 1 x 4 = 4.
            const long left = long(slot.leftTop) * slot.rightBottom;
            const long right = long(slot.rightTop) * slot.leftBottom;
            used.insert(slot.sign);
            EXPECT_TRUE(allowed.count(slot.sign)) << mix << ": " << slot.sign;
            if (slot.sign == "-") {
              EXPECT_GE(left, right);
            }
            if (slot.sign == "+" && left > right) {
              // This has to stop the test before the next line, which would otherwise look up
              // column 0. It also states a rule: such an addition cannot open a row.
              ASSERT_GT(column, 1);
              EXPECT_EQ(grid.at(column - 1, row, p).sign, "-");
            }
            // "Variety" is not an operation in itself, so the sign is turned back into the problem
            // type the answer has to be computed for.
            EXPECT_EQ(slot,
                      computedSlot(slot.leftTop, slot.leftBottom, slot.rightTop, slot.rightBottom,
                                   slot.sign == "+"   ? "Addition"
                                   : slot.sign == "-" ? "Subtraction"
                                   : slot.sign == "x" ? "Multiplication"
                                                      : "Division"));
          }
    }
    // Besides keeping out foreign signs, this asks that every operation of the mix turns up
    // somewhere in the 60 seeds.
    EXPECT_EQ(used, allowed) << mix;
  }
}

// The rule of a Variety problem at the boundaries of its comparison: equal fractions
// (in different terms too), a left fraction just above or just below the right one (the
// cross products one apart), each drawn operation, with and without a subtraction to the
// left.
TEST(VarietyOperation, FitsTheDrawnOperationToTheFractions) {
  using K = ProblemKind;
  struct Case {
    int drawn;
    int lt, lb, rt, rb;
    bool afterSubtraction;
    ProblemKind kind;
  };
  // clang-format off
  const Case cases[] = {
      // an addition stays one unless its left fraction is the greater
      {1, 1, 2, 1, 2, false, K::Addition},
      {1, 1, 2, 1, 2, true,  K::Addition},
      {1, 2, 4, 1, 2, false, K::Addition},     // equal in other terms
      {1, 0, 3, 0, 5, false, K::Addition},     // both zero
      {1, 3, 5, 1, 2, false, K::Subtraction},  // 6 against 5: just above
      {1, 3, 5, 1, 2, true,  K::Addition},     // ... but the problem to its left is one
      {1, 2, 5, 1, 2, false, K::Addition},     // 4 against 5: just below
      {1, 2, 5, 1, 2, true,  K::Addition},
      // a subtraction stays one unless its left fraction is the smaller
      {2, 1, 2, 1, 2, false, K::Subtraction},
      {2, 1, 2, 1, 2, true,  K::Subtraction},
      {2, 2, 4, 1, 2, false, K::Subtraction},
      {2, 0, 3, 0, 5, false, K::Subtraction},
      {2, 2, 5, 1, 2, false, K::Addition},     // just below
      {2, 2, 5, 1, 2, true,  K::Addition},
      {2, 3, 5, 1, 2, false, K::Subtraction},  // just above
      {2, 3, 5, 1, 2, true,  K::Subtraction},
      // multiplication and division whatever the fractions
      {3, 1, 2, 1, 2, false, K::Multiplication},
      {3, 3, 5, 1, 2, false, K::Multiplication},
      {3, 2, 5, 1, 2, true,  K::Multiplication},
      {4, 1, 2, 1, 2, false, K::Division},
      {4, 3, 5, 1, 2, false, K::Division},
      {4, 2, 5, 1, 2, true,  K::Division},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Slot slot{std::int16_t(c.lt), std::int16_t(c.lb), std::int16_t(c.rt), std::int16_t(c.rb)};
    EXPECT_EQ(varietyOperation(c.drawn, slot, c.afterSubtraction), c.kind)
        << "drawn " << c.drawn << ": " << c.lt << "/" << c.lb << " and " << c.rt << "/" << c.rb
        << (c.afterSubtraction ? " after a subtraction" : "");
  }
}

// On the pages: a Variety "A + S" worksheet of equal fractions keeps every operation as
// drawn, so both signs stand in the first column and after either sign.
TEST_F(Generation, VarietyOfEqualFractionsKeepsTheDrawnOperations) {
  std::set<std::string> first, afterPlus, afterMinus;
  for (std::uint64_t seedValue = 1; seedValue <= 5; ++seedValue) {
    seed(seedValue);
    WorksheetSettings s = settingsFor("Variety", ranges(1, 1, 1, 1, 2, 2, 2, 2), 1, 5, 10);
    s.mixCode = 1;
    SlotGrid grid;
    fillSlots(random, grid, s, 5, PageMode::EachDifferent);
    for (int p = 1; p <= 5; ++p)
      for (int row = 1; row <= 10; ++row) {
        first.insert(grid.at(1, row, p).sign);
        for (int column = 2; column <= 5; ++column)
          (grid.at(column - 1, row, p).sign == "-" ? afterMinus : afterPlus)
              .insert(grid.at(column, row, p).sign);
      }
  }
  const std::set<std::string> both{"+", "-"};
  EXPECT_EQ(first, both);
  EXPECT_EQ(afterPlus, both);
  EXPECT_EQ(afterMinus, both);
}

TEST_F(Generation, SubtractionPagesNeverShowANegativeDifference) {
  for (std::uint64_t seedValue = 1; seedValue <= 100; ++seedValue) {
    seed(seedValue);
    WorksheetSettings s = settingsFor("Subtraction", ranges(1, 9, 1, 9, 2, 9, 2, 9), 101, 5, 10);
    SlotGrid grid;
    // Five pages of 5 x 10 have 250 places, far more than the 50 entries of one draw, so the later
    // pages are checked as closely as the first.
    fillSlots(random, grid, s, 5, PageMode::EachDifferent);
    for (int p = 1; p <= 5; ++p)
      for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 5; ++column) {
          const Slot& slot = grid.at(column, row, p);
          EXPECT_GE(slot.answerTop, 0);
          EXPECT_EQ(slot.sign, "-");
        }
  }
}

TEST_F(Generation, SettingsWithoutProblemsFillPagesWithoutHangingOrTrapping) {
  // Left top 3 to 3 holds no even number, so there is no problem to place, and the unique count
  // says so with 0.
  WorksheetSettings s = settingsFor("Division", ranges(3, 3, 1, 9, 1, 9, 1, 9), 0, 5, 10);
  s.numbersCode = 2;
  SlotGrid grid;
  fillSlots(random, grid, s, 5, PageMode::EachDifferent);
  PageForm form{"Division", 5, 10};
  // The last page and its answer sheet must still be laid out at full length, 61 and 62 lines,
  // from a grid that was given no problems.
  EXPECT_EQ(pageBody(grid, 5, form).size(), 61u);
  EXPECT_EQ(answerSheetBody(grid, 5, form).size(), 62u);
}

}  // namespace

namespace {

// A damaged record can hold a range whose low end lies above its high end. Such a range
// holds no value, so the other ranges, however wide, are not run through.
TEST_F(Generation, ARangeWithItsEndsSwappedHoldsNoProblems) {
  struct Case {
    const char* type;
    int empty;  // the number whose range is swapped
  };
  const Case cases[] = {{"Subtraction", number::rightTop},
                        {"Addition", number::rightBottom},
                        {"Division", number::leftBottom},
                        {"Reduction", number::leftBottom}};
  for (const Case& c : cases) {
    for (std::int16_t numbers : {std::int16_t(1), std::int16_t(2)}) {
      // Each of the other ranges holds 60001 values, so running through just two of them would
      // take about 3.6 billion steps. An empty range must be noticed before the loops start, not
      // deep inside them.
      Bounds low{0, -30000, -30000, -30000, -30000}, high{0, 30000, 30000, 30000, 30000};
      low[c.empty] = 9;
      high[c.empty] = 1;
      const ProblemList drawn = generateProblems(random, c.type, numbers, low, high, 101);
      // The listing is called directly as well, because the call above asks for 101 and so starts
      // on the drawing path.
      const ProblemList listed = enumerateProblems(random, c.type, numbers, low, high, 100);
      EXPECT_EQ(listed.count, 0) << c.type << " " << numbers;
      EXPECT_EQ(drawn.count, 0) << c.type << " " << numbers;
    }
  }
}

}  // namespace

namespace {

// A listing keeps the first 100 problems in its type's order, so the order decides which
// problems reach the pages when the ranges hold more.
TEST_F(Generation, AListingKeepsTheFirstHundredProblemsInItsTypesOrder) {
  // The loops below spell out the expected orders, outermost loop slowest. For addition, each left
  // fraction comes with 25 right ones, so the first 100 problems are those with 1/1, 1/2, 1/3 and
  // 1/4 on the left.
  std::vector<Problem> addition, subtraction, reduction;
  for (int lt = 1; lt <= 5; ++lt)
    for (int lb = 1; lb <= 5; ++lb)
      for (int rt = 1; rt <= 5; ++rt)
        for (int rb = 1; rb <= 5; ++rb) addition.push_back({lt, lb, rt, rb});
  // Subtraction starts from the largest left top and, for each left fraction, from the largest
  // right bottom. Left top 5 gives 25 + 22 + 19 + 16 + 15 = 97 problems without a negative
  // difference, so the hundred is completed by three with 4/1 on the left: minus 1/5, 2/5 and 3/5.
  for (int lt = 5; lt >= 1; --lt)
    for (int lb = 1; lb <= 5; ++lb)
      for (int rb = 5; rb >= 1; --rb)
        for (int rt = 1; rt <= 5; ++rt)
          if (notNegative({lt, lb, rt, rb})) subtraction.push_back({lt, lb, rt, rb});
  // With 20 bottoms for each top, the first hundred are the fractions with tops 1 to 5.
  for (int lt = 1; lt <= 20; ++lt)
    for (int lb = 1; lb <= 20; ++lb) reduction.push_back({lt, lb, 0, 0});
  struct Case {
    const char* type;
    int last;  // every range runs from 1 to this
    const std::vector<Problem>& order;
  };
  const Case cases[] = {
      {"Addition", 5, addition}, {"Subtraction", 5, subtraction}, {"Reduction", 20, reduction}};
  for (const Case& c : cases) {
    Ranges r = ranges(1, c.last, 1, c.last, 1, c.last, 1, c.last);
    const ProblemList list = enumerateProblems(random, c.type, 1, r.low, r.high, 100);
    ASSERT_EQ(list.count, 100) << c.type;
    std::set<Problem> listed;
    for (int i = 1; i <= 100; ++i) listed.insert(entry(list, i));
    // Sets are compared because the listing is shuffled: which problems were kept is fixed, their
    // places are not.
    EXPECT_EQ(listed, std::set<Problem>(c.order.begin(), c.order.begin() + 100)) << c.type;
  }
}

}  // namespace
