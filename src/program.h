// The whole program: every subsystem's routines wired into the context, and the run.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

// Connects the routines of every subsystem to `app.routines`.
void wireRoutines(App& app);

}  // namespace numbrax2
