#include "core/problem_numbers.h"

#include <gtest/gtest.h>

using namespace numbrax2;

namespace {

// Only the code of even numbers only chooses them: 1, the 0 of settings whose Numbers box
// was never answered and whatever else a damaged record holds all mean odd and even.
TEST(NumbersCode, OnlyTheEvenOnlyCodeChoosesEvenNumbers) {
  const struct {
    std::int16_t code;
    bool evenOnly;
    int step;
  } cases[] = {
      {codeValue(NumbersCode::EvenOnly), true, 2},
      {codeValue(NumbersCode::OddAndEven), false, 1},
      {0, false, 1},
      {3, false, 1},
      {-2, false, 1},
      {0x0202, false, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evenNumbersOnly(c.code), c.evenOnly) << c.code;
    EXPECT_EQ(rangeStep(c.code), c.step) << c.code;
  }
}

struct Rounding {
  std::int16_t low, high;
  std::int16_t roundedLow, roundedHigh;
  bool noValue;
};

// Odd ends move inward, the low first; a range of one odd value stays and holds no value.
// A reversed range (only a damaged record has one) is rounded by the same steps.
const Rounding roundings[] = {
    {3, 6, 4, 6, false}, {5, 7, 6, 6, false}, {3, 3, 3, 3, true},      {1, 9, 2, 8, false},
    {2, 2, 2, 2, false}, {0, 1, 0, 0, false}, {1, 2, 2, 2, false},     {4, 5, 4, 4, false},
    {2, 8, 2, 8, false}, {5, 3, 6, 2, false}, {-3, -1, -2, -2, false},
};

TEST(RoundToEven, MovesOddEndsInwardWhereTheRangeHoldsMore) {
  for (const Rounding& r : roundings) {
    std::int16_t low = r.low, high = r.high;
    roundRangeToEven(low, high);
    EXPECT_EQ(low, r.roundedLow) << r.low << " to " << r.high;
    EXPECT_EQ(high, r.roundedHigh) << r.low << " to " << r.high;
    EXPECT_EQ(singleOddValue(low, high), r.noValue) << r.low << " to " << r.high;
  }
}

// The four ranges are rounded each on its own, element 0 untouched; rounding again
// changes nothing.
TEST(RoundToEven, RoundsEachOfTheFourRanges) {
  Numbers low{7, 3, 5, 3, 1}, high{7, 6, 7, 3, 9};
  roundToEven(low, high);
  EXPECT_EQ(low, (Numbers{7, 4, 6, 3, 2}));
  EXPECT_EQ(high, (Numbers{7, 6, 6, 3, 8}));
  roundToEven(low, high);
  EXPECT_EQ(low, (Numbers{7, 4, 6, 3, 2}));
  EXPECT_EQ(high, (Numbers{7, 6, 6, 3, 8}));
}

// Ends held in a wider type, as the format details read a damaged record's ranges, move
// past the 16-bit limits instead of wrapping round.
TEST(RoundToEven, WideEndsDoNotWrap) {
  long low = 32767, high = 5;
  roundRangeToEven(low, high);
  EXPECT_EQ(low, 32768);
  EXPECT_EQ(high, 4);
}

}  // namespace
