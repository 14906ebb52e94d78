// The four numbers of a problem and the words of the worksheet about them: where each
// stands, the arrays that keep a value for each, the choice of even numbers only with the
// rounding of the ranges it asks for, and how far the unique count counts.
#pragma once
#include <array>
#include <cstdint>

namespace numbrax2 {

// The four numbers of a problem, as every array of them indexes them (index 0 unused).
namespace number {
inline constexpr int leftTop = 1, rightTop = 2, leftBottom = 3, rightBottom = 4;
}

// A value for each of the four numbers, 1 to 4 (index 0 unused): their digits, or the
// low or the high ends of their ranges.
using Numbers = std::array<std::int16_t, 5>;

// The choice of the Numbers box, as the settings keep it in `numbersCode`.
enum class NumbersCode : std::int16_t { OddAndEven = 1, EvenOnly = 2 };

// The value of `numbersCode` that keeps `code`.
constexpr std::int16_t codeValue(NumbersCode code) { return static_cast<std::int16_t>(code); }

// Even numbers only is chosen when `numbersCode` keeps EvenOnly. Every other value (0 before
// the Numbers box is answered, or whatever a damaged record holds) means odd and even.
constexpr bool evenNumbersOnly(std::int16_t numbersCode) {
  return numbersCode == codeValue(NumbersCode::EvenOnly);
}
// The step between the values of a range: 2 with even numbers only, else 1.
constexpr int rangeStep(std::int16_t numbersCode) { return evenNumbersOnly(numbersCode) ? 2 : 1; }

// Even numbers only: the odd ends of a range move inward, the low up, then the high down,
// each only where the range still holds more than one value. A range of one odd value stays
// as it is (it holds no even value).
template <typename Integer>
constexpr void roundRangeToEven(Integer& low, Integer& high) {
  if (low != high && low % 2 != 0) ++low;
  if (high != low && high % 2 != 0) --high;
}
// The same for the ranges of all four numbers.
void roundToEven(Numbers& low, Numbers& high);
// A range so rounded that holds no even value: its one value is odd.
template <typename Integer>
constexpr bool singleOddValue(Integer low, Integer high) {
  return low == high && low % 2 != 0;
}

// The unique count is exact up to `uniqueCountLimit`; counting stops as soon as it passes
// it, at `uniqueCountCap`, so every count above the limit means more than 100 problems.
inline constexpr int uniqueCountLimit = 100;
inline constexpr int uniqueCountCap = uniqueCountLimit + 1;
// The count says more problems than it tells exactly (shown as "> 100").
constexpr bool pastUniqueCountLimit(int uniqueCount) { return uniqueCount > uniqueCountLimit; }

}  // namespace numbrax2
