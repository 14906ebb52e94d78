// Installing a printer from the printer database NUMBRAX2.PDB into NUMBRAX2.PRN.
#pragma once
#include "shell/app.h"

void installPrinter(App& app);
