// The printed list of saved formats.
#pragma once
#include "shell/app.h"

void printFormatsList(App& app);
