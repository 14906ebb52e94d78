// From the main menu to a worksheet file: Worksheets > Create > Addition, the create
// flow's dialogs, then print set-up and the output with its answer sheet.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "printing/print_rig.h"
#include "program.h"
#include "shell/main_menu.h"

using namespace numbrax2;

namespace {

TEST(PrintJourney, FromTheMainMenuToAWorksheetFile) {
  TestPlatform t;
  wireRoutines(t.app);
  t.writeFile("NUMBRAX2.HDR", padded("Class 5B", 70));
  t.keys.press({keys::enter, keys::enter, "A"});          // Worksheets > Create > Addition
  t.keys.press({"1", "1", "1", "1"});                     // one digit everywhere
  t.keys.press({keys::enter, keys::enter, keys::enter});  // ranges, odd and even, count
  t.keys.type("4\r4\r").press(keys::enter);               // 4 across, 4 down
  t.keys.press(keys::enter);                              // print worksheets
  t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type("ADD.TXT").press(keys::enter);
  // "Print as shown ?" and whichever side-mixed questions the problems call for; an
  // answer that is not asked for is ignored by the ANSWERS prompt.
  t.keys.press({"N", "N", "N", keys::enter});
  t.keys.press({keys::esc, keys::esc, "y"});  // out of the flow, exit
  mainMenu(t.app);
  EXPECT_TRUE(t.keys.exhausted());

  const std::vector<std::string> lines = splitCrlf(t.readFile("ADD.TXT"));
  ASSERT_EQ(lines.size(), 2u * 66 + 2u * 22);
  for (int p = 1; p <= 2; ++p) {
    const std::size_t top = std::size_t(66 * (p - 1));
    EXPECT_EQ(lines[top + 2], "      Class 5B");
    EXPECT_EQ(lines[top + 3].size(), 11u);
    EXPECT_EQ(lines[132 + std::size_t(22 * (p - 1)) + 2],
              "      ANSWER SHEET  " + lines[top + 3].substr(6) + "  Addition");
  }
  // Each different: the two pages have their own problems.
  EXPECT_NE(std::vector<std::string>(lines.begin() + 5, lines.begin() + 66),
            std::vector<std::string>(lines.begin() + 71, lines.begin() + 132));
}

}  // namespace
