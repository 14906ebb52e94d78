#include "formats/printed_list.h"

// Built with the saved formats issue.
void printFormatsList(App&) {}
