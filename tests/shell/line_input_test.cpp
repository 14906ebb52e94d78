/*
 * Checks how typed text becomes a number and how the line editor behaves. Tables of texts run
 * through numericValue and wholeValue, which take only a string. The editor tests need a
 * TestPlatform: they place the cursor and queue the keys up to Enter before calling readLineInput,
 * then compare the returned string with the cells left on the screen.
 */
#include "shell/line_input.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// A typed text and its value under each rule for blanks: the across and down prompts
// skip only the blanks before the number, the calendar's prompts ignore every blank.
struct ValueCase {
  std::string text;
  double leading, ignored;
};

class NumericValue : public testing::TestWithParam<ValueCase> {};

// The call without a second argument must agree with NumberBlanks::leading, so a changed default
// fails here. For "1 2" the three calls give 1, 1 and 12.
TEST_P(NumericValue, ReadsTheNumberAtTheStartByEitherRuleForBlanks) {
  EXPECT_DOUBLE_EQ(numericValue(GetParam().text), GetParam().leading);
  EXPECT_DOUBLE_EQ(numericValue(GetParam().text, NumberBlanks::leading), GetParam().leading);
  EXPECT_DOUBLE_EQ(numericValue(GetParam().text, NumberBlanks::ignored), GetParam().ignored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericValue,
    testing::Values(
        //        text      leading  ignored
        ValueCase{"",         0,      0},
        ValueCase{"word",     0,      0},
        ValueCase{"  12",     12,     12},
        ValueCase{"4.5",      4.5,    4.5},
        ValueCase{"-3",       -3,     -3},
        ValueCase{"+7x",      7,      7},
        ValueCase{".25",      0.25,   0.25},
        ValueCase{"1e2",      100,    100},
        ValueCase{"2D1",      20,     20},
        ValueCase{"5e",       5,      5},
        ValueCase{"3.5.1",    3.5,    3.5},
        ValueCase{"-",        0,      0},
        ValueCase{"\t7",      7,      7},
        // A blank inside the number ends it, or is ignored.
        ValueCase{"1 0",      1,      10},
        ValueCase{"1 2",      1,      12},
        ValueCase{"  4 4",    4,      44},
        ValueCase{"19 99 ",   19,     1999},
        ValueCase{"- 3",      0,      -3},
        ValueCase{"1. 5",     1,      1.5},
        ValueCase{"1 e 2",    1,      100},
        ValueCase{"1 x 2",    1,      1},
        ValueCase{"   ",      0,      0}));
// clang-format on

struct WholeCase {
  std::string text;
  std::optional<int> value;
};

class WholeValue : public testing::TestWithParam<WholeCase> {};

// Ties go to the even neighbour: 4.5 and 3.5 both give 4, while 2.51 is past the half and gives 3.
// Results run from -32768 to 32767, and anything beyond is nullopt, even 1e999, which no double
// can hold. Text without a number is 0, not nullopt.
TEST_P(WholeValue, RoundsHalfToEvenAndRefusesWhatIsTooLarge) {
  EXPECT_EQ(wholeValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeValue,
    testing::Values(WholeCase{"4.5", 4}, WholeCase{"3.5", 4}, WholeCase{"-2.5", -2},
                    WholeCase{"2.51", 3}, WholeCase{"32767", 32767},
                    WholeCase{"32768", std::nullopt}, WholeCase{"-32768", -32768},
                    WholeCase{"1e999", std::nullopt}, WholeCase{"-1e999", std::nullopt},
                    WholeCase{"1e-999", 0}, WholeCase{"abc", 0}));

// The entry goes "abc", "ab", "abd" (Up adds nothing), empty after Esc, then "xy". Reading four
// cells proves that the third character of the longer entry was wiped.
TEST(ReadLineInput, EchoesAndEditsWithBackspaceAndEsc) {
  TestPlatform t;
  t.app.screen.color(colors::black, colors::white);
  t.app.screen.locate(10, 20);
  t.keys.type("abc").press({keys::backspace, keys::up}).type("d");
  t.keys.press(keys::esc).type("xy").press(keys::enter);
  EXPECT_EQ(readLineInput(t.app), "xy");
  EXPECT_EQ(t.text(10, 20, 4), "xy  ");
  EXPECT_EQ(t.colorsAt(10, 20, 1), "07");
  EXPECT_FALSE(t.screen.cursorVisible());
}

// The line break inside the paste is dropped and does not end the entry: "1987", then "198" after
// Backspace, then "19865", where the limit of 5 discards the 4 and the 3.
TEST(ReadLineInput, TakesAPasteAsTypedUpToTheMaximumLength) {
  TestPlatform t;
  t.app.screen.locate(5, 1);
  t.keys.type("1").paste("9\r\n87").press(keys::backspace).paste("6543").press(keys::enter);
  EXPECT_EQ(readLineInput(t.app, 5), "19865");
  EXPECT_EQ(t.text(5, 1, 6), "19865 ");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(ReadLineInput, TakesAtMostTheMaximumLength) {
  TestPlatform t;
  t.app.screen.locate(5, 1);
  t.keys.type("123456").press(keys::enter);
  EXPECT_EQ(readLineInput(t.app, 4), "1234");
  EXPECT_EQ(t.text(5, 1, 6), "1234  ");
}

}  // namespace
