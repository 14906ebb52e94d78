// How the screen's colours are shown on a terminal without colours.
#include "platform/monochrome.h"

#include <gtest/gtest.h>

#include "platform/screen.h"

using namespace numbrax2;

namespace {

// The three flags stand in the order reverse, bold, underline. The same constants serve in the
// table both as what a terminal offers and as the style expected of it.
constexpr TextStyle plain{}, reverse{true, false, false}, bold{false, true, false},
    underline{false, false, true}, reverseBold{true, true, false},
    reverseUnderline{true, false, true}, boldUnderline{false, true, true};
// No row expects all three at once, even where all three are offered.
constexpr TextStyle everything{true, true, true};  // vt100, vt220

// Each of the eight flag combinations gives its own text, so comparing two of these strings
// compares the styles, and a failure prints words such as "reverse bold " instead of raw bytes.
std::string show(TextStyle s) {
  std::string out;
  if (s.reverse) out += "reverse ";
  if (s.bold) out += "bold ";
  if (s.underline) out += "underline ";
  return out.empty() ? "plain" : out;
}

// With everything offered, white, cyan and black backgrounds stay unreversed, while red, blue and
// green ones are reversed. Bright letters add bold and red letters add underline. White on red is
// reverse and bold, but black on red is reverse and underlined. The last rows take attributes
// away: white on blue is reverse at best, bold where only bold is offered and underline where only
// that is.
TEST(MonochromeStyle, Table) {
  using namespace colors;
  struct Case {
    const char* what;
    int fg, bg;
    // The expected style uses nothing outside the offered set; with nothing offered even the
    // highlight is plain.
    TextStyle offered, style;
  };
  // clang-format off
  const Case cases[] = {
      {"the desktop", black, white, everything, plain},
      {"a box's text", black, cyan, everything, plain},
      {"a box's frame", blue, cyan, everything, plain},
      {"the menu bar", black, cyan, everything, plain},
      {"black", white, black, everything, plain},
      {"a hot letter", red, cyan, everything, underline},
      {"the help's page mark", red, white, everything, underline},
      {"a bright letter", brightWhite, black, everything, bold},
      {"a bright red letter", lightRed, white, everything, boldUnderline},
      {"a highlight bar, an error, the range editor's cursor", white, red, everything, reverseBold},
      {"the hot letter of a highlighted item", black, red, everything, reverseUnderline},
      {"the legend row", white, blue, everything, reverse},
      {"the title line, today in the calendar", cyan, blue, everything, reverse},
      {"a legend row filled in black on blue", black, blue, everything, reverse},
      {"a bright letter on blue", yellow, blue, everything, reverseBold},
      {"another background", black, green, everything, reverse},
      {"only bold: a highlight", white, red, bold, bold},
      {"only bold: the legend row", white, blue, bold, bold},
      {"only bold: a hot letter", red, cyan, bold, bold},
      {"only bold: the desktop", black, white, bold, plain},
      {"only underline: the legend row", white, blue, underline, underline},
      {"no reverse: the hot letter of a highlighted item", black, red, boldUnderline, boldUnderline},
      {"nothing offered", white, red, plain, plain},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(show(monochromeStyle(c.fg, c.bg, c.offered)), show(c.style)) << c.what;
}

// Each thing the screens show in a colour of its own, beside what it stands out from.
TEST(MonochromeStyle, EveryHighlightStandsOutFromWhatIsAroundIt) {
  using namespace colors;
  // The first two colours are the thing that must be noticed, the other two its surroundings.
  struct Pair {
    const char* what;
    int fg, bg;
    int besideFg, besideBg;
  };
  // clang-format off
  const Pair pairs[] = {
      {"the chosen entry of the menu bar", white, red, black, cyan},
      {"a pull-down's highlight bar among its items", white, red, black, cyan},
      {"the hot letter in the bar", black, red, white, red},
      {"a hot letter among its item's letters", red, cyan, black, cyan},
      {"a list's selection", white, red, black, cyan},
      {"the range editor's cursor", white, red, black, cyan},
      {"the legend row above the desktop", white, blue, black, white},
      {"an error on the legend row", white, red, white, blue},
      {"the title line above the menu bar", cyan, blue, black, cyan},
      {"today in the calendar", cyan, blue, blue, cyan},
  };
  // clang-format on
  for (const Pair& p : pairs) {
    // This holds only for terminals offering everything: with nothing offered both sides would be
    // plain. An error on the legend row is the closest case, reverse bold against reverse, so bold
    // alone tells them apart.
    EXPECT_NE(show(monochromeStyle(p.fg, p.bg, everything)),
              show(monochromeStyle(p.besideFg, p.besideBg, everything)))
        << p.what;
  }
}

}  // namespace
