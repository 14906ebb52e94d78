// Times the generation of five worksheet pages (5 across, 10 down, each page different)
// for settings chosen to be slow: wide ranges, Subtraction ranges in which few problems
// have no negative difference, and unique counts that claim problems the ranges do not
// hold. Built and run by bench/generation.sh; not part of the tests.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "printing/worksheet_engine.h"

using namespace numbrax2;

namespace {

struct Case {
  const char* name;
  const char* type;
  std::int16_t mixCode, numbersCode;
  // Ranges in settings order: 1 left top, 2 right top, 3 left bottom, 4 right bottom.
  std::array<std::int16_t, 5> low, high;
  std::int16_t uniqueCount;
};

// clang-format off
const Case cases[] = {
    {"Addition, all 1-99", "Addition", 0, 1, {0, 1, 1, 1, 1}, {0, 99, 99, 99, 99}, 101},
    {"Variety A+S+M+D, all 1-99", "Variety", 3, 1, {0, 1, 1, 1, 1}, {0, 99, 99, 99, 99}, 101},
    {"Reduction, 1-99", "Reduction", 0, 1, {0, 1, 1, 1, 1}, {0, 99, 1, 99, 1}, 101},
    {"Subtraction, all 0/1-99", "Subtraction", 0, 1, {0, 0, 1, 1, 1}, {0, 99, 99, 99, 99}, 101},
    {"Subtraction, even only 2-98", "Subtraction", 0, 2, {0, 2, 2, 2, 2}, {0, 98, 98, 98, 98}, 101},
    {"Subtraction, LB 40-60 RT 10-20 (D below its range)", "Subtraction", 0, 1,
     {0, 1, 10, 40, 10}, {0, 50, 20, 60, 20}, 101},
    {"Subtraction, LB/RT 90-99 (0.6% not negative)", "Subtraction", 0, 1, {0, 1, 90, 90, 1},
     {0, 99, 99, 99, 99}, 101},
    {"Subtraction, LB/RT 95-99 (365 of 245025)", "Subtraction", 0, 1, {0, 1, 95, 95, 1},
     {0, 99, 99, 99, 99}, 101},
    {"Subtraction, LB/RT 96-99 (152 of 156816, drawing gives up)", "Subtraction", 0, 1,
     {0, 1, 96, 96, 1}, {0, 99, 99, 99, 99}, 101},
    {"Subtraction, LB/RT 97-99, 50 unique, listed", "Subtraction", 0, 1, {0, 1, 97, 97, 1},
     {0, 99, 99, 99, 99}, 50},
    {"Subtraction, count says >100, none exist (6.1M combinations)", "Subtraction", 0, 1,
     {0, 0, 50, 50, 1}, {0, 49, 99, 99, 49}, 101},
    {"Addition, count says >100, 4 exist", "Addition", 0, 1, {0, 1, 1, 3, 4}, {0, 2, 1, 3, 5}, 101},
};
// clang-format on

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  SystemClock clock;
  Random random(clock, std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::printf("| settings (5 pages, 5 x 10, each different) | runs | median ms | max ms |\n");
  std::printf("|---|---|---|---|\n");
  for (const Case& c : cases) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
      WorksheetSettings s;
      s.problemType = c.type;
      s.acrossCount = 5;
      s.downCount = 10;
      s.mixCode = c.mixCode;
      s.numbersCode = c.numbersCode;
      s.low = c.low;
      s.high = c.high;
      s.uniqueCount = c.uniqueCount;
      SlotGrid grid;
      const auto start = std::chrono::steady_clock::now();
      fillSlots(random, grid, s, 5, PageMode::EachDifferent);
      const auto end = std::chrono::steady_clock::now();
      times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("| %s | %d | %.2f | %.2f |\n", c.name, runs, times[times.size() / 2], times.back());
  }
  std::printf("\npeak memory: %ld kB\n", peakKilobytes());
  return 0;
}
