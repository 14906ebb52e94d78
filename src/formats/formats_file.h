// The formats file NUMBRAX2.DAT and the table it fills.
#pragma once
#include "shell/app.h"

void loadFormats(App& app);
void saveFormats(App& app);
