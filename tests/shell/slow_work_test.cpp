// Work that may take a while shows what the screen wrote before it: the screen is brought
// up to date before every guarded operation, the unique count and problem generation.
#include <gtest/gtest.h>

#include <algorithm>

#include "fileutil/file_utility.h"
#include "platform/keys.h"
#include "printing/print_set_up.h"
#include "shell/error_recovery.h"
#include "support/settings_builder.h"
#include "support/test_platform.h"
#include "worksheet/number_ranges.h"
#include "worksheet/problem_sign.h"

using namespace numbrax2;

namespace {

// True when some frame brought up to date before slow work showed `text` at (row, col).
bool presentedWith(const TestPlatform& t, int row, int col, const std::string& text) {
  const auto& frames = t.keys.presented();
  return std::any_of(frames.begin(), frames.end(), [&](const Screen& s) {
    return screenText(s, row, col, int(text.size())) == text;
  });
}

TEST(SlowWork, EveryAttemptOfAGuardedOperationFollowsTheScreenAsItStands) {
  TestPlatform t;
  t.keys.keepPresented();
  t.keys.press("x");  // retry after the first failure
  t.screen.printAt(15, 32, "Accessing Drive", 0, 3);
  std::vector<std::string> seen;  // row 15 and row 25 as the user saw them at each attempt
  int attempts = 0;
  guarded(t.app, RecoveryProfile::MWSSUB3, [&] {
    if (t.keys.presented().empty()) {
      seen.push_back("nothing shown");
    } else {
      const Screen& shown = t.keys.presented().back();
      seen.push_back(screenText(shown, 15, 32, 15) + "|" + screenText(shown, 25, 35, 11));
    }
    return ++attempts == 1 ? IoError::DiskNotReady : IoError::Ok;
  });
  ASSERT_EQ(attempts, 2);
  EXPECT_EQ(t.keys.presents(), 2);
  EXPECT_EQ(seen[0].substr(0, 15), "Accessing Drive");
  EXPECT_EQ(seen[1], "Accessing Drive|PLEASE WAIT") << "the retry runs under the PLEASE WAIT bar";
}

TEST(SlowWork, QuietOperationsAlsoFollowTheScreen) {
  TestPlatform t;
  quietly(t.app, [] { return IoError::Ok; });
  EXPECT_EQ(t.keys.presents(), 1);
}

TEST(SlowWork, ACopyShowsAccessingDriveAndCopyingFileWhileTheFilesAreWorkedOn) {
  TestPlatform t;
  t.makeDrive('A');
  t.writeFile("A:NUMBRAX2.HDR", std::string(140, 'H'));
  t.keys.keepPresented();
  t.keys.press({"h", "a", "y"});
  fileUtility(t.app, 1);
  ASSERT_EQ(t.readFile("NUMBRAX2.HDR"), std::string(140, 'H'));
  EXPECT_TRUE(presentedWith(t, 15, 32, "Accessing Drive"));
  EXPECT_TRUE(presentedWith(t, 15, 34, "Copying file"));
  // The question is gone before the copy starts.
  for (const Screen& s : t.keys.presented()) {
    if (screenText(s, 15, 34, 12) == "Copying file") {
      EXPECT_EQ(screenText(s, 15, 11, 58).find("Y/N"), std::string::npos);
    }
  }
}

TEST(SlowWork, TheUniqueCountRunsUnderItsPleaseWait) {
  TestPlatform t;
  t.keys.keepPresented();
  t.keys.press({keys::enter, keys::enter, keys::enter});
  std::array<std::int16_t, 5> low{}, high{};
  std::int16_t numbersCode = 0, uniqueCount = 0;
  editNumberRanges(t.app, "Addition", problemSign("Addition"), {0, 1, 1, 1, 1}, low, high,
                   numbersCode, uniqueCount);
  EXPECT_TRUE(presentedWith(t, 25, 13, "PLEASE WAIT - calculating the number of unique problems"));
}

TEST(SlowWork, ProblemGenerationRunsUnderItsPleaseWait) {
  TestPlatform t;
  t.keys.keepPresented();
  t.keys.press({"1", keys::esc});
  WorksheetSettings s = SettingsBuilder("Addition", 3, 3);
  printSetUp(t.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(presentedWith(t, 25, 25, "PLEASE WAIT - preparing problems"));
}

}  // namespace
