// From the main menu: install a printer of the supplied database, then send one of its
// functions with Utilitys > Printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

TEST(PrinterJourney, InstallTheSuppliedEpsonThenSendItsSetPage) {
  TestPlatform t;
  wireRoutines(t.app);
  const auto supplied =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "share/numbrax2/NUMBRAX2.PDB";
  std::filesystem::copy_file(supplied, t.suppliedDir() + "/NUMBRAX2.PDB");

  t.keys.press({keys::right, keys::right, keys::enter, "I"});  // Utilitys > Install printer
  t.keys.press("E");                                           // Epson ESC/P
  t.keys.press({keys::enter, "P"});                            // the bar stays on Utilitys: Printer
  t.keys.press({"S", keys::esc});                              // Set Page, then out
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted()) << t.dump();

  EXPECT_EQ(t.readFile("NUMBRAX2.PRN").substr(0, 14), "^Epson ESC/P\r\n");
  EXPECT_EQ(t.printer.bytes(), "\x1b" "2" "\x1b" "CB");
  EXPECT_GE(t.printer.jobsEnded(), 1);
}

}  // namespace
