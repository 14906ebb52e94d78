// Installing a printer from the printer database NUMBRAX2.PDB into NUMBRAX2.PRN.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

void installPrinter(App& app);

}  // namespace numbrax2
