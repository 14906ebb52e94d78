// The headers file NUMBRAX2.HDR, its editor, and the active header for printing.
#pragma once
#include <string>

#include "shell/app.h"

void editHeaders(App& app);
// The active header with the date filled in (70 characters), or "" when it cannot be read.
std::string loadActiveHeader(App& app);
// F3 of the header editor: prints `text` as a sample page header.
void printSampleHeader(App& app, const std::string& text);
