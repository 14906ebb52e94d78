// The create-worksheet flow: digits, number ranges, problems across and down, the Variety
// mix, then saving or printing from the settings.
#pragma once
#include <string>

#include "shell/app.h"

void createWorksheet(App& app, const std::string& problemType);
