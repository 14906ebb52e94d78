// Problems across and down the page: both asked as typed numbers within their limits, then
// shown as a miniature page to accept or enter again.
#pragma once
#include <cstdint>
#include <string>

#include "core/problem_numbers.h"
#include "shell/app.h"

namespace numbrax2 {

// Sets `acrossCount` (3 to the largest for the type and digits) and `downCount` (3 to 10).
// Returns only when the user accepts the layout with Enter.
void askProblemsPerPage(App& app, const std::string& problemType, const Numbers& digits,
                        std::int16_t& acrossCount, std::int16_t& downCount);

// The most problems across the page: 5 for Comparison and Reduction, and for the other
// types when one fraction has two 1-digit numbers; otherwise 4.
int largestAcross(const std::string& problemType, const Numbers& digits);

}  // namespace numbrax2
