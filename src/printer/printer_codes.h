// Sending the control codes of one function of the installed printer.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

enum class PrinterCodesMode {
  FromMenu = 0,
  SetUpRight = 1,
  SetUpLeft = 2,
  PageStartPrinter = 4,
  PageStartFile = 5,
};

// In mode PageStartFile `codes` receives one character per code; it is emptied on entry.
// abortFlag 3 on return: the user abandoned a failed printer operation while sending. In
// mode FromMenu the functions sent go to the printer as one job when the list is left.
void sendPrinterCodes(App& app, PrinterCodesMode mode, std::string& codes);

// The name of a print job that holds printer functions alone.
inline constexpr const char* printerFunctionsTitle = "NUMBRAX 2 printer functions";

}  // namespace numbrax2
