#include "fileutil/file_utility.h"

// Built with the file utilities issue.
void fileUtility(App&, int) {}
