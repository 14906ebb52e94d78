/*
 * Reads the machine's clock afresh on each call and breaks it into local date or time of day.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace numbrax2 {

namespace {
std::tm localNow(int* milliseconds) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Taken from the same reading as the seconds, so both belong to one instant.
  if (milliseconds)
    *milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}
}  // namespace

CalendarDate SystemClock::date() {
  std::tm tm = localNow(nullptr);
  // std::tm counts months from 0 and years from 1900.
  return {tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900};
}

ClockTime SystemClock::time() {
  int ms = 0;
  std::tm tm = localNow(&ms);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

}  // namespace numbrax2
