#include "formats/save_format.h"

// Built with the saved formats issue.
void saveFormat(App&, const WorksheetSettings&) {}
