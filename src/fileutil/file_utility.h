// Load, backup and delete of the data files between the current directory and drives A
// to K.
#pragma once
#include "shell/app.h"

// operation: 1 Load, 2 Backup, 3 Delete.
void fileUtility(App& app, int operation);
