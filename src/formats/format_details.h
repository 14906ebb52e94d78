// The details of a saved format, with the picture of one problem, and recall for printing.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

// Shows the format at currentFormatIndex; Enter prints worksheets from a copy of its
// settings, Esc returns.
void showFormatDetails(App& app);

}  // namespace numbrax2
