#include "printer/custom_printer.h"

// Built with the printer issue.
void editCustomPrinter(App&) {}
