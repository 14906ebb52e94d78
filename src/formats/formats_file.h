// The formats file NUMBRAX2.DAT and the table it fills: loading it once per run and
// rewriting it whole after a change.
#pragma once
#include "shell/app.h"

inline constexpr const char* formatsFileName = "NUMBRAX2.DAT";
inline constexpr const char* formatsScratchName = "TEMP.DAT";

// Reads the whole file into app.formats (creating an empty file when there is none) and
// sets formatsLoaded. abortFlag 1 afterwards: the user abandoned loading.
void loadFormats(App& app);

// Writes the table (and any records past the 100th that the file held) to TEMP.DAT, makes
// it durable and renames it over NUMBRAX2.DAT in one step; clears tableChanged when done.
// Abandoned at any step, NUMBRAX2.DAT stays as it was and tableChanged keeps its value.
void saveFormats(App& app);

// The same rewrite. With `quiet`, a failure gives up at once without any prompt or screen
// output (the program is being ended by a signal).
void rewriteFormats(App& app, bool quiet);
