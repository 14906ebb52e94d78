/*
 * Applies the even-only rounding to each range in turn: 3..9 becomes 4..8.
 */
#include "core/problem_numbers.h"

namespace numbrax2 {

void roundToEven(Numbers& low, Numbers& high) {
  for (int k = 1; k <= 4; ++k) roundRangeToEven(low[k], high[k]);
}

}  // namespace numbrax2
