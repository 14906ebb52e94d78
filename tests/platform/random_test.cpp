// The random generator: reseeding mixes in the time of day, or, for a repeatable run, a
// counter started at the seed.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_doubles.h"

using namespace numbrax2;

namespace {

// Draws as a print run makes them: a reseed, then a few numbers, several times over.
std::vector<int> draws(Random& random, FixedClock& clock) {
  std::vector<int> out;
  for (int round = 0; round < 4; ++round) {
    clock.set({12, 21, 2026}, {9, 5 + round, round * 7, round * 13});
    random.reseedFromTime();
    for (int n = 0; n < 5; ++n) out.push_back(random.between(100, 999));
  }
  return out;
}

TEST(Random, ARepeatableRunDrawsTheSameWhateverTheTimeAndTheStartingState) {
  FixedClock clockA, clockB;
  Random a(clockA, 1), b(clockB, 2);
  a.between(1, 6);  // a generator that has already been used
  a.repeatFrom(7);
  b.repeatFrom(7);
  clockB.setTime(23, 59);  // another time of day does not count
  const std::vector<int> first = draws(a, clockA);
  std::vector<int> second;
  for (int round = 0; round < 4; ++round) {
    b.reseedFromTime();
    for (int n = 0; n < 5; ++n) second.push_back(b.between(100, 999));
  }
  EXPECT_EQ(second, first);

  Random c(clockA, 1);
  c.repeatFrom(8);
  EXPECT_NE(draws(c, clockA), first);
}

TEST(Random, WithoutASeedEveryReseedTakesTheTimeOfDay) {
  FixedClock clockA, clockB;
  Random a(clockA, 3), b(clockB, 3);
  clockA.setTime(9, 5);
  clockB.setTime(9, 6);
  a.reseedFromTime();
  b.reseedFromTime();
  EXPECT_NE(a.next(), b.next());
}

}  // namespace
