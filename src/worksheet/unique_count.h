// How many different problems the chosen ranges allow, counted up to just past 100.
#pragma once
#include <cstdint>
#include <string>

#include "core/problem_numbers.h"

namespace numbrax2 {

// Counts the problems of `problemType` whose numbers lie in their ranges (numbers 1 to 4
// as in WorksheetSettings), with even numbers only as `numbersCode` chooses, and for
// Subtraction only those whose answer is not negative. The count stops as soon as it
// passes 100, at uniqueCountCap, which stands for "more than 100". For even numbers only
// the ranges are first rounded to even ends (roundToEven), and they stay so in `low` and
// `high`.
int countUniqueProblems(const std::string& problemType, std::int16_t numbersCode, Numbers& low,
                        Numbers& high);

}  // namespace numbrax2
