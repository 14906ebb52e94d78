// The system date and time of day, and the names of the months.
#pragma once
#include <array>
#include <string_view>

namespace numbrax2 {

struct CalendarDate {
  int month = 1, day = 1, year = 2000;
};

// The months' names, January first: monthNames[month - 1].
inline constexpr std::array<std::string_view, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct ClockTime {
  int hours = 0, minutes = 0, seconds = 0;
  int milliseconds = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CalendarDate date() = 0;
  virtual ClockTime time() = 0;
};

// The machine's local date and time.
class SystemClock : public Clock {
 public:
  CalendarDate date() override;
  ClockTime time() override;
};

}  // namespace numbrax2
