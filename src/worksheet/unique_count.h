// How many different problems the chosen ranges allow, counted up to just past 100.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace numbrax2 {

// Counts the problems of `problemType` whose numbers lie in their ranges (numbers 1 to 4
// as in WorksheetSettings), with even numbers only when `numbersCode` is 2, and for
// Subtraction only those whose answer is not negative. The count stops as soon as it
// passes 100, so 101 stands for "more than 100". For even numbers only the range ends are
// first moved inward to even values, and they stay so in `low` and `high`.
int countUniqueProblems(const std::string& problemType, std::int16_t numbersCode,
                        std::array<std::int16_t, 5>& low, std::array<std::int16_t, 5>& high);

// The count at which counting stops.
inline constexpr int uniqueCountCap = 101;

}  // namespace numbrax2
