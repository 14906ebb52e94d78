// Load, backup and delete of the program's data files between the current directory and
// drives A to K.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// operation: 1 Load (drive to current directory), 2 Backup (current directory to drive),
// 3 Delete (from the current directory).
void fileUtility(App& app, int operation);

// Whether a name the user typed is a plain file name: no folder in it ("/", "\"), no
// drive ("X:"), not "." or "..".
bool isPlainFileName(const std::string& name);

}  // namespace numbrax2
