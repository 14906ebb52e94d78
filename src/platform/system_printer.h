// The machine's line printer, as NUMBRAX2_PRINTER chooses it: a value with a "/" is a
// device or file that receives the bytes; any other value names a CUPS destination, and
// none means the CUPS default destination. CUPS jobs are raw bytes, or, with
// NUMBRAX2_PRINTER_FORMAT=pdf or text, pages laid out as a PDF (which every driverless
// printer takes and CUPS converts for the others).
#pragma once
#include <memory>
#include <string>

#include "platform/printer.h"

namespace numbrax2 {

std::unique_ptr<LinePrinter> makeSystemPrinter();

// A device or file path that receives the bytes as they come, appended.
std::unique_ptr<LinePrinter> makeDevicePrinter(const std::string& path);

enum class CupsFormat {
  Raw,  // the bytes as they are, printer codes included
  Pdf,  // the text laid out as 66-line pages, one to a sheet; no printer codes
};

// A CUPS destination ("" for the default one), each task's bytes one job.
std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, CupsFormat format);

}  // namespace numbrax2
