#include "headers/headers.h"

// Built with the headers issue.
void editHeaders(App&) {}
std::string loadActiveHeader(App&) { return ""; }
void printSampleHeader(App&, const std::string&) {}
