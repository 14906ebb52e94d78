// Saving the settings of the create flow as a named format.
#pragma once
#include "shell/app.h"

void saveFormat(App& app, const WorksheetSettings& settings);
