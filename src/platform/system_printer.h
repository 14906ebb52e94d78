// The machine's line printer, as NUMBRAX2_PRINTER chooses it: a value with a "/" is a
// device or file that receives the bytes; any other value names a CUPS destination, and
// none means the CUPS default destination. A CUPS job holds what the destination prints:
// the raw bytes for a raw queue (a line printer's), the pages laid out as a PDF for every
// other destination; NUMBRAX2_PRINTER_FORMAT (raw, pdf or text) chooses one of them for
// every destination instead.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace numbrax2 {

std::unique_ptr<LinePrinter> makeSystemPrinter();

// A device or file path that receives the bytes as they come, appended.
std::unique_ptr<LinePrinter> makeDevicePrinter(const std::string& path);

enum class CupsFormat {
  Auto,  // what the destination takes: Raw for a raw queue, else Pdf
  Raw,   // the bytes as they are, printer codes included
  Pdf,   // the text laid out as 66-line pages, one to a sheet; no printer codes
};

// A CUPS destination ("" for the default one), each task's bytes one job.
std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, CupsFormat format);

// What is wrong with the printing settings of the environment (NUMBRAX2_PRINTER_FORMAT and
// NUMBRAX2_PAPER), one line for each variable whose value the program does not know, naming
// the variable, its value and the values it takes; none when both are unset, empty or known.
std::vector<std::string> printSettingsProblems();

}  // namespace numbrax2
