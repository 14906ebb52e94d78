#include "worksheet/create_worksheet.h"

// Built with the worksheet definition issue.
void createWorksheet(App&, const std::string&) {}
