// The help viewer over NUMBRAX2.HLP.
#pragma once
#include "shell/app.h"

// 0: left with Esc (or Up on page 1); 1: Right in the index; 2: Left in the index.
int showHelp(App& app);
