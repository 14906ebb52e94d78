// The machine's line printer, as NUMBRAX2_PRINTER chooses it: a value with a "/" is a
// device or file that receives the bytes; any other value names a CUPS destination, and
// none means the CUPS default destination. NUMBRAX2_PRINTER_FORMAT=text sends CUPS jobs
// as plain text, for CUPS's filters to lay out, instead of raw bytes.
#pragma once
#include <memory>
#include <string>

#include "platform/printer.h"

std::unique_ptr<LinePrinter> makeSystemPrinter();

// A device or file path that receives the bytes as they come, appended.
std::unique_ptr<LinePrinter> makeDevicePrinter(const std::string& path);

// A CUPS destination ("" for the default one), each task's bytes one job, sent as raw
// bytes or, when `asText`, as plain text.
std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, bool asText);
