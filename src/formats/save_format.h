// Saving the settings of the create flow as a named format.
#pragma once
#include "shell/app.h"

namespace numbrax2 {

void saveFormat(App& app, const WorksheetSettings& settings);

}  // namespace numbrax2
