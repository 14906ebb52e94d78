// The formats file NUMBRAX2.DAT and the table it fills: loading it once per run and
// rewriting it whole after a change.
#pragma once
#include "core/data_files.h"
#include "shell/app.h"

namespace numbrax2 {

inline constexpr const char* formatsFileName = datafile::formats;
inline constexpr const char* formatsScratchName = datafile::formatsScratch;

// Reads the file's first 100 records into app.formats and sets formatsLoaded. Reading needs
// no write access; a missing file is created empty where the folder allows it. abortFlag
// 1 afterwards: the user abandoned loading.
void loadFormats(App& app);

// Writes the table to a new TEMP.DAT, followed by any records past the 100th that the old
// file holds (copied from it unchanged), makes it durable and renames it over NUMBRAX2.DAT
// in one step; clears tableChanged when done. Abandoned at any step, NUMBRAX2.DAT stays as
// it was and tableChanged keeps its value.
void saveFormats(App& app);

// The same rewrite. With `quiet`, a failure gives up at once without any prompt or screen
// output (the program is being ended by a signal).
void rewriteFormats(App& app, bool quiet);

}  // namespace numbrax2
