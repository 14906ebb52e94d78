// The printed list of saved formats: a table of one line per format on the printer.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// Asks, then prints the heading and one line per format, ended by a form feed.
void printFormatsList(App& app);

// The text of a format's line from column 1, as it is sent after the move to column 4.
std::string formatListLine(const WorksheetFormat& format);

}  // namespace numbrax2
