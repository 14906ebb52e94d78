// The headers file NUMBRAX2.HDR, its editor, and the active header for printing.
// (The header texts are in header_text.h, the printing of header lines in header_print.h,
// the file's records in headers_file.h.)
//
// Which file holds what:
//   header_editor.cpp   editHeaders
//   active_header.cpp   loadActiveHeader
//   sample_header.cpp   printSampleHeader
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// The header editor screen (Utilitys > Headers).
void editHeaders(App& app);
// The active header (record 1) with the date filled in, 70 characters, or "" when the
// file is missing or record 1 cannot be read. Never prompts; leaves abortFlag as it was;
// ends with row 25 blank in white on blue.
std::string loadActiveHeader(App& app);
// F3 of the header editor: prints `text` as a sample page header.
void printSampleHeader(App& app, const std::string& text);

}  // namespace numbrax2
