#include "formats/formats_list.h"

// Built with the saved formats issue.
void viewFormatsList(App&) {}
