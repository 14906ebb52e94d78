// The create-worksheet flow: digits, number ranges, problems across and down, the Variety
// mix, then saving or printing from the settings.
#pragma once
#include <cstdint>
#include <string>

#include "core/problem_numbers.h"
#include "shell/app.h"

namespace numbrax2 {

// Runs the whole flow for `problemType` (one of the seven problem type words) and returns
// to the main menu.
void createWorksheet(App& app, const std::string& problemType);

// The digits screen: sets digits 1 to 4 (1 or 2) on a picture of one problem. False when
// the user pressed Esc.
bool chooseDigits(App& app, const std::string& problemType, const std::string& sign,
                  Numbers& digits);

}  // namespace numbrax2
