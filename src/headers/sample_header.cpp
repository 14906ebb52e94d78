// F3 of the header editor: the displayed text printed as the header of a sample page.
#include "core/text.h"
#include "headers/header_print.h"
#include "headers/header_text.h"
#include "headers/headers.h"

namespace numbrax2 {

void printSampleHeader(App& app, const std::string& text) {
  std::string line;
  if (!isBlankHeader(text) && !trimmed(text).empty())
    line = withDate(printable(text), dateText(app), DateFill::Sample);
  // The line editor's own operation: its printer failures use the editor's profile, and
  // editing goes on however the print ends.
  printHeaderLines(app, RecoveryProfile::FORMAT3, {line, "###-1"});
}

}  // namespace numbrax2
