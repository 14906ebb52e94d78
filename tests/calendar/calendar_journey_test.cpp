// From the main menu: Utilitys > Calendar shows the month of the system date with its day
// highlighted, and another month keeps that day highlighted.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

TEST(CalendarJourney, TodayFromTheSystemDate) {
  TestPlatform t;
  wireRoutines(t.app);
  t.clock.setDate(3, 5, 2024);  // 5 March 2024, a Tuesday; 1 March was a Friday
  t.keys.press({keys::right, keys::right, keys::enter, "C"}).check([&] {
    EXPECT_EQ(t.text(8, 34, 10), "March 2024");
    EXPECT_EQ(t.text(11, 48, 2), " 1");
    EXPECT_EQ(t.text(12, 33, 2), " 5");
    EXPECT_EQ(t.colorsAt(12, 33, 2), "31 31");
  });
  t.keys.press("s").type("2024").press(keys::enter).type("2").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(8, 33, 13), "February 2024");
    // 5 February 2024 was a Monday.
    EXPECT_EQ(t.colorsAt(12, 28, 2), "31 31");
  });
  t.keys.press(keys::esc).check([&] {
    EXPECT_EQ(t.text(8, 33, 13), std::string(13, ' ')) << "the menu cleared the work area";
  });
  t.keys.press({keys::esc, "y"});
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted()) << t.dump();
}

}  // namespace
