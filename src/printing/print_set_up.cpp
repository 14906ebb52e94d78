#include "printing/print_set_up.h"

// Built with the printing issue.
void printSetUp(App&, WorksheetSettings&, int) {}
