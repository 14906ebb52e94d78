// Print set-up: pages, page mode, destination, line type and printer functions, then the
// output of the worksheets.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

// origin 1: called from the create-worksheet flow; 2: from a recalled format.
void printSetUp(App& app, WorksheetSettings& settings, PrintOrigin origin);

}  // namespace numbrax2
