// The machine's line printer, as NUMBRAX2_PRINTER chooses it.
#pragma once
#include <memory>

#include "platform/printer.h"

std::unique_ptr<LinePrinter> makeSystemPrinter();
