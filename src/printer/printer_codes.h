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
// abortFlag 3 on return: the user abandoned a failed printer operation while sending.
void sendPrinterCodes(App& app, PrinterCodesMode mode, std::string& codes);

}  // namespace numbrax2
