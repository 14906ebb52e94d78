#include "help/help_viewer.h"

// Built with the help issue.
int showHelp(App&) { return 0; }
