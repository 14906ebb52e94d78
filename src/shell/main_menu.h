// The main menu: title line with the live date and time, the menu bar, its pull-down
// menus and the exit prompt. The program runs in it from start to the confirmed exit.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

void mainMenu(App& app);

// The date of the title line, e.g. "December 21 2026".
std::string titleDate(const CalendarDate& date);
// The time of the title line, e.g. " 9:05 am " or " 12:30 pm ".
std::string titleTime(const ClockTime& time);

}  // namespace numbrax2
