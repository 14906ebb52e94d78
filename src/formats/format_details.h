// The details of a saved format, with the picture of one problem, and recall for printing.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// Why a format's settings print nothing, as the details screen says it on row 25 (" No
// problems in these ranges - nothing to print ", ...); empty when they can be printed.
std::string whyNothingToPrint(const WorksheetSettings& settings);

// Shows the format at currentFormatIndex; Enter prints worksheets from a copy of its
// settings, Esc returns.
void showFormatDetails(App& app);

}  // namespace numbrax2
