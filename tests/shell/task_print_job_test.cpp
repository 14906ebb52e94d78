// The end of a task from the main menu: its print job is sent, and a printer that cannot
// take it is reported like any failed printer operation, to be retried or given up.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

const std::string notReadyPrompt =
    "   <Esc> - exit    PRINTER NOT READY    correct problem - any key to continue   ";

// Starts Utilitys > Printer, whose routine prints a byte, with the printer failing to
// take the job `failures` times; `answers` are the keys given at the prompts.
void printFromATask(TestPlatform& t, int failures, std::initializer_list<std::string> answers) {
  t.app.routines.printerCodesFromMenu = [](App& app) { app.printer.write("x"); };
  t.printer.failEndJob(IoError::PrinterNotReady, failures);
  t.keys.press({keys::right, keys::right, keys::enter, "p"});
  t.keys.check([&] {
    EXPECT_EQ(t.text(25, 1, 80), notReadyPrompt) << t.dump();
    EXPECT_EQ(t.colorsAt(25, 19, 1), "74");
  });
  t.keys.press(answers);
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
}

TEST(TaskPrintJob, AJobThePrinterCannotTakeIsRetriedUntilItIsTaken) {
  TestPlatform t;
  printFromATask(t, 2, {"a", "a"});
  EXPECT_EQ(t.printer.endJobCalls(), 3) << "two failures, then the job was taken";
  EXPECT_EQ(t.printer.jobsEnded(), 1);
  EXPECT_EQ(t.printer.jobsDiscarded(), 0);
}

TEST(TaskPrintJob, EscAtTheFailedJobDropsItAndTheMenuGoesOn) {
  TestPlatform t;
  printFromATask(t, 1, {keys::esc});
  EXPECT_EQ(t.printer.jobsDiscarded(), 1);
  EXPECT_EQ(t.printer.jobsEnded(), 0);
}

}  // namespace
