// The screen's colours as a colour terminal is told them.
#include "platform/terminal_colors.h"

#include <gtest/gtest.h>

#include "platform/screen.h"

namespace numbrax2 {
namespace {

// The terminal's numbers, as curses and the ANSI colour codes (30 + n, 40 + n) have them.
namespace ansi {
constexpr int black = 0, red = 1, green = 2, yellow = 3, blue = 4, magenta = 5, cyan = 6, white = 7,
              bright = 8;
}  // namespace ansi

TEST(TerminalColor, EachScreenColourIsTheTerminalsColourOfTheSameName) {
  struct Case {
    int textColor, terminal;
  };
  // clang-format off
  const Case cases[] = {
      {colors::black,        ansi::black},
      {colors::blue,         ansi::blue},
      {colors::green,        ansi::green},
      {colors::cyan,         ansi::cyan},
      {colors::red,          ansi::red},
      {colors::magenta,      ansi::magenta},
      {colors::brown,        ansi::yellow},  // the terminals' dark yellow
      {colors::white,        ansi::white},
      {colors::darkGrey,     ansi::bright + ansi::black},
      {colors::lightBlue,    ansi::bright + ansi::blue},
      {colors::lightGreen,   ansi::bright + ansi::green},
      {colors::lightCyan,    ansi::bright + ansi::cyan},
      {colors::lightRed,     ansi::bright + ansi::red},
      {colors::lightMagenta, ansi::bright + ansi::magenta},
      {colors::yellow,       ansi::bright + ansi::yellow},
      {colors::brightWhite,  ansi::bright + ansi::white},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(terminalColor(c.textColor), c.terminal) << c.textColor;
}

}  // namespace
}  // namespace numbrax2
