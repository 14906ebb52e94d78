// The month calendar of the years 1899 to 2099.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// `day` is today's day of the month as the title line shows it (with its leading blank).
// Shows that month's calendar with today's day highlighted; "S" asks for another year and
// month; Esc, Enter or Up return to the menu.
void showCalendar(App& app, int year, int month, const std::string& day);

// Divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);

struct MonthStart {
  int firstWeekday = 0;  // 0 Sunday .. 6 Saturday
  int days = 0;
};
// The weekday of the first of the month and the month's length, counted in days from
// Sunday, 1 January 1899. `month` is 1 to 12 (anything else throws std::out_of_range).
MonthStart monthStart(int year, int month);

// Asks `prompt` at `row` (column 22, black on cyan) and reads whole numbers on the echoed
// line input until one lies within lowest..highest.
int askNumber(App& app, const std::string& prompt, int row, int lowest, int highest);

}  // namespace numbrax2
