// The shared drawing routines: box geometry and its shadow, frames, erasing, key flushing
// and the printed form of numbers.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/screen_kit.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

constexpr char block = cp437::fullBlock;

TEST(DrawBox, ExitPromptBoxFillsItsRowsAndCastsItsShadow) {
  TestPlatform t;
  t.screen.color(colors::black, colors::white);
  t.screen.clear();
  drawBox(t.app, 12, 26, 29, 2, colors::blue, colors::cyan);

  // Corners and borders in blue on cyan.
  EXPECT_EQ(t.text(12, 26, 29), "\xDA" + std::string(27, '\xC4') + "\xBF");
  EXPECT_EQ(t.text(13, 26, 29), "\xB3" + std::string(27, ' ') + "\xB3");
  EXPECT_EQ(t.text(14, 26, 29), "\xC0" + std::string(27, '\xC4') + "\xD9");
  for (int r = 12; r <= 14; ++r)
    for (int c = 26; c <= 54; ++c) {
      EXPECT_EQ(t.cell(r, c).bg, colors::cyan) << r << "," << c;
      if (r != 13 || c == 26 || c == 54) {
        EXPECT_EQ(t.cell(r, c).fg, colors::blue) << r << "," << c;
      }
    }
  // Right shadow: column 55 on rows 13 to 15, not on row 12.
  EXPECT_EQ(t.cell(12, 55).ch, ' ');
  for (int r = 13; r <= 15; ++r) {
    EXPECT_EQ(t.cell(r, 55).ch, std::uint8_t(block)) << r;
    EXPECT_EQ(t.colorsAt(r, 55, 1), "07");
  }
  // Bottom shadow: row 15 from column 28 to 55, nothing at 26 and 27.
  EXPECT_EQ(t.text(15, 26, 2), "  ");
  EXPECT_EQ(t.text(15, 28, 28), std::string(28, block));
  EXPECT_EQ(t.cell(16, 55).ch, ' ');
}

TEST(DrawFrame, DoubleAndInvisibleStyles) {
  struct Case {
    int style;
    std::string top, middle, bottom;
  };
  const Case cases[] = {
      {2, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},
      {3, std::string(5, '\0'), std::string(1, '\0') + "   " + std::string(1, '\0'),
       std::string(5, '\0')},
      {0, std::string(5, '\0'), std::string(1, '\0') + "   " + std::string(1, '\0'),
       std::string(5, '\0')},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    drawFrame(t.app, 5, 10, 5, 2, colors::blue, colors::cyan, c.style);
    EXPECT_EQ(t.text(5, 10, 5), c.top) << c.style;
    EXPECT_EQ(t.text(6, 10, 5), c.middle) << c.style;
    EXPECT_EQ(t.text(7, 10, 5), c.bottom) << c.style;
    EXPECT_EQ(t.colorsAt(5, 10, 1), "13") << "border keeps the box colours";
    EXPECT_EQ(t.cell(6, 15).ch, std::uint8_t(block)) << "shadow is drawn in every style";
    EXPECT_EQ(t.text(8, 12, 4), std::string(4, block));
  }
}

TEST(ClearArea, BlanksExactlyTheRectangle) {
  TestPlatform t;
  t.screen.color(colors::white, colors::red);
  for (int r = 1; r <= 25; ++r) t.screen.printAt(r, 1, std::string(80, 'x'));
  clearArea(t.app, 3, 4, 20, 76, colors::black, colors::white);
  for (int r = 1; r <= 25; ++r) {
    const bool inside = r >= 3 && r <= 23;
    EXPECT_EQ(t.text(r, 1, 3), "xxx") << r;
    EXPECT_EQ(t.text(r, 80, 1), "x") << r;
    EXPECT_EQ(t.text(r, 4, 76), inside ? std::string(76, ' ') : std::string(76, 'x')) << r;
    if (inside) {
      EXPECT_EQ(t.colorsAt(r, 4, 1), "07");
    }
  }
}

TEST(FlushKeys, DropsKeysTypedAheadButNotLaterOnes) {
  TestPlatform t;
  t.keys.typeAhead("Y").typeAhead(keys::enter).press("N");
  flushKeys(t.app);
  EXPECT_EQ(waitKey(t.app), "N");
}

TEST(Keys, ExtendedKeyNeverMatchesALetter) {
  EXPECT_NE(keys::upper("h"), keys::up);
  EXPECT_EQ(keys::upper("h"), "H");
  EXPECT_EQ(keys::upper(keys::up), keys::up);
  EXPECT_EQ(keys::scanCode(keys::up), 72);
  EXPECT_EQ(keys::scanCode("H"), 0);
}

TEST(NumberText, BlankOrMinusInFrontAndABlankBehind) {
  EXPECT_EQ(numberText(5), " 5 ");
  EXPECT_EQ(numberText(100), " 100 ");
  EXPECT_EQ(numberText(-3), "-3 ");
  EXPECT_EQ(numberLead(12), " 12");
  EXPECT_EQ("(" + numberText(3) + "to" + numberText(5) + ")", "( 3 to 5 )");
}

TEST(ScreenWrites, TextPastColumn80IsCutAndNeverWraps) {
  TestPlatform t;
  t.screen.printAt(10, 78, "abcdef");
  EXPECT_EQ(t.text(10, 78, 3), "abc");
  EXPECT_EQ(t.text(11, 1, 3), "   ");
  EXPECT_EQ(t.screen.col(), 84);
}

}  // namespace

namespace {

TEST(CentredColumn, OddLeftoverBlankFallsToTheRight) {
  struct Case {
    int left, width;
    std::string text;
    int column;
  };
  const Case cases[] = {
      {10, 20, "abcd", 18},   // 8 blanks each side
      {10, 20, "abc", 18},    // 8 left, 9 right
      {1, 80, "", 41},        // an empty text sits in the middle
      {0, 14, "-------", 3},  // an offset within a field
      {5, 4, "abcdef", 4},    // wider than the field: it starts left of it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(centredColumn(c.left, c.width, c.text), c.column) << c.text;
    EXPECT_EQ(centredColumn(c.left, c.width, int(c.text.size())), c.column) << c.text;
  }
}

TEST(CentredOn, OddLengthsSpareBlankFallsToTheLeft) {
  struct Case {
    int middle, length, column;
  };
  const Case cases[] = {
      {40, 30, 25},               // 15 characters each side of the middle
      {40, 31, 25},               // an odd length puts one more character right of the middle
      {39, 0, 39},                // nothing to centre: it starts on the middle
      {39, 1, 39},  {40, 81, 0},  // longer than the line: it starts left of column 1
  };
  for (const Case& c : cases) EXPECT_EQ(centredOn(c.middle, c.length), c.column) << c.length;
  // Against the other rounding in the 80 columns of a row: an even length starts one column
  // further left than centredColumn puts it, an odd one at the same column.
  EXPECT_EQ(centredOn(40, 30), centredColumn(1, 80, 30) - 1);
  EXPECT_EQ(centredOn(40, 31), centredColumn(1, 80, 31));
}

// "fb" for each of `count` cells, as colorsAt gives them.
std::string cellColors(const std::string& fb, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + fb;
  return out;
}

TEST(Legend, TextsStandAtTheirColumnsOnAFullRowInWhiteOnBlue) {
  TestPlatform t;
  t.screen.showCursor(true);
  writeLegend(t.app, {{4, "<Esc> - exit"}, {62, "<Enter> - select"}});
  EXPECT_EQ(t.text(25, 1, 80),
            blanks(3) + "<Esc> - exit" + blanks(46) + "<Enter> - select" + blanks(3));
  EXPECT_EQ(t.colorsAt(25, 1, 80), cellColors("71", 80));
  EXPECT_FALSE(t.screen.cursorVisible());
  EXPECT_EQ(legendLine({{30, "Downloading to printer"}}),
            blanks(29) + "Downloading to printer" + blanks(29));
}

// A key on the left starts three blanks in from the row's start and one on the right ends
// three blanks before its end, however long it is.
TEST(Legend, KeysStandThreeBlanksInFromTheEndsOfTheRow) {
  for (const std::string text : {"<Y>", "<M> - Printer", "<Enter> - print worksheets"}) {
    const int rest = 77 - static_cast<int>(text.size());
    EXPECT_EQ(legendLine({legend::leftKey(text)}), blanks(3) + text + blanks(rest));
    EXPECT_EQ(legendLine({legend::rightKey(text)}), blanks(rest) + text + blanks(3));
  }
  EXPECT_EQ(legendLine({legend::exitKey(), legend::selectKey()}),
            blanks(3) + "<Esc> - exit" + blanks(46) + "<Enter> - select" + blanks(3));
}

TEST(Legend, ColouredTextsArePiecesOfTheirOwnBetweenWhiteOnBlueRuns) {
  const std::vector<Piece> pieces = legendPieces(
      {{4, "<Esc> - exit"}, {22, " MESSAGE ", colors::white, colors::red}, {34, "key"}});
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].text, blanks(3) + "<Esc> - exit" + blanks(6));
  EXPECT_EQ(pieces[1].text, " MESSAGE ");
  EXPECT_EQ(pieces[1].bg, colors::red);
  EXPECT_EQ(pieces[2].text, blanks(3) + "key" + blanks(44));
  EXPECT_EQ(pieces[2].bg, colors::blue);

  // A coloured text at column 1 or ending at column 80 leaves no empty piece.
  const std::vector<Piece> whole =
      legendPieces({{1, std::string(80, 'x'), colors::black, colors::cyan}});
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].fg, colors::black);

  TestPlatform t;
  writePieces(t.app, 25, 1, pieces);
  EXPECT_EQ(t.text(25, 22, 9), " MESSAGE ");
  EXPECT_EQ(t.colorsAt(25, 21, 3), "71 74 74");
  EXPECT_EQ(t.colorsAt(25, 80, 1), "71");
}

}  // namespace
