#include "headers/headers.h"

// Built next.
void editHeaders(App&) {}
