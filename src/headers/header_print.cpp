/*
 * Header lines pass one at a time through sendPrinterLine, which joins text and line end into a
 * single write before error recovery sees it.
 */
#include "headers/header_print.h"

#include "shell/screen_kit.h"

namespace numbrax2 {

bool sendPrinterLine(App& app, RecoveryProfile profile, std::string_view line) {
  std::string bytes(line);
  bytes += "\r\n";
  return guarded(app, profile, [&] { return app.printer.write(bytes); });
}

bool printHeaderLines(App& app, RecoveryProfile profile, const std::vector<std::string>& titleLines,
                      const std::function<void()>& between) {
  if (!sendPrinterLine(app, profile, "")) return false;
  // An empty std::function tests false, so the default argument skips this step; calling it would
  // throw.
  if (between) between();
  if (!sendPrinterLine(app, profile, "")) return false;
  for (const std::string& line : titleLines)
    if (!sendPrinterLine(app, profile, blanks(6) + line)) return false;
  return sendPrinterLine(app, profile, "");
}

}  // namespace numbrax2
