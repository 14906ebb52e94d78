// The menu box: layout, legends, movement, hot letters and results in every mode.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/menu_box.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// The fields are the title, the label of the separator line and the items. The lone "-" takes a
// row but no item number, so Install printer is the fifth row and item 4, and Edit custom printer
// the sixth row and item 5.
const MenuDefinition utilitys{
    "", "", {"Headers", "Calendar", "Printer", "-", "Install printer", "Edit custom printer"}};

// The two numbers count differently: result is the item number without separators, or the code of
// the key that ended the box, while current is the row within the box with separators counted.
struct Outcome {
  int result;
  int current;
};

// Opens the box with its corner at row 5, column 10, so entry n stands on row 5 + n with its text
// at column 12. menuBox changes item in place, and the copy lets callers pass a plain starting
// row.
Outcome run(TestPlatform& t, const MenuDefinition& menu, MenuBoxMode mode, int current = 1) {
  int item = current;
  int result = menuBox(t.app, 5, 10, menu, mode, item).code();
  return {result, item};
}

TEST(MenuBox, LayoutOfABoxWithASeparator) {
  TestPlatform t;
  // The key must be queued first because menuBox returns only when a key ends it. The box stays on
  // the screen afterwards, so the layout can be checked once run is back.
  t.keys.press(keys::esc);
  run(t, utilitys, MenuBoxMode::FullArrows);
  // 19 characters of text: the box is 23 wide and 7 high (rows 5 to 12).
  EXPECT_EQ(t.text(5, 10, 23), "\xDA" + std::string(21, '\xC4') + "\xBF");
  EXPECT_EQ(t.text(6, 10, 23), "\xB3 Headers             \xB3");
  EXPECT_EQ(t.text(9, 10, 23), "\xC3" + std::string(21, '\xC4') + "\xB4");
  EXPECT_EQ(t.text(11, 12, 19), "Edit custom printer");
  EXPECT_EQ(t.text(12, 10, 1), "\xC0");
  // Highlight bar: white on red, hot letter black on red; other hot letters red on cyan.
  EXPECT_EQ(t.colorsAt(6, 12, 3), "04 74 74");
  // Calendar is not selected, so only its first letter has the hot colour and the rest is black on
  // cyan.
  EXPECT_EQ(t.colorsAt(7, 12, 2), "43 03");
  EXPECT_EQ(t.colorsAt(9, 10, 1), "13");
}

TEST(MenuBox, LegendsFillRow25) {
  const std::string arrows4 = {cp437::arrowLeft, cp437::arrowDown, cp437::arrowUp,
                               cp437::arrowRight};
  // Three characters with the blank, one fewer than arrows4. The UpDown legends make up for it
  // with one more blank before <Enter>, which keeps them at 80 columns.
  const std::string arrows2 = {cp437::arrowDown, ' ', cp437::arrowUp};
  struct Case {
    MenuBoxMode mode;
    std::string legend;
  };
  const Case cases[] = {
      {MenuBoxMode::FullArrows, "   <Esc> - exit           Arrow keys (" + arrows4 +
                                    ") to move          <Enter> - select   "},
      {MenuBoxMode::UpDown, "   <Esc> - exit           Arrow keys (" + arrows2 +
                                ") to move           <Enter> - select   "},
      {MenuBoxMode::UpDownNoExit, "                          Arrow keys (" + arrows2 +
                                      ") to move           <Enter> - select   "},
      {MenuBoxMode::ListPaged, "   <Esc> - exit           Arrow keys (" + arrows2 +
                                   ") to move           <Enter> - select   "},
      {MenuBoxMode::ListView, "   <Esc> - exit" + std::string(65, ' ')},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.press(keys::esc);
    run(t, utilitys, c.mode);
    // Checks the table itself: an expected legend of another length could never equal the 80
    // columns read below.
    ASSERT_EQ(c.legend.size(), 80u);
    EXPECT_EQ(t.text(25, 1, 80), c.legend) << int(c.mode);
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
    EXPECT_EQ(t.colorsAt(25, 80, 1), "71");
  }
}

TEST(MenuBox, ResultsAndMovement) {
  struct Case {
    const char* what;
    MenuBoxMode mode;
    std::vector<std::string> keys;
    // An item number, or a key's code: 27 for Esc, 75 and 77 for Left and Right, 73 and 81 for
    // PgUp and PgDn.
    int result;
    // The row highlighted at the end. Three times Down goes from 1 to 2, 3 and, over the separator
    // on 4, to 5, which is item 4. Up from row 1 wraps to row 6, item 5.
    int current;
  };
  const std::string down = keys::down, up = keys::up;
  // clang-format off
  const Case cases[] = {
      {"Enter on the first item", MenuBoxMode::FullArrows, {keys::enter}, 1, 1},
      {"Down jumps over the separator", MenuBoxMode::FullArrows, {down, down, down, keys::enter}, 4, 5},
      {"Up jumps back over it", MenuBoxMode::FullArrows, {down, down, down, up, keys::enter}, 3, 3},
      {"Up on the first wraps to the last", MenuBoxMode::UpDown, {up, keys::enter}, 5, 6},
      {"Down on the last wraps to the first", MenuBoxMode::UpDown, {up, down, keys::enter}, 1, 1},
      {"hot letter below the separator", MenuBoxMode::UpDown, {"i"}, 4, 5},
      {"hot letter in upper case", MenuBoxMode::UpDown, {"E"}, 5, 6},
      {"a letter that is no hot letter", MenuBoxMode::UpDown, {"z", "c"}, 2, 2},
      {"Esc", MenuBoxMode::UpDown, {keys::esc}, 27, 1},
      {"Left and Right ignored in UpDown", MenuBoxMode::UpDown, {keys::left, keys::right, keys::enter}, 1, 1},
      {"Right ends FullArrows", MenuBoxMode::FullArrows, {keys::right}, 77, 1},
      {"Left ends UpDownNoExit", MenuBoxMode::UpDownNoExit, {keys::left}, 75, 1},
      {"PgDn ends ListPaged", MenuBoxMode::ListPaged, {keys::pgDn}, 81, 1},
      {"hot letters not taken in ListPaged", MenuBoxMode::ListPaged, {"c", keys::pgUp}, 73, 1},
      {"only Esc ends ListView", MenuBoxMode::ListView, {keys::enter, down, "h", keys::esc}, 27, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestPlatform t;
    for (const auto& k : c.keys) t.keys.press(k);
    Outcome r = run(t, utilitys, c.mode);
    EXPECT_EQ(r.result, c.result) << c.what;
    EXPECT_EQ(r.current, c.current) << c.what;
    // Keys left over would mean that one which should have been ignored or only moved the bar had
    // ended the box early.
    EXPECT_TRUE(t.keys.exhausted()) << c.what;
  }
}

// A list whose only entry starts with "-" (a format named so, say) holds a separator and
// nothing to choose: moving and Enter do nothing, the keys that leave the box still work.
TEST(MenuBox, AMenuOfOnlyASeparatorHasNothingToChoose) {
  // No reading is given, so the leading "-" makes the whole entry a separator and M is no hot
  // letter.
  const MenuDefinition onlySeparator{"", "", {"-MINUS"}};
  struct Case {
    MenuBoxMode mode;
    std::vector<std::string> keys;
    int result;
  };
  const std::string down = keys::down, up = keys::up;
  const Case cases[] = {
      {MenuBoxMode::UpDown, {down, up, keys::enter, "m", keys::esc}, 27},
      {MenuBoxMode::FullArrows, {down, keys::enter, keys::right}, 77},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    for (const auto& k : c.keys) t.keys.press(k);
    // The start row 2 lies beyond the single entry. The box must bring it back to 1 even though
    // that row cannot be chosen.
    Outcome r = run(t, onlySeparator, c.mode, 2);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.current, 1);
    EXPECT_TRUE(t.keys.exhausted());
    // Blue on cyan is the colour of the border and separator lines; a highlight would show as red
    // background.
    EXPECT_EQ(t.colorsAt(6, 12, 1), "13") << "no highlight bar";
  }
}

// In the list modes an item that starts with "-" is data (a format's name), chosen and
// numbered like every other line.
TEST(MenuBox, ListItemsStartingWithAMinusAreOrdinaryLines) {
  const MenuDefinition formats{"", "", {"-MINUS", "Second", "Third"}};
  for (MenuBoxMode mode : {MenuBoxMode::ListPaged, MenuBoxMode::ListView}) {
    TestPlatform t;
    const bool paged = mode == MenuBoxMode::ListPaged;
    // ListView ignores Enter and the arrows, so Esc is its one way out. In ListPaged the keys go
    // from row 1 to 2, 3 and back to 2, which Enter returns as item 2 because "-MINUS" is counted.
    if (paged)
      t.keys.press({keys::down, keys::down, keys::up, keys::enter});
    else
      t.keys.press(keys::esc);
    Outcome r = run(t, formats, mode);
    EXPECT_EQ(r.result, paged ? 2 : 27);
    EXPECT_EQ(t.text(6, 12, 6), "-MINUS") << "shown as its text, not as a line";
    if (paged) {
      // The first letter is white like the rest of the bar: list modes take no hot letters, so
      // none is marked in black as it would be in a menu.
      EXPECT_EQ(t.colorsAt(7, 12, 1), "74") << "Second is highlighted";
    }
  }
}

// List lines are stored names: a caret in one is shown where it stands and moves nothing.
TEST(MenuBox, ListLinesShowCaretsAsStored) {
  // The second name is a caret alone. Read as a hot letter mark it would leave an empty line, so
  // it shows most plainly that the text is taken as stored.
  const MenuDefinition formats{"", "", {"x^2 drills  A", "^", "Plain       S"}};
  TestPlatform t;
  t.keys.press({keys::down, keys::enter});
  Outcome r = run(t, formats, MenuBoxMode::ListPaged);
  EXPECT_EQ(r.result, 2);
  EXPECT_EQ(t.text(6, 12, 13), "x^2 drills  A");
  EXPECT_EQ(t.text(7, 12, 2), "^ ");
}

// Menus built from data files: every text is an entry, numbered as its caller numbers
// it. Data with hot letters keeps the caret as the mark of one; plain data shows it.
TEST(MenuBox, DataMenusCountEveryEntry) {
  // The first two entries would be separators in an ordinary menu. Here they count, so Zeta is
  // item 4 and not 2.
  const std::vector<std::string> items = {"-", "-Beta", "Al^pha", "Zeta"};
  struct Case {
    const char* what;
    // With DataWithHotLetter the caret in "Al^pha" is dropped and P becomes the hot letter. With
    // Data the caret stays on the screen and the first letter, A, is the hot one.
    MenuItemText reading;
    std::string key;
    int result;
    std::string shown3;  // row of the third item
  };
  const Case cases[] = {
      {"enter on the first entry", MenuItemText::DataWithHotLetter, keys::enter, 1, "Alpha "},
      {"hot letter after the caret", MenuItemText::DataWithHotLetter, "p", 3, "Alpha "},
      {"hot letter of the entry below", MenuItemText::DataWithHotLetter, "z", 4, "Alpha "},
      {"minus as a hot letter", MenuItemText::DataWithHotLetter, "-", 1, "Alpha "},
      {"plain data keeps the caret", MenuItemText::Data, "a", 3, "Al^pha"},
      {"plain data, second entry", MenuItemText::Data, keys::down, 2, "Al^pha"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.press(c.key);
    // Down only moves the highlight, so this case needs Enter to end the box; the keys of the
    // other cases end it themselves.
    if (c.key == keys::down) t.keys.press(keys::enter);
    const MenuDefinition menu{"", "", items, c.reading};
    Outcome r = run(t, menu, MenuBoxMode::UpDown);
    EXPECT_EQ(r.result, c.result) << c.what;
    EXPECT_EQ(t.text(6, 12, 1), "-") << c.what << ": shown as text, not as a line";
    EXPECT_EQ(t.text(7, 12, 5), "-Beta") << c.what;
    EXPECT_EQ(t.text(8, 12, 6), c.shown3) << c.what;
    // The bottom border is on row 5 + 4 + 1 = 10 only if every entry, the lone "-" included, has a
    // row of its own.
    EXPECT_EQ(t.text(10, 10, 1), "\xC0") << c.what << ": four rows of items";
  }
}

TEST(MenuBox, HotLetterMovesTheHighlightBeforeReturning) {
  TestPlatform t;
  t.keys.press("p");
  EXPECT_EQ(run(t, utilitys, MenuBoxMode::UpDown).result, 3);
  // The third item is on row 8. The box is left on the screen when the call returns, so the user
  // sees which item the letter picked.
  EXPECT_EQ(t.colorsAt(8, 12, 2), "04 74") << "Printer is highlighted";
  EXPECT_EQ(t.colorsAt(6, 12, 2), "43 03") << "Headers is not";
}

TEST(MenuBox, CaretMarksTheHotLetterAndIsNotShown) {
  TestPlatform t;
  const MenuDefinition menu{"Select Printer", "", {"Epson ^FX-80", "^IBM Proprinter", "Custom"}};
  t.keys.press("f");
  EXPECT_EQ(run(t, menu, MenuBoxMode::UpDown).result, 1);
  EXPECT_EQ(t.text(6, 12, 9), "Epson FX-");
  // Six characters, "Epson" and a blank, stand before the F, which puts it at column 12 + 6 = 18
  // once the caret is gone.
  EXPECT_EQ(t.colorsAt(6, 18, 1), "04");
}

TEST(MenuBox, FifteenItemsAtMostAndTheListEndsAtAnEmptyText) {
  std::vector<std::string> items;
  // Builds "Item A" to "Item P", one entry more than the box takes.
  for (int i = 1; i <= 16; ++i) items.push_back("Item " + std::string(1, char('A' + i - 1)));
  TestPlatform t;
  // Up from the first item wraps to the last one, so the result tells how many items the box kept:
  // 15 here, and 2 below, where the empty text cuts off "Four".
  t.keys.press(keys::up).press(keys::enter);
  EXPECT_EQ(run(t, {"", "", items}, MenuBoxMode::UpDown).result, 15);
  EXPECT_EQ(t.text(21, 10, 1), "\xC0") << "bottom border below item 15";

  TestPlatform u;
  u.keys.press(keys::up).press(keys::enter);
  EXPECT_EQ(run(u, {"", "", {"One", "Two", "", "Four"}}, MenuBoxMode::UpDown).result, 2);
}

TEST(MenuBox, TitleWiderThanTheItemsWidensTheBox) {
  TestPlatform t;
  t.keys.press(keys::esc);
  // The longest item sets the width here. Of the 17 columns between the corners the 10-letter
  // title leaves 7, split into 3 on the left and 4 on the right.
  run(t, {"Select Mix", "", {"1 A + S", "2 M + D", "3 A + S + M + D"}}, MenuBoxMode::UpDown);
  // 15 characters of text: box 19 wide; the title centred on the top border.
  EXPECT_EQ(t.text(5, 10, 19), "\xDA\xC4\xC4\xC4Select Mix\xC4\xC4\xC4\xC4\xBF");
  TestPlatform u;
  u.keys.press(keys::esc);
  // Here the title is the longest text: 13 characters and 4 for borders and blanks make 17.
  run(u, {"Print 3 pages", "", {"Each", "All"}}, MenuBoxMode::UpDown);
  EXPECT_EQ(u.text(5, 10, 17), "\xDA\xC4Print 3 pages\xC4\xBF") << "4 columns wider than the title";
}

TEST(MenuBox, SeparatorLabelStandsOnTheSeparatorLine) {
  TestPlatform t;
  t.keys.press(keys::esc);
  run(t, {"Format", "List", {"View", "Locate", "Rename", "Delete", "-", "Count", "Sort"}},
      MenuBoxMode::UpDown);
  // The literal is split because F is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  EXPECT_EQ(t.text(5, 10, 10), "\xDA\xC4" "Format\xC4\xBF");
  // The separator is the fifth entry, on row 10. Its label is centred like the title: 4 letters in
  // 8 columns leave 2 on each side.
  EXPECT_EQ(t.text(10, 10, 10), "\xC3\xC4\xC4" "List\xC4\xC4\xB4");
}

TEST(MenuBox, FlushesTypeAheadBeforeEveryKey) {
  TestPlatform t;
  // Each typed-ahead Enter is waiting before the box reads its next key. If the first were not
  // dropped the result would be 1, and if the second were not, 2; with both gone, e picks item 5.
  t.keys.typeAhead(keys::enter).press(keys::down).typeAhead(keys::enter).press("e");
  EXPECT_EQ(run(t, utilitys, MenuBoxMode::UpDown).result, 5);
}

// The result says whether an item was chosen or a key ended the box, so that an item
// number is never read as a key's code or the other way round.
TEST(MenuBox, ResultSaysWhetherAnItemOrAKeyEndedTheBox) {
  struct Case {
    MenuBoxMode mode;
    std::string key;
    MenuExit exit;
    // The number of the chosen item, or 0 when a key ended the box; real items start at 1.
    int item;
  };
  const Case cases[] = {
      {MenuBoxMode::FullArrows, keys::enter, MenuExit::chosen, 1},
      {MenuBoxMode::FullArrows, "i", MenuExit::chosen, 4},
      {MenuBoxMode::FullArrows, keys::esc, MenuExit::esc, 0},
      {MenuBoxMode::FullArrows, keys::left, MenuExit::left, 0},
      {MenuBoxMode::UpDownNoExit, keys::right, MenuExit::right, 0},
      {MenuBoxMode::ListPaged, keys::pgUp, MenuExit::pgUp, 0},
      {MenuBoxMode::ListPaged, keys::pgDn, MenuExit::pgDn, 0},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.press(c.key);
    int item = 1;
    const MenuChoice result = menuBox(t.app, 5, 10, utilitys, c.mode, item);
    // Names the failing row by its index in the table, as the cases have no description of their
    // own.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(result.exit, c.exit);
    EXPECT_EQ(result.item, c.item);
    EXPECT_EQ(result.chosen(), c.item);
    // code() folds both kinds of result into one number, the item or the value of the exit, which
    // is the form that run hands to the other tests.
    EXPECT_EQ(result.code(), c.exit == MenuExit::chosen ? c.item : int(c.exit));
  }
}

}  // namespace
