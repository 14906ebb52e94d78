/*
 * Checks how countUniqueProblems counts the combinations that four number ranges allow. The result
 * is capped at 101, Subtraction counts just the combinations that do not go below zero, and
 * Reduction leaves numbers 2 and 4 out of the count. The function can narrow the ranges it is
 * given, so the tests pass local variables and the last ones check what is left in them. A table
 * holds fixed cases, and a brute-force count cross-checks Subtraction.
 */
#include "worksheet/unique_count.h"

#include <gtest/gtest.h>

using namespace numbrax2;

namespace {

using Ranges = std::array<std::int16_t, 5>;

// Ranges given in number order 1 to 4 as (low, high) pairs.
struct Case {
  const char* name;
  std::string type;
  // 1 takes odd and even values, 2 takes even values only.
  std::int16_t numbersCode;
  Ranges low, high;
  int expected;
};

// Outside Subtraction the expected value is the product of the range sizes, up to the cap: 2 * 2 *
// 2 * 3 = 24. With code 2, the range 1 to 9 shrinks to 2 to 8, which is four values, so Reduction
// gives 4 * 4 = 16.
const Case cases[] = {
    {"AdditionAllDigitsIsCapped", "Addition", 1, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9}, 101},
    {"AdditionSmallProduct", "Addition", 1, {0, 1, 1, 1, 1}, {0, 2, 2, 2, 3}, 24},
    {"ExactlyOneHundred", "Multiplication", 1, {0, 1, 1, 1, 1}, {0, 5, 5, 2, 2}, 100},
    {"OneHundredAndOneIsTheCap", "Division", 1, {0, 1, 1, 1, 1}, {0, 101, 1, 1, 1}, 101},
    {"VarietyCountsTheProduct", "Variety", 1, {0, 0, 1, 1, 1}, {0, 2, 1, 3, 1}, 9},
    {"ComparisonCountsTheProduct", "Comparison", 1, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 1},
    {"ReductionIgnoresTheRightFraction", "Reduction", 1, {0, 1, 5, 1, 5}, {0, 9, 5, 9, 5}, 81},
    {"ReductionEvenOnly", "Reduction", 2, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9}, 16},
    {"EvenOnlyOddSingleValueGivesNothing", "Addition", 2, {0, 3, 2, 2, 2}, {0, 3, 4, 4, 4}, 0},
    {"EvenOnlyEvenSingleValueCounts", "Addition", 2, {0, 4, 2, 2, 2}, {0, 4, 4, 4, 4}, 8},
    {"EvenOnlyZeroCounts", "Addition", 2, {0, 0, 2, 2, 2}, {0, 1, 2, 2, 2}, 1},
    {"SubtractionEqualFractionsCount", "Subtraction", 1, {0, 1, 1, 2, 2}, {0, 1, 1, 2, 3}, 2},
    {"SubtractionAllNegative", "Subtraction", 1, {0, 1, 5, 9, 1}, {0, 2, 9, 9, 1}, 0},
    // a/b >= d/c over 1..3 each: 81 combinations, 48 of them with a*c >= d*b.
    {"SubtractionCountsOnlyNonNegative", "Subtraction", 1, {0, 1, 1, 1, 1}, {0, 3, 3, 3, 3}, 48},
    {"SubtractionIsCapped", "Subtraction", 1, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9}, 101},
    // Even values 2 and 4 everywhere: a*c >= d*b holds for 11 of the 16.
    {"SubtractionEvenOnly", "Subtraction", 2, {0, 1, 1, 1, 1}, {0, 5, 5, 5, 5}, 11},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UniqueCount : public testing::TestWithParam<Case> {};

TEST_P(UniqueCount, CountsTheAllowedProblems) {
  const Case& c = GetParam();
  Ranges low = c.low, high = c.high;
  EXPECT_EQ(countUniqueProblems(c.type, c.numbersCode, low, high), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UniqueCount, testing::ValuesIn(cases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Brute force over small ranges, without any cap, for the Subtraction rule.
int bruteSubtraction(const Ranges& low, const Ranges& high) {
  int n = 0;
  // The fractions are a/b and d/c. Comparing a * c with d * b avoids division, and matches a/b >=
  // d/c as long as b and c are positive.
  for (int a = low[1]; a <= high[1]; ++a)
    for (int d = low[2]; d <= high[2]; ++d)
      for (int b = low[3]; b <= high[3]; ++b)
        for (int c = low[4]; c <= high[4]; ++c) n += a * c >= d * b;
  return n;
}

TEST(UniqueCountSubtraction, AgreesWithDirectCountBelowTheCap) {
  for (int h1 = 0; h1 <= 4; ++h1)
    for (int l2 = 1; l2 <= 3; ++l2)
      for (int l3 = 1; l3 <= 3; ++l3) {
        // At most 5 * 3 * 3 * 2 = 90 combinations arise, so the cap cannot hide a difference.
        Ranges low{0, 0, std::int16_t(l2), std::int16_t(l3), 1};
        Ranges high{0, std::int16_t(h1), 3, 3, 2};
        const int direct = bruteSubtraction(low, high);
        EXPECT_EQ(countUniqueProblems("Subtraction", 1, low, high), std::min(direct, 101))
            << h1 << " " << l2 << " " << l3;
      }
}

TEST(UniqueCountEvenOnly, LeavesTheRangesRoundedInward) {
  Ranges low{0, 3, 5, 1, 3}, high{0, 6, 7, 9, 3};
  countUniqueProblems("Addition", 2, low, high);
  // 3 to 6 becomes 4 to 6, and 5 to 7 becomes 6 to 6. The single odd value 3 to 3 stays, where
  // rounding both ends inward would give 4 to 2.
  EXPECT_EQ(low, (Ranges{0, 4, 6, 2, 3}));
  EXPECT_EQ(high, (Ranges{0, 6, 6, 8, 3}));
}

TEST(UniqueCountEvenOnly, RoundsTheUnusedRangesOfReductionToo) {
  Ranges low{0, 1, 1, 1, 1}, high{0, 9, 9, 9, 9};
  countUniqueProblems("Reduction", 2, low, high);
  EXPECT_EQ(low, (Ranges{0, 2, 2, 2, 2}));
  EXPECT_EQ(high, (Ranges{0, 8, 8, 8, 8}));
}

TEST(UniqueCountOddAndEven, LeavesTheRangesAlone) {
  Ranges low{0, 3, 5, 1, 3}, high{0, 6, 7, 9, 3};
  const Ranges lowBefore = low, highBefore = high;
  countUniqueProblems("Subtraction", 1, low, high);
  EXPECT_EQ(low, lowBefore);
  EXPECT_EQ(high, highBefore);
}

}  // namespace
