// F3 of the header editor: the displayed text printed as the header of a sample page.
#include "core/text.h"
#include "headers/header_print.h"
#include "headers/header_text.h"
#include "headers/headers.h"
#include "shell/print_job.h"

namespace numbrax2 {

void printSampleHeader(App& app, const std::string& text) {
  std::string line;
  if (!isBlankHeader(text) && !trimmed(text).empty())
    line = withDate(printable(text), dateText(app), DateFill::Sample);
  // The line editor's own operation: its printer failures use the editor's profile, and
  // editing goes on however the print ends. Each sample is a job of its own.
  printHeaderLines(app, RecoveryProfile::FORMAT3, {line, "###-1"});
  finishPrintJob(app, RecoveryProfile::FORMAT3, "NUMBRAX 2 sample header");
}

}  // namespace numbrax2
