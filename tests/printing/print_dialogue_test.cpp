// The questions of a print run: line type, the Y/N hint, "Print as shown ?" and the
// side-mixed questions, in both screen layouts.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/print_dialogue.h"
#include "printing/print_rig.h"

using namespace numbrax2;

namespace {

// Enter at once gives the solid bar, so the choice starts on Solid, and the letters work in either
// case as "s" and "H" show. Esc answers the hyphen wherever the choice stands: the last case moves
// down and back up to Solid before pressing it.
TEST(AskLineType, ChoicesAndEscAlwaysHyphen) {
  struct Case {
    std::vector<std::string> keys;
    char bar;
  };
  const Case cases[] = {
      {{keys::enter}, cp437::solidBar},
      {{"s"}, cp437::solidBar},
      {{"H"}, '-'},
      {{keys::down, keys::enter}, '-'},
      {{keys::esc}, '-'},
      {{keys::down, keys::up, keys::esc}, '-'},
  };
  for (const Case& c : cases) {
    // Each case needs its own rig, because keys and stored screens would otherwise carry over into
    // the next one.
    PrintRig rig;
    for (const auto& k : c.keys) rig.t.keys.press(k);
    EXPECT_EQ(askLineType(rig.app, PrintOrigin::CreateFlow), c.bar) << c.keys.front();
    EXPECT_TRUE(rig.t.keys.exhausted());
  }
}

TEST(AskLineType, BoxPlaceAndErasureByOrigin) {
  // `eraseRows` is the distance from the first erased row to the last, so 13 means 14 rows: 5 to
  // 18 for origin 1 and 9 to 22 for origin 2.
  struct Case {
    int origin, top, left;
    int eraseTop, eraseLeft, eraseRows, eraseWidth;
  };
  const Case cases[] = {{1, 5, 52, 5, 51, 13, 27}, {2, 10, 9, 9, 8, 13, 25}};
  for (const Case& c : cases) {
    PrintRig rig;
    // Something on the desktop where the box will stand, to see it erased afterwards.
    for (int r = 3; r <= 24; ++r) rig.t.screen.printAt(r, 1, std::string(80, '#'), 0, 7);
    // Esc is the only key, so the screen stored when it was taken shows the complete box. The
    // answer itself is not looked at in this test.
    rig.t.keys.press(keys::esc);
    askLineType(rig.app, PrintOrigin(c.origin));
    const Screen& shown = rig.when(keys::esc);
    const std::string solid = "Solid " + std::string(5, cp437::solidBar);
    EXPECT_EQ(textOf(shown, c.top, c.left, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(shown, c.top, c.left + 3, 9), "Line Type");
    EXPECT_EQ(textOf(shown, c.top + 1, c.left + 2, 11), solid);
    EXPECT_EQ(textOf(shown, c.top + 2, c.left + 2, 11), "Hyphen ----");
    for (int r = c.eraseTop; r <= c.eraseTop + c.eraseRows; ++r) {
      EXPECT_EQ(rig.t.text(r, c.eraseLeft, c.eraseWidth),
                std::string(std::size_t(c.eraseWidth), ' '));
      EXPECT_EQ(rig.t.colorsAt(r, c.eraseLeft, 1), "07");
      // The columns just outside must keep their '#', which limits the erasure to columns 51 to 77
      // for origin 1 and 8 to 32 for origin 2.
      EXPECT_EQ(rig.t.text(r, c.eraseLeft - 1, 1), "#");
      EXPECT_EQ(rig.t.text(r, c.eraseLeft + c.eraseWidth, 1), "#");
    }
  }
}

TEST(AskSideMixed, QuestionBoxAndPicture) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    // The first three keys are ignored, Esc and Enter included: this question has no default and
    // no way out except Y or N. The answer comes back in upper case even for "n".
    rig.t.keys.press({"x", keys::esc, keys::enter, "n"});
    EXPECT_EQ(askSideMixed(rig.app, PrintOrigin(origin), "Right"), "N");
    EXPECT_TRUE(rig.t.keys.exhausted());
    const Screen& shown = rig.when("x");
    const int left = origin == 1 ? 24 : 29;
    EXPECT_EQ(textOf(shown, 17, left, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(shown, 17, left + 24, 1), std::string(1, cp437::boxTopRight));
    EXPECT_EQ(textOf(shown, 23, left, 1), std::string(1, cp437::boxBottomLeft));
    EXPECT_EQ(textOf(shown, 18, left + 4, 18), "Right side mixed ?");
    // The side's name is highlighted and the rest is not, so the sixth colour, that of the blank
    // after "Right", already differs.
    EXPECT_EQ(colorsOf(shown, 18, left + 4, 6), "13 13 13 13 13 03");
    EXPECT_EQ(textOf(shown, 20, left + 8, 8), " 9     4");
    // The picture explains the question by example: 9/5 = 1 4/5, the improper form on the left and
    // the mixed one on the right.
    EXPECT_EQ(textOf(shown, 21, left + 6, 10), "   - = 1 -");
    EXPECT_EQ(textOf(shown, 22, left + 8, 8), " 5     5");
    EXPECT_EQ(colorsOf(shown, 21, left + 9, 1), "13");
  }
  PrintRig rig;
  rig.t.keys.press("y");
  EXPECT_EQ(askSideMixed(rig.app, PrintOrigin::CreateFlow, "Left"), "Y");
}

TEST(PrintQuestions, HintAndPrintAsShownLayout) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    const SlotGrid grid = uniformGrid(3, 3, 1, fraction(1, 2, 1, 3));
    PageForm form{"Addition", 3, 3};
    // "q" and Esc are both ignored, and "N" ends the single question, since 1/2 and 1/3 leave no
    // side to ask about.
    rig.t.keys.press({"q", keys::esc, "N"});
    askPrintQuestions(rig.app, PrintOrigin(origin), grid, 1, form);
    const Screen& shown = rig.when("q");
    const int hintCol = origin == 1 ? 6 : 60, left = origin == 1 ? 24 : 29;
    EXPECT_EQ(textOf(shown, 20, hintCol, 13), "<Y>es or <N>o");
    // The blank before <N> has the highlight colour as well, so the second highlighted run is four
    // columns long and the first only three.
    EXPECT_EQ(colorsOf(shown, 20, hintCol, 13), "13 13 13 03 03 03 03 03 13 13 13 13 03");
    EXPECT_EQ(textOf(shown, 25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(colorsOf(shown, 25, 80, 1), "31");
    EXPECT_EQ(textOf(shown, 18, left + 4, 16), "Print as shown ?");
    EXPECT_EQ(colorsOf(shown, 18, left + 4, 1), "03");
    // The picture is 2/3 + ?/6 = 5/6, with the right numerator left out as it would be on the
    // page.
    EXPECT_EQ(textOf(shown, 20, left + 7, 10), " 2       5");
    EXPECT_EQ(textOf(shown, 21, left + 5, 12), "   - + - = -");
    EXPECT_EQ(textOf(shown, 22, left + 7, 10), " 3   6   6");
    EXPECT_EQ(colorsOf(shown, 22, left + 8, 1), "13");
    // Afterwards the question area is gone; the hint stays.
    for (int r = 17; r <= 24; ++r) EXPECT_EQ(rig.t.text(r, left, 26), std::string(26, ' '));
    // Column left + 25 is the last of the 26 erased columns; its colour is checked too, since a
    // blank alone would not show that it was reset.
    EXPECT_EQ(rig.t.colorsAt(23, left + 25, 1), "07");
    EXPECT_EQ(rig.t.text(20, hintCol, 13), "<Y>es or <N>o");
    EXPECT_FALSE(form.asShown);
  }
}

// Which questions are asked (their titles, in order) and what they answer.
TEST(PrintQuestions, WhichQuestionsAreAsked) {
  // `keys` has to hold exactly one accepted answer for each title in `asked`. The three flags are
  // what the form should contain afterwards; a side whose question is skipped stays false.
  struct Case {
    const char* name;
    std::string type;
    Slot slot;
    int pages;
    std::vector<std::string> keys;
    std::vector<std::string> asked;
    bool asShown, leftMixed, rightMixed;
  };
  // clang-format off
  const Case cases[] = {
      {"proper", "Addition", fraction(1, 2, 1, 3), 1, {"N"}, {"Print as shown ?"}, false, false, false},
      {"as shown", "Addition", fraction(1, 2, 1, 3), 1, {"Y"}, {"Print as shown ?"}, true, false, false},
      {"left improper", "Subtraction", fraction(7, 2, 1, 3), 1, {"N", "Y"},
       {"Print as shown ?", "Left side mixed ?"}, false, true, false},
      {"both improper", "Multiplication", fraction(7, 2, 5, 3), 1, {"n", "n", "y"},
       {"Print as shown ?", "Left side mixed ?", "Right side mixed ?"}, false, false, true},
      {"as shown skips mixed", "Division", fraction(7, 2, 5, 3), 1, {"y"}, {"Print as shown ?"}, true,
       false, false},
      {"whole numbers are not improper", "Addition", fraction(4, 4, 3, 3), 1, {"N"},
       {"Print as shown ?"}, false, false, false},
      {"comparison", "Comparison", fraction(7, 2, 5, 3), 1, {"Y", "N"},
       {"Left side mixed ?", "Right side mixed ?"}, false, true, false},
      {"comparison proper", "Comparison", fraction(1, 2, 1, 3), 1, {}, {}, false, false, false},
      {"reduction", "Reduction", fraction(9, 4, 0, 0), 1, {}, {}, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    PrintRig rig;
    const SlotGrid grid = uniformGrid(4, 3, c.pages, c.slot);
    PageForm form{c.type, 4, 3};
    for (const auto& k : c.keys) rig.t.keys.press(k);
    askPrintQuestions(rig.app, PrintOrigin::CreateFlow, grid, c.pages, form);
    std::vector<std::string> asked;
    // Every key taken leaves one stored screen, so the titles can be read back in the order of the
    // answers. An ignored key would list its question twice.
    for (const KeyShot& shot : rig.t.keys.shots()) {
      // Column 28 is the box's left edge, 24 in this origin, plus 4. The width of 18 fits the
      // longest title, "Right side mixed ?".
      std::string title = textOf(shot.screen, 18, 28, 18);
      // Shorter titles lose their trailing blanks. On an entirely blank area find_last_not_of
      // answers npos, and npos + 1 wraps to 0, giving an empty title.
      asked.push_back(title.substr(0, title.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(form.asShown, c.asShown) << c.name;
    EXPECT_EQ(form.leftMixed, c.leftMixed) << c.name;
    EXPECT_EQ(form.rightMixed, c.rightMixed) << c.name;
    EXPECT_TRUE(rig.t.keys.exhausted()) << c.name;
    // Reduction asks nothing and does not show the Y/N hint either.
    if (c.type == "Reduction") {
      EXPECT_EQ(rig.t.text(20, 6, 13), std::string(13, ' ')) << c.name;
    }
  }
}

// Only the slots that will be printed count: the used columns, rows and pages.
TEST(PrintQuestions, OnlyPrintedSlotsCountAsImproper) {
  // Places one improper fraction in a run of 3 across, 4 down and 2 pages. The first case is the
  // run's very last place, which catches a search that stops too early; each other case lies one
  // step outside a single limit.
  struct Case {
    const char* name;
    int column, row, page;
    bool asked;
  };
  const Case cases[] = {
      {"last used place of page 2", 3, 4, 2, true},
      {"page beyond the run", 1, 1, 3, false},
      {"column beyond acrossCount", 4, 1, 1, false},
      {"row beyond downCount", 1, 5, 1, false},
  };
  for (const Case& c : cases) {
    PrintRig rig;
    SlotGrid grid = uniformGrid(5, 10, 5, fraction(1, 2, 1, 3));
    for (int p = 1; p <= 5; ++p)
      for (int r = 1; r <= 10; ++r)
        for (int col = 1; col <= 5; ++col)
          if (p > 2 || r > 4 || col > 3) grid.at(col, r, p) = fraction(1, 2, 1, 3);
    // Only the right side, 8/5, is improper, so the left question must not appear in any case.
    grid.at(c.column, c.row, c.page) = fraction(1, 2, 8, 5);
    PageForm form{"Addition", 3, 4};
    rig.t.keys.press("N");
    // The second answer is queued only where a second question is expected.
    if (c.asked) rig.t.keys.press("Y");
    askPrintQuestions(rig.app, PrintOrigin::CreateFlow, grid, 2, form);
    EXPECT_EQ(rig.t.keys.shots().size(), c.asked ? 2u : 1u) << c.name;
    EXPECT_EQ(form.rightMixed, c.asked) << c.name;
    EXPECT_FALSE(form.leftMixed) << c.name;
  }
}

// A damaged format may ask for more across and down than a page holds; the pages then
// print 5 across and 10 down, and only those places count. The places of index 0, which
// no page prints, hold improper fractions here to show that nothing outside is read.
TEST(PrintQuestions, CountsBeyondThePageLookOnlyAtThePrintedPlaces) {
  // The cases exceed the width alone, the height alone and then both, against the limits of 5 and
  // 10.
  struct Case {
    int across, down;
  };
  for (const Case& c : {Case{6, 10}, Case{5, 11}, Case{9, 14}}) {
    PrintRig rig;
    SlotGrid grid = uniformGrid(5, 10, 1, fraction(1, 2, 1, 3));
    for (int p = 0; p <= 5; ++p)
      for (int r = 0; r <= 10; ++r) {
        // 9/2 on both sides would bring up both side questions if one of these places were read.
        grid.at(0, r, p) = fraction(9, 2, 9, 2);
        if (p == 0 || r == 0)
          for (int col = 1; col <= 5; ++col) grid.at(col, r, p) = fraction(9, 2, 9, 2);
      }
    PageForm form{"Addition", c.across, c.down};
    rig.t.keys.press("N");
    askPrintQuestions(rig.app, PrintOrigin::CreateFlow, grid, 1, form);
    // One key taken means one question, "Print as shown ?": the printable places hold only 1/2 and
    // 1/3.
    EXPECT_EQ(rig.t.keys.shots().size(), 1u) << c.across << " x " << c.down;
    EXPECT_TRUE(rig.t.keys.exhausted());
    EXPECT_FALSE(form.leftMixed);
    EXPECT_FALSE(form.rightMixed);
  }
}

}  // namespace
