// Saved formats reached from the main menu, and changes still pending when the program
// is left.
#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace fixtures;

namespace {

TEST(FormatsJourney, ChangeWhoseWriteWasAbandonedIsWrittenOnExit) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  t.files.fail(FileOp::Rename, ioerr::diskNotReady);
  t.keys.press({keys::enter, "r", "v"});                          // Worksheets > Recall > View list
  t.keys.press({keys::down, keys::enter, "d", "y", "y"});          // delete F2
  t.keys.press({keys::esc, keys::esc});                           // leave; abandon the rewrite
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
