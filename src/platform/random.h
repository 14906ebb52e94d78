// The uniform random generator of values in [0, 1), reseedable from the time of day.
#pragma once
#include <cstdint>

namespace numbrax2 {

class Clock;

class Random {
 public:
  Random(Clock& clock, std::uint64_t seed);
  // A seed that differs from run to run: the time, and the process, so two copies started
  // in the same second draw different worksheets.
  static std::uint64_t startSeed();

  // A value in [0, 1).
  double next();
  // a + floor(r x (b - a + 1)) for a fresh value r.
  int between(int a, int b);
  // Mixes the time of day into the state (or, once repeatFrom was called, the counter's
  // next value). Part of the old state is kept, so two reseeds within the same clock tick
  // do not restart the same sequence.
  void reseedFromTime();
  void seed(std::uint64_t value);
  // Makes every draw from now on the same in every run: the generator starts afresh from
  // `start`, and each reseeding mixes in the next value of a counter started at `start`
  // instead of the time of day.
  void repeatFrom(std::uint64_t start);

 private:
  std::uint64_t step();
  Clock& clock_;
  std::uint64_t state_[2];
  bool counting_ = false;  // reseeds take the counter's values, not the time
  std::uint64_t counter_ = 0;
};

}  // namespace numbrax2
