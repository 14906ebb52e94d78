#include "printer/printer_codes.h"

// Built with the printer issue.
void sendPrinterCodes(App&, PrinterCodesMode, std::string& codes) { codes.clear(); }
