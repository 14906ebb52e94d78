#include "printer/install_printer.h"

// Built with the printer issue.
void installPrinter(App&) {}
