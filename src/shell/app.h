// The context handed to every screen: the platform services and the program-wide state.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/format_record.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace numbrax2 {

struct App;

// The shared flag that tells a caller how its last guarded operation ended; the caller
// clears it before the operation and tests it right after.
enum class AbortFlag : std::int16_t {
  Clear = 0,           // the last guarded operation completed, possibly after retries
  Abandoned = 1,       // the user abandoned it with Esc
  CodesAbandoned = 3,  // a printer operation was abandoned while printer codes were sent
};

// Where a print run was started from; each places the print screens differently.
enum class PrintOrigin : std::int16_t {
  CreateFlow = 1,      // the create-worksheet flow
  RecalledFormat = 2,  // the details of a recalled format
};

// How a failed file or printer operation is met. The screens show the error prompt, where
// the user retries or gives up; a task run from the command line has nobody to ask, so
// the failure ends the task (recoverFromError throws TaskFailed, error_recovery.h).
enum class RecoveryPolicy { Prompt, EndTask };

// Routines of the subsystems that the shell and the worksheet flow start but do not build
// on (the menu's screens, saving and printing from the create flow, the sample header of
// the line editor). The program wires them at start; a test wires what it needs.
struct Routines {
  // Main menu items.
  std::function<void(App&, const std::string& problemType)> createWorksheet;
  std::function<void(App&)> viewFormatsList;
  std::function<void(App&)> printFormatsList;
  std::function<void(App&, int operation)> fileUtility;
  std::function<void(App&)> editHeaders;
  std::function<void(App&, int year, int month, const std::string& day)> showCalendar;
  std::function<void(App&)> printerCodesFromMenu;
  std::function<void(App&)> installPrinter;
  std::function<void(App&)> editCustomPrinter;
  std::function<int(App&)> showHelp;

  // The end of the create-worksheet flow.
  std::function<void(App&, const WorksheetSettings&)> saveFormat;
  std::function<void(App&, WorksheetSettings&, PrintOrigin origin)> printSetUp;

  // F3 of the header line editor: prints `text` as a sample page header.
  std::function<void(App&, const std::string& text)> printSampleHeader;

  // Runs before the program ends (the exit prompt, or a signal when `quiet`): writes
  // changes that are still pending. False when some are left unwritten.
  std::function<bool(App&, bool quiet)> beforeExit;
};

struct App {
  Screen& screen;
  Keyboard& keys;
  LinePrinter& printer;
  Files& files;
  Clock& clock;
  Random& random;

  AbortFlag abortFlag = AbortFlag::Clear;
  RecoveryPolicy recovery = RecoveryPolicy::Prompt;
  FormatTable formats;
  Routines routines;
};

}  // namespace numbrax2
