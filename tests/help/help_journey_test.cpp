// From the main menu: Help opens the supplied help file's index, a hot letter opens its
// topic, and Right in the index leaves the help with the next menu entry selected.
#include <gtest/gtest.h>

#include <filesystem>

#include "help/help_file.h"
#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

TEST(HelpJourney, FromTheMenuBarToATopicAndOnToWorksheets) {
  TestPlatform t;
  wireRoutines(t.app);
  std::filesystem::copy_file(NUMBRAX2_BUILT_HELP_FILE, t.suppliedDir() + "/" + helpfile::name);

  t.keys.press({keys::left, keys::enter}).check([&] {
    EXPECT_EQ(t.text(5, 37, 10), "Help Index");
  });
  t.keys.press("l").check([&] {  // Ca^lendar
    EXPECT_EQ(t.text(4, 6, 8), "CALENDAR");
    EXPECT_EQ(t.text(22, 6, 4), " 20 ");
  });
  t.keys.press({keys::esc, keys::right}).check([&] {
    EXPECT_EQ(t.colorsAt(2, 8, 1), "74") << "Worksheets selected, after Help";
    EXPECT_EQ(t.text(5, 37, 10), std::string(10, ' '));
  });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted()) << t.dump();
}

}  // namespace
