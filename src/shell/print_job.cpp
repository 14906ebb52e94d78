/*
 * Ends the task's print job under guard, putting abortFlag back after a success and discarding the
 * job otherwise.
 */
#include "shell/print_job.h"

namespace numbrax2 {

bool finishPrintJob(App& app, RecoveryProfile profile, std::string_view title) {
  const AbortFlag before = app.abortFlag;
  if (guarded(app, profile, [&] { return app.printer.endJob(title); })) {
    app.abortFlag = before;
    return true;
  }
  app.printer.discardJob();
  return false;
}

}  // namespace numbrax2
