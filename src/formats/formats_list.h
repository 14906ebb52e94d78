// The formats list viewer and its command menu.
#pragma once
#include "shell/app.h"

void viewFormatsList(App& app);
