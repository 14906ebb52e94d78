// Saved formats reached from the main menu, and changes still pending when the program
// is left.
#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

TEST(FormatsJourney, ChangeWhoseWriteWasAbandonedIsWrittenOnExit) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  t.files.fail(FileOp::Rename, IoError::DiskNotReady);
  t.keys.press({keys::enter, "r", "v"});                   // Worksheets > Recall > View list
  t.keys.press({keys::down, keys::enter, "d", "y", "y"});  // delete F2
  t.keys.press({keys::esc, keys::esc});                    // leave; abandon the rewrite
  t.keys.check([&] {
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  auto left = numbered(3);
  left.erase(left.begin() + 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(left));
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_TRUE(t.keys.exhausted());
}

// The rewrite at the exit fails and is abandoned: row 25 says the changes were not saved;
// N keeps them pending in the menu, and a later exit writes them.
TEST(FormatsJourney, AbandonedWriteAtTheExitAsksBeforeTheChangesAreLost) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  t.files.fail(FileOp::Rename, IoError::DiskNotReady, 2);
  t.keys.press({keys::enter, "r", "v"});
  t.keys.press({keys::down, keys::enter, "d", "y", "y"});  // delete F2
  t.keys.press({keys::esc, keys::esc});                    // leave the list; abandon the rewrite
  t.keys.press({keys::esc, "y", keys::esc}).check([&] {    // exit; abandon it again
    EXPECT_EQ(t.row(25), "    CHANGES TO THE FORMATS WERE NOT SAVED    Exit anyway Y/N ? " +
                             std::string(17, ' '));
    EXPECT_EQ(t.colorsAt(25, 3, 3), "71 74 74");
    EXPECT_EQ(t.colorsAt(25, 42, 2), "74 71");
    EXPECT_EQ(t.text(13, 31, 20), "Exit program: Y/N ? ");
  });
  t.keys.press({"x", keys::enter, "n"}).check([&] {  // other keys are ignored; N stays
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
    EXPECT_EQ(t.text(13, 26, 30), std::string(30, ' '));
    EXPECT_EQ(t.text(25, 4, 12), "<Esc> - exit");
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  });
  t.keys.press({keys::esc, "y"});  // the disk is back: written, and the program ends
  mainMenu(t.app);
  auto left = numbered(3);
  left.erase(left.begin() + 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(left));
  EXPECT_TRUE(t.keys.exhausted());
}

// Y at the warning leaves without the changes.
TEST(FormatsJourney, LeavingAnywayAfterAnAbandonedWriteEndsTheProgram) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  t.files.fail(FileOp::Rename, IoError::DiskNotReady, FaultyFiles::forever);
  t.keys.press({keys::enter, "r", "v", keys::enter, "d", "y", "y", keys::esc, keys::esc});
  t.keys.press({keys::esc, "y", keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
}

TEST(FormatsJourney, PrintListFromTheMenu) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.DAT", image(numbered(2)));
  t.keys.press({keys::enter, "r", "p", "y", keys::esc, "y"});
  mainMenu(t.app);
  const std::string& bytes = t.printer.bytes();
  EXPECT_NE(bytes.find("SAVED FORMATS"), std::string::npos);
  EXPECT_NE(bytes.find("F2"), std::string::npos);
  EXPECT_EQ(bytes.back(), '\f');
  EXPECT_TRUE(t.keys.exhausted());
}

}  // namespace
