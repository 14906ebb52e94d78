// The number ranges editor: the smallest and largest value of each of the four numbers of
// a problem, edited digit by digit in a box, then the odd/even choice and the count of
// unique problems.
#pragma once
#include <cstdint>
#include <string>

#include "core/problem_numbers.h"
#include "shell/app.h"

namespace numbrax2 {

enum class RangesOutcome { Finished, Back };

// Edits the ranges of numbers 1 to 4 (digits 1 or 2 each). Finished: `low`, `high`,
// `numbersCode` and `uniqueCount` are set (Subtraction ranges narrowed, even-only ranges
// rounded). Back: the user pressed Esc while editing, to choose the digits again. The
// range box stays on the screen.
RangesOutcome editNumberRanges(App& app, const std::string& problemType, const std::string& sign,
                               const Numbers& digits, Numbers& low, Numbers& high,
                               std::int16_t& numbersCode, std::int16_t& uniqueCount);

// Narrows Subtraction ranges toward problems whose answer is not negative: raises low 1,
// lowers high 3, lowers high 2 and raises low 4, each step from the values as they were
// before, comparing fractions exactly. Denominator lows must be at least 1.
void narrowSubtractionRanges(Numbers& low, Numbers& high);

}  // namespace numbrax2
