// The custom printer editor for NUMBRAX2.PRC.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

void editCustomPrinter(App& app);

}  // namespace numbrax2
