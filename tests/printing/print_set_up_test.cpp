// Print set-up: the pages prompt, the page mode, the DESTINATION box and its keys, in
// both screen layouts.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

// Tops from 1 to 9 over bottoms from 2 to 9 include improper fractions, which can bring further
// questions at output. Tests that go on to print therefore narrow these ranges or take
// properAddition().
WorksheetSettings additionSettings() {
  return SettingsBuilder("Addition", 4, 4).ranges({0, 1, 1, 2, 2}, {0, 9, 9, 9, 9});
}

// Gives erasing something to remove: a cell the set-up leaves alone still reads '#', an erased one
// reads as a space. Rows 1, 2 and 25 are not filled.
void fillDesktop(TestPlatform& t) {
  for (int r = 3; r <= 24; ++r) t.screen.printAt(r, 1, std::string(80, '#'), 0, 7);
}

std::string blank(int n) { return std::string(std::size_t(n), ' '); }

TEST(PrintSetUp, PagesPromptLeavesOnlyOnADigitFromOneToFive) {
  struct Case {
    int origin, row, col;
  };
  for (const Case& c : {Case{1, 23, 22}, Case{2, 21, 37}}) {
    PrintRig rig;
    fillDesktop(rig.t);
    WorksheetSettings s = additionSettings();
    // The first five keys are refused by the pages prompt, Esc among them. Then 2 sets the pages,
    // E picks "Each different" in the page-mode box and the last Esc leaves the DESTINATION box.
    rig.t.keys.press({"0", "6", "A", keys::enter, keys::esc, "2", "E", keys::esc});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    // A shot holds the screen from before its key takes effect, so the prompt must stand in six of
    // them: those of the five refused keys and that of the accepted 2.
    for (int k = 0; k < 6; ++k) {
      const Screen& shown = rig.t.keys.shots()[std::size_t(k)].screen;
      EXPECT_EQ(textOf(shown, c.row, c.col, 34), "Number of pages to print (1 to 5) ") << k;
      EXPECT_EQ(colorsOf(shown, c.row, c.col, 1), "07");
      EXPECT_TRUE(shown.cursorVisible());
      EXPECT_EQ(textOf(shown, 25, 1, 80), blank(80));
      EXPECT_EQ(colorsOf(shown, 25, 1, 1), "01");
    }
    // When the page mode is asked the prompt is gone (right of the page-mode box), with the
    // cell behind it where the cursor stood, and nothing further right.
    const Screen& asked = rig.when("E");
    // The check starts at column 52 to keep clear of the page-mode box. For origin 1 it spans 22 +
    // 35 - 52 = 5 cells, columns 52 to 56, the last being the cursor's cell after the 34
    // characters of the prompt; for origin 2 it spans 20 cells, columns 52 to 71.
    EXPECT_EQ(textOf(asked, c.row, 52, c.col + 35 - 52), blank(c.col + 35 - 52));
    EXPECT_EQ(textOf(asked, c.row, c.col + 35, 1), "#");
    // The first Esc was refused by the pages prompt, so the second is the one the DESTINATION box
    // took.
    EXPECT_FALSE(rig.when(keys::esc, 2).cursorVisible());
  }
}

TEST(PrintSetUp, PageModeBoxComesBackAfterEscLeftAndRight) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    WorksheetSettings s = additionSettings();
    // Esc, Left and Right do not choose a page mode and do not go back to the pages prompt; the
    // lower-case letter then chooses as the capital would.
    rig.t.keys.press({"3", keys::esc, keys::left, keys::right, "a", keys::esc});
    printSetUp(rig.app, s, PrintOrigin(origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    const int left = origin == 1 ? 28 : 33;
    // Each key's shot proves what the key before it did: the box seen at Left is the one that came
    // back after Esc, the one at "a" came back after Right.
    for (const std::string& key : {keys::esc, keys::left, keys::right, std::string("a")}) {
      const Screen& shown = rig.when(key);
      EXPECT_EQ(textOf(shown, 18, left, 1), std::string(1, cp437::boxTopLeft));
      EXPECT_EQ(textOf(shown, 18, left + 2, 13), "Print 3 pages");
      EXPECT_EQ(textOf(shown, 19, left + 2, 14), "Each different");
      EXPECT_EQ(textOf(shown, 20, left + 2, 14), "All the same  ");
      // Each time the box opens with the first item highlighted.
      EXPECT_EQ(colorsOf(shown, 19, left + 3, 1), "74");
    }
    // "A" chose; the DESTINATION box was asked next, the page-mode box still shown.
    const Screen& destination = rig.when(keys::esc, 2);
    EXPECT_EQ(textOf(destination, 19, origin == 1 ? 7 : 61, 11), "DESTINATION");
    EXPECT_EQ(textOf(destination, 18, left + 2, 13), "Print 3 pages");
  }
}

TEST(PrintSetUp, OnePageShowsThePagesBox) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    WorksheetSettings s = additionSettings();
    // With one page there is no page mode to choose, so the Esc after the digit already reaches
    // the DESTINATION box.
    rig.t.keys.press({"1", keys::esc});
    printSetUp(rig.app, s, PrintOrigin(origin));
    const Screen& shown = rig.when(keys::esc);
    // The box spans columns 33 to 43 and rows 18 to 21 for both origins, unlike the page-mode box,
    // whose left edge depends on the origin.
    EXPECT_EQ(textOf(shown, 18, 33, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(shown, 18, 43, 1), std::string(1, cp437::boxTopRight));
    EXPECT_EQ(textOf(shown, 21, 33, 1), std::string(1, cp437::boxBottomLeft));
    EXPECT_EQ(textOf(shown, 19, 36, 5), "Pages");
    EXPECT_EQ(colorsOf(shown, 19, 36, 1), "03");
    EXPECT_EQ(textOf(shown, 20, 37, 3), " 1 ");
    EXPECT_EQ(colorsOf(shown, 20, 37, 3), "13 13 13");
  }
}

TEST(PrintSetUp, DestinationBoxIgnoresOtherKeysAndEscErasesTheSetUp) {
  struct Case {
    int origin, left;
    std::vector<std::array<int, 4>> erased;  // top, left, extra rows, width
  };
  // The third number counts the rows after the top one: {18, 3, 5, 44} covers rows 18 to 23 and
  // columns 3 to 46. The second origin has two areas to clear, one of them higher up at the left.
  const Case cases[] = {{1, 3, {{18, 3, 5, 44}}}, {2, 57, {{18, 32, 5, 47}, {9, 3, 14, 24}}}};
  const std::string legend =
      "   <Esc> - exit                 <L> - Line type                 " "<M> - Printer   ";
  for (const Case& c : cases) {
    PrintRig rig;
    fillDesktop(rig.t);
    WorksheetSettings s = additionSettings();
    // The first Enter accepts the highlighted page mode. The four keys from "x" to F10 mean
    // nothing to the DESTINATION box, although "3" and Enter were valid in the prompts before it.
    rig.t.keys.press({"2", keys::enter, "x", "3", keys::enter, keys::f10, keys::esc});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    const Screen& shown = rig.when("x");
    EXPECT_EQ(textOf(shown, 18, c.left, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(shown, 18, c.left + 19, 1), std::string(1, cp437::boxTopRight));
    EXPECT_EQ(textOf(shown, 22, c.left, 1), std::string(1, cp437::boxBottomLeft));
    EXPECT_EQ(textOf(shown, 19, c.left + 4, 11), "DESTINATION");
    EXPECT_EQ(colorsOf(shown, 19, c.left + 4, 1), "13");
    EXPECT_EQ(textOf(shown, 20, c.left + 2, 16), "<P> - to printer");
    EXPECT_EQ(textOf(shown, 21, c.left + 2, 13), "<F> - to file");
    EXPECT_EQ(colorsOf(shown, 21, c.left + 2, 1), "03");
    EXPECT_EQ(textOf(shown, 25, 1, 80), legend);
    EXPECT_EQ(colorsOf(shown, 25, 1, 1), "71");
    EXPECT_FALSE(shown.cursorVisible());
    // The other keys changed nothing.
    EXPECT_EQ(textOf(rig.when(keys::esc), 19, c.left + 4, 11), "DESTINATION");
    for (const auto& a : c.erased)
      for (int r = a[0]; r <= a[0] + a[2]; ++r) {
        // Both ends of each row matter: the text check covers the full width, and the colour check
        // takes the rightmost column, where an area erased too narrowly would show first.
        EXPECT_EQ(rig.t.text(r, a[1], a[3]), blank(a[3])) << c.origin << " row " << r;
        EXPECT_EQ(rig.t.colorsAt(r, a[1] + a[3] - 1, 1), "07");
      }
    EXPECT_TRUE(rig.t.printer.bytes().empty());
  }
}

TEST(PrintSetUp, LineTypeIsChosenBesideTheDestinationBox) {
  struct Case {
    int origin;
    int eraseTop, eraseLeft, eraseRows, eraseWidth;
    int textCol, boxTop, boxLeft;
  };
  for (const Case& c : {Case{1, 4, 51, 16, 28, 5, 5, 52}, Case{2, 9, 3, 14, 24, 59, 10, 9}}) {
    PrintRig rig;
    fillDesktop(rig.t);
    WorksheetSettings s = additionSettings();
    // Either letter case opens the line type box. The first Esc closes only that box, S chooses in
    // the second opening, and the last Esc ends the set-up.
    rig.t.keys.press({"1", "l", keys::esc, "L", "S", keys::esc});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    const Screen& shown = rig.when("S");
    EXPECT_EQ(textOf(shown, 20, c.textCol, 16), "Select line type");
    EXPECT_EQ(colorsOf(shown, 20, c.textCol, 1), "03");
    EXPECT_EQ(textOf(shown, c.boxTop + 1, c.boxLeft + 2, 5), "Solid");
    // Rows of the erased area below the box are blank in black on white.
    const int below = c.boxTop + 5;
    EXPECT_EQ(textOf(shown, below, c.eraseLeft, c.eraseWidth), blank(c.eraseWidth));
    // The last erased row is 4 + 16 = 20 for origin 1 and 9 + 14 = 23 for origin 2.
    EXPECT_EQ(textOf(shown, c.eraseTop + c.eraseRows, c.eraseLeft, c.eraseWidth),
              blank(c.eraseWidth));
    // Back in the DESTINATION box after each choice.
    EXPECT_EQ(textOf(rig.when(keys::esc, 2), 19, c.origin == 1 ? 7 : 61, 11), "DESTINATION");
  }
}

// Esc in this box is a choice, not a cancel: the second case picks Solid, opens the box again and
// leaves with Esc, and the worksheet comes out with hyphens. The third case shows that hyphens are
// also used when the box is never opened.
TEST(PrintSetUp, EscInTheLineTypeBoxSetsHyphenEvenAfterSolid) {
  struct Case {
    std::vector<std::string> keys;
    bool solid;
  };
  const Case cases[] = {
      {{"1", "L", "S", "P"}, true},
      {{"1", "L", "S", "L", keys::esc, "P"}, false},
      {{"1", "P"}, false},
  };
  for (const Case& c : cases) {
    PrintRig rig;
    WorksheetSettings s = additionSettings();
    // The same ranges as properAddition(): with proper fractions only, the single N after P
    // answers "Print as shown ?" and no further question takes the Esc.
    s.low = {0, 1, 1, 5, 5};
    s.high = {0, 4, 4, 9, 9};
    for (const auto& k : c.keys) rig.t.keys.press(k);
    rig.t.keys.press({"N", keys::esc});
    printSetUp(rig.app, s, PrintOrigin::CreateFlow);
    EXPECT_TRUE(rig.t.keys.exhausted());
    const std::string& bytes = rig.t.printer.bytes();
    // Looking for both styles proves that a run uses one and not the other. The key counts 4, 6
    // and 2 differ, so the number in a failure message tells the case.
    EXPECT_EQ(bytes.find(cp437::solidBar) != std::string::npos, c.solid) << c.keys.size();
    EXPECT_EQ(bytes.find("- + -") != std::string::npos, !c.solid) << c.keys.size();
  }
}

TEST(PrintSetUp, PrinterFunctionsAreOfferedBesideTheDestinationBox) {
  struct Case {
    int origin, top, left, textCol;
  };
  for (const Case& c : {Case{1, 5, 52, 5}, Case{2, 9, 6, 59}}) {
    PrintRig rig;
    // The list opens with the second line of this file, and the number after the comma is the byte
    // sent: Condensed,15 reaches the printer as 0x0f.
    rig.t.writeFile("NUMBRAX2.PRN", "Test FX-80\r\nCondensed,15\r\nSet Page,27,67,66\r\n");
    WorksheetSettings s = additionSettings();
    // C picks Condensed by its first letter. The list is then opened again and left with Esc,
    // which must send nothing, so a single byte is expected below.
    rig.t.keys.press({"1", "M", "C", "m", keys::esc, keys::esc});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    const Screen& list = rig.when("C");
    EXPECT_EQ(textOf(list, 20, c.textCol, 15), "Select function");
    EXPECT_EQ(colorsOf(list, 20, c.textCol, 1), "03");
    EXPECT_EQ(textOf(list, c.top, c.left, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(list, c.top + 1, c.left + 2, 9), "Condensed");
    // One function each time; then the DESTINATION box again.
    EXPECT_EQ(rig.t.printer.bytes(), "\x0f");
    EXPECT_EQ(textOf(rig.when(keys::esc, 2), 19, c.origin == 1 ? 7 : 61, 11), "DESTINATION");
    // Leaving without a worksheet sends the function to the printer then, as a job of its own.
    EXPECT_EQ(rig.t.printer.jobs(), std::vector<std::string>{"\x0f"});
    EXPECT_EQ(rig.t.printer.jobTitles(), std::vector<std::string>{"NUMBRAX 2 printer functions"});
  }
}

// A printer function sent from the set-up goes with the worksheet printed after it, in one
// job, also when a file name was cancelled in between.
TEST(PrintSetUp, AFunctionSentFromTheSetUpGoesInTheJobOfTheRunAfterIt) {
  PrintRig rig;
  rig.t.writeFile("NUMBRAX2.PRN", "Test FX-80\r\nCondensed,15\r\n");
  WorksheetSettings s = properAddition();
  // F asks for a file name and Esc cancels it, which returns to the DESTINATION box with the
  // function still waiting. P then starts the run that takes it along.
  rig.t.keys.press({"1", "M", "C", "F", keys::esc, "P", "N", keys::enter});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted());
  ASSERT_EQ(rig.t.printer.jobs().size(), 1u);
  EXPECT_EQ(rig.t.printer.jobs()[0], rig.t.printer.bytes());
  // The function's byte stands directly before the worksheet, whose own output begins with a line
  // end.
  EXPECT_EQ(rig.t.printer.bytes().substr(0, 3), "\x0f\r\n");
  EXPECT_EQ(rig.t.printer.jobTitles()[0].substr(0, 20), "NUMBRAX 2 worksheet ");
}

// Even numbers only: the generated problems' rounded ranges come back to the caller, and
// blanks around the problem type are dropped.
TEST(PrintSetUp, EvenOnlyRangesComeBackRoundedToTheCaller) {
  PrintRig rig;
  WorksheetSettings s = additionSettings();
  s.problemType = "  Addition ";
  s.numbersCode = 2;
  s.low = {0, 3, 3, 3, 3};
  s.high = {0, 9, 9, 9, 9};
  // From 3 to 9 the even values are 4, 6 and 8, so four numbers give 3 * 3 * 3 * 3 = 81 problems.
  s.uniqueCount = 81;
  // The settings must come back changed although Esc leaves the DESTINATION box without printing.
  rig.t.keys.press({"1", keys::esc});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_EQ(s.problemType, "Addition");
  // Low ends round up and high ends round down, 3 to 4 and 9 to 8, so a range never grows. Element
  // 0 belongs to no number and stays 0.
  EXPECT_EQ(s.low, (std::array<std::int16_t, 5>{0, 4, 4, 4, 4}));
  EXPECT_EQ(s.high, (std::array<std::int16_t, 5>{0, 8, 8, 8, 8}));
}

}  // namespace

namespace {

TEST(PrintSetUp, TheEndOfARunErasesTheSetUpBoxesOfItsOrigin) {
  struct Case {
    int origin;
    std::vector<std::array<int, 4>> erased;  // top, left, extra rows, width
  };
  // Width 21 from column 3 takes in the DESTINATION box, columns 3 to 22, and one column more. For
  // origin 2 the area from row 9 is the one where its line type box is drawn, and it is cleared
  // even though this run never opens that box.
  const Case cases[] = {{1, {{18, 3, 5, 21}, {18, 32, 5, 15}}},
                        {2, {{9, 3, 14, 24}, {18, 57, 5, 21}, {18, 33, 5, 15}}}};
  for (const Case& c : cases) {
    PrintRig rig;
    fillDesktop(rig.t);
    WorksheetSettings s = properAddition();
    // Three pages, all the same, to the printer; no answer sheets.
    rig.t.keys.press({"3", "A", "P", "N", keys::esc});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());
    for (const auto& a : c.erased)
      for (int r = a[0]; r <= a[0] + a[2]; ++r) {
        // The desktop was filled with '#' beforehand, so blanks here can only come from drawing or
        // erasing during the run.
        EXPECT_EQ(rig.t.text(r, a[1], a[3]), blank(a[3])) << c.origin << " row " << r;
        EXPECT_EQ(rig.t.colorsAt(r, a[1], 1), "07") << c.origin << " row " << r;
      }
  }
}

}  // namespace
