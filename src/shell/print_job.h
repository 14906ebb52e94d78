// The end of a print task: its job sent to the printer when the task is done, so that a
// printer reached through a spooler prints it then, while the user is still at the screen
// that printed it.
#pragma once
#include <string_view>

#include "shell/app.h"
#include "shell/error_recovery.h"

namespace numbrax2 {

// Sends the task's print job under `title` (the job's name, and a PDF's title): a printer
// that cannot take it is reported with `profile`, to be retried or given up, and a job
// given up is dropped whole. False when the user gave it up (abortFlag is then 1); true
// also when there was no job to send, abortFlag then left as the task left it.
bool finishPrintJob(App& app, RecoveryProfile profile, std::string_view title);

}  // namespace numbrax2
