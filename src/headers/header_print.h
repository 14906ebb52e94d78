// Sending the header lines of a page to the printer: the one operation behind the page
// headers of the printed worksheets and answer sheets and the header editor's sample.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app.h"
#include "shell/error_recovery.h"

namespace numbrax2 {

// Sends `line` followed by carriage return and line feed to the printer, guarded with
// `profile`. False when the user abandoned it (abortFlag is then 1).
bool sendPrinterLine(App& app, RecoveryProfile profile, std::string_view line);

// The top of a printed page: an empty line, then `between` runs (the page output shows
// its status there), another empty line, each of `titleLines` behind six blanks, and an
// empty line. Every line is its own guarded send; the first one abandoned ends the
// header at once (false, abortFlag 1) and nothing after it is sent.
//   worksheet page: titleLines {header text, page identifier "123-1"}
//   answer sheet:   titleLines {"ANSWER SHEET  123-1  Addition"}
bool printHeaderLines(App& app, RecoveryProfile profile, const std::vector<std::string>& titleLines,
                      const std::function<void()>& between = {});

}  // namespace numbrax2
