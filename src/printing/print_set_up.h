// Print set-up: pages, page mode, destination, line type and printer functions, then the
// output of the worksheets.
#pragma once
#include "printing/print_questions.h"
#include "shell/app.h"

namespace numbrax2 {

// origin 1: called from the create-worksheet flow; 2: from a recalled format.
void printSetUp(App& app, WorksheetSettings& settings, PrintOrigin origin);

// The run of print set-up with its questions answered by `questions`: the pages and the
// page mode, the problems of every page made at once, then the destination and the output
// of the worksheets, as often as a cancelled file name brings the destination back.
// printSetUp is this run with the questions asked on the screen.
void printRun(App& app, WorksheetSettings& settings, PrintOrigin origin, PrintQuestions& questions);

}  // namespace numbrax2
