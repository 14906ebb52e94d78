// Recovery from failed file and printer operations: the prompts on row 25, the retry or
// abandon choice, and the guarded-operation helper that every such operation goes through.
#pragma once
#include <functional>
#include <string>

#include "platform/io_error.h"
#include "shell/app.h"

namespace numbrax2 {

// Which codes a screen may correct and how its unexpected-error prompt reads.
enum class RecoveryProfile {
  MWSSUB3,   // help, file utilities, header and printer editors: named codes retried, 55 Esc only
  FORMAT3,   // saved formats and the line editor: every named code but 55 and 99 retried
  PRINT,     // print set-up, output and printer set-up: the same rules as FORMAT3
  NUMBRAX2,  // the create-worksheet flow: as FORMAT3, less a bad file name and a missing path
  FORMAT2,   // problems across and down, number ranges: only an unavailable device retried
  CAL,       // the calendar: reports only, and leaves abortFlag as it was
  MENUS3,    // menus, the screen kit, small dialogs: reports only, abortFlag and cursor untouched
};

enum class Recovery { Retry, Abandon };

// A failure that ends a task run without prompts (RecoveryPolicy::EndTask): its code and
// the message the prompt would have shown. Deliberately no std::exception, so that no
// screen takes it for an unexpected error of its own.
struct TaskFailed {
  IoError code;
  std::string message;  // as the prompt names it: "PRINTER NOT READY", "DISK IS FULL", ...
};

// Shows the prompt for `code`, waits for the user and sets abortFlag: 0 on retry, 1 on
// abandon (the report-only profiles CAL and MENUS3 leave it as it was). Under the policy
// EndTask it shows nothing and throws TaskFailed instead.
Recovery recoverFromError(App& app, IoError code, RecoveryProfile profile);

// The failure's name as the prompt for `code` shows it in `profile`, without the blanks
// around it: " DISK IS FULL " is "DISK IS FULL", an unanticipated error carries its number.
std::string failureMessage(IoError code, RecoveryProfile profile);

// Runs `operation` guarded: abortFlag to 0, run, and on failure recover, repeating while
// the user retries. The screen is brought up to date before every attempt, since a file
// or printer operation may take a while. True when the operation finally succeeded; false when it
// was abandoned (abortFlag then says so).
bool guarded(App& app, RecoveryProfile profile, const std::function<IoError()>& operation);

// Runs `operation` with quiet handling: a failure is abandoned at once, with nothing
// shown (abortFlag 1).
bool quietly(App& app, const std::function<IoError()>& operation);

// Row 25 in blue on cyan: 34 blanks, "PLEASE WAIT", 35 blanks.
void showPleaseWait(App& app);

// The error code an unexpected failure (an exception from the standard library) carries.
IoError unexpectedErrorCode(const std::exception& failure);

// Runs a screen so that an unexpected failure inside it is reported with the screen's
// profile instead of ending the program.
void runScreen(App& app, RecoveryProfile profile, const std::function<void()>& screen);

}  // namespace numbrax2
