// The formats list viewer, its command menu and the search by name.
#pragma once
#include "formats/format_commands.h"
#include "shell/app.h"

namespace numbrax2 {

// The saved formats ten to a page; a chosen format opens the command menu. Changes made
// on the list are written when it is left with Esc.
void viewFormatsList(App& app);

// The commands for the format at currentFormatIndex and for the whole list.
FormatOutcome formatCommandMenu(App& app);

// Asks for a text and finds the first format whose name begins with it, else the first
// whose name contains it; sets currentFormatIndex when found.
FormatOutcome locateFormat(App& app);

// Writes changes of the table that are still pending when the program ends; `quiet` when
// a signal ends it and no prompt may be shown. False when changes are still pending (the
// rewrite failed or was abandoned).
bool writePendingFormats(App& app, bool quiet);

}  // namespace numbrax2
