// The month calendar of the years 1899 to 2099.
#pragma once
#include <string>

#include "shell/app.h"

// `day` is today's day of the month as the title line shows it (with its leading blank).
void showCalendar(App& app, int year, int month, const std::string& day);
