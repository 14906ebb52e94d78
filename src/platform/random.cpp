/*
 * Two 64-bit words are stepped by xorshift128+ and scaled to a double for next and between. Seeds
 * and clock readings enter through splitmix. Seeding and reseeding both rule out an all-zero
 * state, from which step would yield only zeros.
 */
#include "platform/random.h"

#include <unistd.h>

#include <cmath>
#include <ctime>

#include "platform/clock.h"

namespace numbrax2 {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

Random::Random(Clock& clock, std::uint64_t seedValue) : clock_(clock) { seed(seedValue); }

void Random::seed(std::uint64_t value) {
  state_[0] = splitmix(value);
  state_[1] = splitmix(value);
  if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

// xorshift128+
std::uint64_t Random::step() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::next() { return static_cast<double>(step() >> 11) * (1.0 / 9007199254740992.0); }

// With a = 1, b = 6 and a draw of 0.5 this gives 1 + floor(3.0) = 4.
int Random::between(int a, int b) { return a + static_cast<int>(std::floor(next() * (b - a + 1))); }

void Random::reseedFromTime() {
  std::uint64_t mix = 0;
  if (counting_) {
    mix = counter_++;
  } else {
    ClockTime t = clock_.time();
    const long long sinceMidnight =  // in milliseconds
        ((t.hours * 60LL + t.minutes) * 60 + t.seconds) * 1000 + t.milliseconds;
    mix = static_cast<std::uint64_t>(sinceMidnight);
  }
  // Only the first word takes the mix; the second carries the old state on.
  state_[0] ^= splitmix(mix);
  step();
  if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

void Random::repeatFrom(std::uint64_t start) {
  seed(start);
  counting_ = true;
  counter_ = start;
}

std::uint64_t Random::startSeed() {
  // The process id goes above the low 32 bits of the time.
  return static_cast<std::uint64_t>(std::time(nullptr)) ^
         (static_cast<std::uint64_t>(::getpid()) << 32);
}

}  // namespace numbrax2
