// The custom printer editor for NUMBRAX2.PRC.
#pragma once
#include "shell/app.h"

void editCustomPrinter(App& app);
