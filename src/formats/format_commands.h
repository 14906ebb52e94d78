// The commands of the formats list that change or inspect the whole table: rename,
// delete, count and sort.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

// How a command of the formats list ended.
enum class FormatOutcome { Cancelled, Found, NotFound, Done };

// Renames the format at currentFormatIndex.
FormatOutcome renameFormat(App& app);
// Removes the format at currentFormatIndex, after two questions.
FormatOutcome deleteFormat(App& app);
// Shows how many formats are stored, until Esc.
void showFormatCount(App& app);
// Sorts the table by name or by problem type, as the user chooses.
FormatOutcome sortFormats(App& app);

// The exchange sort behind sortFormats, on entries 1..formatCount by the trimmed,
// upper-cased name (byName) or problem type. True when any records were exchanged.
bool sortTable(FormatTable& table, bool byName);

}  // namespace numbrax2
