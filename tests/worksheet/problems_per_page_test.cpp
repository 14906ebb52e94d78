/*
 * Drives askProblemsPerPage from a scripted keyboard and checks the numbers it returns and the
 * screens it draws. Each test queues its keys before the call: an across answer, a down answer,
 * then Enter to leave the miniature or Esc to be asked for both again. Final screens are read from
 * the TestPlatform after the call, while earlier ones come from SnapshotKeyboard, indexed by the
 * key being taken. Tables of cases cover limits, number parsing and row positions.
 */
#include "worksheet/problems_per_page.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/keys.h"
#include "shell/screen_kit.h"
#include "support/test_platform.h"
#include "worksheet/snapshot_keyboard.h"

using namespace numbrax2;

namespace {

using Numbers = std::array<std::int16_t, 5>;
// Slots 1 and 3 are the top and bottom of the left fraction, 2 and 4 those of the right one; slot
// 0 is a filler.
const Numbers twoDigits{0, 2, 2, 2, 2};

struct Layout {
  std::int16_t across = 0, down = 0;
};

// Types each line followed by Enter.
void typeLines(TestPlatform& t, std::initializer_list<std::string> lines) {
  // An empty string queues a lone Enter, which serves as an empty answer or leaves the miniature.
  for (const auto& line : lines) t.keys.type(line).press(keys::enter);
}

Layout ask(TestPlatform& t, const std::string& type, const Numbers& digits) {
  Layout l;
  askProblemsPerPage(t.app, type, digits, l.across, l.down);
  return l;
}

struct AcrossCase {
  const char* name;
  std::string type;
  Numbers digits;
  std::string typed;  // the first answer
  bool accepted;
};

void PrintTo(const AcrossCase& c, std::ostream* os) { *os << c.name; }

class AcrossLimits : public testing::TestWithParam<AcrossCase> {};

TEST_P(AcrossLimits, FollowTheTypeAndDigits) {
  const AcrossCase& c = GetParam();
  TestPlatform t;
  // One script serves both outcomes. After a refusal the two 3s answer across and down; after an
  // acceptance the first 3 already answers down, and the remaining keys are left for the
  // miniature.
  typeLines(t, {c.typed, "3", "3", ""});  // a refused answer is followed by 3
  const Layout l = ask(t, c.type, c.digits);
  EXPECT_EQ(l.across, c.accepted ? std::stoi(c.typed) : 3);
}

// With two digits everywhere, Addition stops at 4 across. Five fit once both numbers of one
// fraction have a single digit (slots 1 and 3, or 2 and 4); single-digit tops in slots 1 and 2 are
// not enough. Comparison and Reduction take 5 even with two digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcrossLimits,
    testing::Values(
        AcrossCase{"AdditionTwoDigitsTakesFour", "Addition", twoDigits, "4", true},
        AcrossCase{"AdditionTwoDigitsRefusesFive", "Addition", twoDigits, "5", false},
        AcrossCase{"OneDigitLeftFractionAllowsFive", "Addition", {0, 1, 2, 1, 2}, "5", true},
        AcrossCase{"OneDigitRightFractionAllowsFive", "Division", {0, 2, 1, 2, 1}, "5", true},
        AcrossCase{"OneDigitTopsAloneDoNot", "Variety", {0, 1, 1, 2, 2}, "5", false},
        AcrossCase{"ComparisonAllowsFive", "Comparison", twoDigits, "5", true},
        AcrossCase{"ReductionAllowsFive", "Reduction", twoDigits, "5", true},
        AcrossCase{"SixIsTooMany", "Reduction", {0, 1, 1, 1, 1}, "6", false},
        AcrossCase{"TwoIsTooFew", "Comparison", twoDigits, "2", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct TypedCase {
  const char* name;
  std::string typed;
  int across;  // 0: refused
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedAcross : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAcross, IsReadAsTheLeadingNumberRoundedHalfToEven) {
  TestPlatform t;
  typeLines(t, {GetParam().typed, "3", "3", ""});
  const Layout l = ask(t, "Comparison", twoDigits);
  // Zero can mark a refusal because no valid answer is below 3; the 3 typed next is then expected.
  EXPECT_EQ(l.across, GetParam().across ? GetParam().across : 3);
}

// Ties go to the even neighbour, so 4.5 and 3.5 both give 4, while 5.49 gives 5 and stays within
// Comparison's limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedAcross,
    testing::Values(TypedCase{"HalfDownToEven", "4.5", 4}, TypedCase{"HalfUpToEven", "3.5", 4},
                    TypedCase{"LeadingBlanks", "  5", 5},
                    TypedCase{"ABlankEndsTheNumber", "4 4", 4}, TypedCase{"TrailingText", "4ab", 4},
                    TypedCase{"Exponent", ".4e1", 4}, TypedCase{"BelowAHalf", "5.49", 5},
                    TypedCase{"Word", "four", 0}, TypedCase{"TooLarge", "9e999", 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ProblemsDown, RefusesEmptyZeroTwoElevenAndAWordAndTakesTen) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  // Keys count from 0 with each Enter included: "3" takes 0 and 1, the empty answer 2, "0" 3 and
  // 4, "2" 5 and 6, "11" 7 to 9 and "1 0" 10 to 13. Changing an answer's length shifts the index
  // read below.
  typeLines(t, {"3", "", "0", "2", "11", "1 0", "ten", "10", ""});
  Layout l;
  askProblemsPerPage(app, "Addition", twoDigits, l.across, l.down);
  EXPECT_EQ(l.down, 10);
  // Asked again after each refusal: the prompt is back with the earlier answer erased.
  const Screen& again = keys.at(14);  // the "t" of "ten", after "1 0" was refused as 1
  EXPECT_EQ(screenText(again, 23, 15, 52), "Input number of problems down page ( 3 to 10 )      ");
  EXPECT_EQ(again.row(), 23);
  // The prompt starts at column 15, is 46 characters long and is followed by one blank, so typing
  // starts at column 62.
  EXPECT_EQ(again.col(), 15 + 46 + 1);
  EXPECT_TRUE(again.cursorVisible());
}

TEST(ProblemsAcross, PromptIndicatorAndLegend) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  typeLines(t, {"4", "5", ""});
  Layout l;
  askProblemsPerPage(app, "Addition", twoDigits, l.across, l.down);
  // Key 0 is the 4, key 1 its Enter and key 2 the 5 that answers the down prompt.
  const Screen& asking = keys.at(0);
  EXPECT_EQ(screenText(asking, 23, 15, 47), "Input number of problems across page ( 3 to 4 )");
  EXPECT_EQ(screenColors(asking, 23, 15, 1), "07");
  EXPECT_EQ(screenText(asking, 10, 54, 21), "\x1b" + std::string(19, '\xf9') + "\x1a");
  EXPECT_EQ(screenText(asking, 5, 53, 22), "--                ----");
  EXPECT_EQ(screenRow(asking, 25), std::string(51, ' ') + "Select number than <Enter>   ");
  // The typed answer is echoed after one blank.
  const Screen& typed = keys.at(1);
  EXPECT_EQ(screenText(typed, 23, 62, 3), " 4 ");

  const Screen& askingDown = keys.at(2);
  // The across indicator is erased; the down indicator crosses its row.
  EXPECT_EQ(screenText(askingDown, 10, 54, 21), blanks(10) + "\xf9" + blanks(10));
  EXPECT_EQ(screenText(askingDown, 7, 64, 1), "\x18");
  for (int r = 8; r <= 16; ++r) EXPECT_EQ(screenText(askingDown, r, 64, 1), "\xf9");
  EXPECT_EQ(screenText(askingDown, 17, 64, 1), "\x19");
  EXPECT_EQ(screenText(askingDown, 22, 1, 80), std::string(80, ' '));

  // The miniature: the indicator is gone, the prompts are cleared.
  for (int r = 7; r <= 17; ++r) EXPECT_NE(t.text(r, 64, 1), "\xf9");
  EXPECT_EQ(t.text(23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(t.row(25),
            "   <Esc> - reselect number of problems                     <Enter> - continue   ");
}

// Rows of the miniature that hold signs, for 3 across.
std::vector<int> signRows(const TestPlatform& t) {
  std::vector<int> rows;
  // Looks for plus signs, so the caller has to ask for a type that draws them, here Addition.
  for (int r = 5; r <= 18; ++r)
    if (t.text(r, 52, 25).find('+') != std::string::npos) rows.push_back(r);
  return rows;
}

class MiniatureRows : public testing::TestWithParam<std::pair<int, std::vector<int>>> {};

TEST_P(MiniatureRows, FollowTheDownCount) {
  TestPlatform t;
  typeLines(t, {"3", std::to_string(GetParam().first), ""});
  ask(t, "Addition", twoDigits);
  EXPECT_EQ(signRows(t), GetParam().second);
}

// Rows stand 4 apart for 3 down, 3 apart for 4, 2 apart for 5 to 7, and 1 apart from 8 on. Seven
// down spans the most, from row 6 to 6 + 6 * 2 = 18, still inside the rows signRows scans.
INSTANTIATE_TEST_SUITE_P(
    Cases, MiniatureRows,
    testing::Values(std::pair{3, std::vector<int>{8, 12, 16}},
                    std::pair{4, std::vector<int>{8, 11, 14, 17}},
                    std::pair{5, std::vector<int>{8, 10, 12, 14, 16}},
                    std::pair{6, std::vector<int>{7, 9, 11, 13, 15, 17}},
                    std::pair{7, std::vector<int>{6, 8, 10, 12, 14, 16, 18}},
                    std::pair{8, std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}},
                    std::pair{9, std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16}},
                    std::pair{10, std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}));

TEST(Miniature, ThreeByThreeShowsNineSignsAndTheCount) {
  TestPlatform t;
  typeLines(t, {"3", "3", ""});
  const Layout l = ask(t, "Subtraction", twoDigits);
  EXPECT_EQ(l.across, 3);
  EXPECT_EQ(l.down, 3);
  // Five blanks from column 52 put the first sign at 57; the others follow 7 columns apart, at 64
  // and 71.
  for (int r : {8, 12, 16}) EXPECT_EQ(t.text(r, 52, 20), "     -      -      -");
  EXPECT_EQ(t.colorsAt(8, 57, 1), "13");
  EXPECT_EQ(t.text(19, 62, 5), "( 9 )");
}

TEST(Miniature, SpacingByAcrossCount) {
  TestPlatform t;
  typeLines(t, {"4", "3", ""});
  ask(t, "Multiplication", twoDigits);
  // Four across puts signs 6 columns apart from column 55; five across, below, puts them 5 apart
  // from column 54.
  EXPECT_EQ(t.text(8, 52, 22), "   x     x     x     x");
  EXPECT_EQ(t.text(19, 62, 6), "( 12 )");

  TestPlatform u;
  typeLines(u, {"5", "10", ""});
  ask(u, "Reduction", twoDigits);
  EXPECT_EQ(u.text(7, 52, 23), "  =    =    =    =    =");
  EXPECT_EQ(u.text(19, 62, 6), "( 50 )");
}

std::string signsOf(const TestPlatform& t) {
  std::string signs;
  // These are the rows a 10-down miniature occupies, so 5 across yields a string of 50 signs.
  for (int r = 7; r <= 16; ++r)
    for (char c : t.text(r, 52, 25))
      if (c != ' ') signs += c;
  return signs;
}

TEST(Miniature, VarietyAndComparisonDrawRandomSignsAgainAtEachRedraw) {
  TestPlatform t;
  SnapshotKeyboard keys(t);
  App app = appWith(t, keys);
  typeLines(t, {"5", "10"});
  t.keys.press(keys::esc);
  typeLines(t, {"5", "10", ""});
  Layout l;
  askProblemsPerPage(app, "Variety", Numbers{0, 1, 1, 1, 1}, l.across, l.down);
  TestPlatform before;  // the screen as it was at the Esc
  // Keys 0 to 4 are 5, Enter, 1, 0 and Enter, which makes key 5 the Esc. The snapshot is put into
  // a second TestPlatform because signsOf reads from one.
  before.screen = keys.at(5);
  const std::string first = signsOf(before), second = signsOf(t);
  ASSERT_EQ(first.size(), 50u);
  ASSERT_EQ(second.size(), 50u);
  EXPECT_NE(first, second);
  const std::set<char> varietySigns(second.begin(), second.end());
  EXPECT_EQ(varietySigns, (std::set<char>{'+', '-', 'x', '\xf6'}));

  TestPlatform c;
  typeLines(c, {"5", "10", ""});
  ask(c, "Comparison", twoDigits);
  const std::string comparison = signsOf(c);
  EXPECT_EQ(std::set<char>(comparison.begin(), comparison.end()), (std::set<char>{'<', '>', '='}));
}

TEST(Miniature, EscAsksBothAgainOnAFreshBox) {
  TestPlatform t;
  typeLines(t, {"5", "10"});
  t.keys.press(keys::esc);
  typeLines(t, {"3", "3", ""});
  const Layout l = ask(t, "Reduction", twoDigits);
  EXPECT_EQ(l.across, 3);
  EXPECT_EQ(l.down, 3);
  // Three down uses rows 8, 12 and 16, but ten down starts at row 7, so a sign here would be left
  // over from the first miniature.
  EXPECT_EQ(t.text(7, 52, 25), std::string(25, ' '));  // the 10-row miniature is gone
  EXPECT_EQ(t.text(19, 62, 6).substr(0, 5), "( 9 )");
}

}  // namespace
