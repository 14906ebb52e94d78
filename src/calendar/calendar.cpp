#include "calendar/calendar.h"

// Built with the calendar issue.
void showCalendar(App&, int, int, const std::string&) {}
