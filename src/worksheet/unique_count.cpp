#include "worksheet/unique_count.h"

#include "core/problem_type.h"

namespace numbrax2 {

namespace {

bool isOdd(int value) { return value % 2 != 0; }

// Walks the values of one range in the given direction, by the step, skipping the odd
// values when only even numbers are asked for.
struct Values {
  int first, last, step;
  bool evenOnly;

  template <typename Visit>
  bool each(Visit visit) const {  // false once `visit` asks to stop
    if (step > 0) {
      for (int v = first; v <= last; v += step)
        if (!(evenOnly && isOdd(v)) && !visit(v)) return false;
    } else {
      for (int v = first; v >= last; v += step)
        if (!(evenOnly && isOdd(v)) && !visit(v)) return false;
    }
    return true;
  }
};

}  // namespace

int countUniqueProblems(const std::string& problemType, std::int16_t numbersCode, Numbers& low,
                        Numbers& high) {
  const bool even = evenNumbersOnly(numbersCode);
  if (even) roundToEven(low, high);
  const int step = rangeStep(numbersCode);
  auto up = [&](int k) { return Values{low[k], high[k], step, even}; };
  auto down = [&](int k) { return Values{high[k], low[k], -step, even}; };

  int count = 0;
  // Counts one problem; false once the count has passed 100.
  auto counted = [&] { return ++count < uniqueCountCap; };

  if (answersNotNegative(problemType)) {
    // Only problems whose answer a/b - d/c is not negative: a * c >= d * b.
    down(1).each([&](long a) {
      return up(3).each([&](long b) {
        return down(4).each([&](long c) {
          return up(2).each([&](long d) { return a * c >= d * b ? counted() : true; });
        });
      });
    });
  } else if (leftFractionOnly(problemType)) {
    up(1).each([&](int) { return up(3).each([&](int) { return counted(); }); });
  } else {
    up(1).each([&](int) {
      return up(3).each([&](int) {
        return up(2).each([&](int) { return up(4).each([&](int) { return counted(); }); });
      });
    });
  }
  return count;
}

}  // namespace numbrax2
