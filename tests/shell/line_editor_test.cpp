/*
 * Runs the one-line text editor on scripted keys and checks the text and exit code it hands back,
 * what it draws and what it erases. A mode number selects the field's place and width, its
 * caption, and which keys end the edit. Keys are queued before the call, because editLine returns
 * only when one of them ends the edit. What is on the screen during editing is therefore seen
 * either from inside a keyboard of the test's own or after leaving with Down, which keeps the
 * field drawn. Many tests first cover the screen with 'x', so that blanked cells stand out.
 */
#include "shell/line_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"
#include "shell/screen_kit.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// The two results of one edit: the text after editLine has changed it, and its exit as a plain
// number, so that tables can list both.
struct Edited {
  std::string text;
  int exitCode;
};

// Takes the text by value, since editLine changes it in place and the caller's copy has to stay as
// the case gave it.
Edited edit(TestPlatform& t, std::string text, int mode) {
  const EditExit exit = editLine(t.app, text, EditMode(mode));
  return {text, int(exit)};
}

// Extended keys are pressed as they are, pastes pasted; any other text as one key per
// character.
void pressAll(TestPlatform& t, const std::vector<std::string>& list) {
  for (const auto& k : list) {
    // The paste marker is looked for first and cut off, so that only the pasted text itself
    // reaches the keyboard.
    if (keys::isPaste(k))
      t.keys.paste(k.substr(keys::pasteLead.size()));
    else if (keys::isExtended(k))
      t.keys.press(k);
    else
      t.keys.type(k);
  }
}

// A screen full of 'x' on the desktop colours, so that what the editor blanks shows.
void fillScreen(TestPlatform& t) {
  for (int r = 1; r <= 25; ++r)
    writeAt(t.app, r, 1, std::string(80, 'x'), colors::black, colors::white);
}

// Fills up with blanks to the field's width, as the editor shows a short text. A longer text would
// be cut, because resize works both ways.
std::string pad(const std::string& s, int width) {
  std::string out = s;
  out.resize(std::size_t(width), ' ');
  return out;
}

// One colour pair per column with a blank between pairs: colorRun("03", 3) gives "03 03 03".
std::string colorRun(const std::string& pair, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + pair;
  return out;
}

// ---------------------------------------------------------------- layout of each mode

struct LayoutCase {
  int mode;
  // Place of the first text cell and the number of cells. The brackets stand outside: with col 15
  // and width 20 they are at columns 14 and 35.
  int row, col, width;
  int captionRow, captionCol;
  // Empty when no caption is to be looked for; the caption position is then not used. Mode 33 has
  // captions on two rows and so takes two cases.
  std::string caption;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class LineEditorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LineEditorLayout, DrawsCaptionLegendBracketsAndFieldWithTheCursorAfterTheText) {
  const LayoutCase& c = GetParam();
  TestPlatform t;
  fillScreen(t);
  // The check runs inside the editor: at the first key the field is on the screen.
  bool checked = false;
  // A keyboard that looks at the screen instead of replaying a script. The checks have to run at
  // this moment, because leaving with Esc erases the field before editLine returns.
  struct Probe : Keyboard {
    TestPlatform& t;
    const LayoutCase& c;
    bool& checked;
    Probe(TestPlatform& platform, const LayoutCase& layout, bool& done)
        : t(platform), c(layout), checked(done) {}
    std::string waitKey() override {
      // Checks once only; should the editor ask for a key again, it just gets another Esc.
      if (!checked) {
        checked = true;
        if (!c.caption.empty()) {
          EXPECT_EQ(t.text(c.captionRow, c.captionCol, int(c.caption.size())), c.caption);
          EXPECT_EQ(t.colorsAt(c.captionRow, c.captionCol, 1), "07");
        }
        EXPECT_EQ(
            t.text(25, 1, 80),
            " EDIT KEYS:  Lt-Rt Arrow | Del | BckSpace | Ctrl-BckSpace | Home | End | Enter  ");
        // The first 12 columns, " EDIT KEYS: ", have a colour pair of their own, and the other 68
        // complete the row.
        EXPECT_EQ(t.colorsAt(25, 1, 12), colorRun("74", 12));
        EXPECT_EQ(t.colorsAt(25, 13, 68), colorRun("71", 68));
        EXPECT_EQ(t.text(c.row, c.col - 1, 1), "<");
        EXPECT_EQ(t.text(c.row, c.col + c.width, 1), ">");
        EXPECT_EQ(t.colorsAt(c.row, c.col - 1, 1), "71");
        EXPECT_EQ(t.colorsAt(c.row, c.col + c.width, 1), "71");
        // The three letters are followed by blanks to the full width, so none of the 'x'
        // background may remain inside the brackets.
        EXPECT_EQ(t.text(c.row, c.col, c.width), pad("abc", c.width));
        EXPECT_EQ(t.colorsAt(c.row, c.col, c.width), colorRun("03", c.width));
        EXPECT_TRUE(t.screen.cursorVisible());
        EXPECT_EQ(t.screen.row(), c.row);
        // The cursor waits in the cell behind "abc": in mode 1 the field starts at column 15, so
        // it stands at 18.
        EXPECT_EQ(t.screen.col(), c.col + 3);
        EXPECT_EQ(t.screen.cursorStart(), 0);
        EXPECT_EQ(t.screen.cursorEnd(), 7);
      }
      return keys::esc;
    }
    // These overrides complete the interface and report no key, so waitKey is the one source of
    // input here.
    std::string pollKey() override { return ""; }
    std::string waitKeyFor(int) override { return ""; }
    void flush() override {}
  } probe(t, c, checked);
  // The same devices as the platform's, with only the keyboard exchanged, so the drawing lands on
  // the screen that the probe reads.
  App app{t.screen, probe, t.printer, t.files, t.clock, t.random};
  std::string text = "abc";
  editLine(app, text, EditMode(c.mode));
  // Without this the test would pass with no check made if the editor returned before waiting for
  // a key.
  EXPECT_TRUE(checked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryMode, LineEditorLayout,
    ::testing::Values(
        LayoutCase{1, 20, 15, 20, 22, 14, "Use edit keys to modify"},
        LayoutCase{2, 18, 6, 70, 0, 0, ""},
        LayoutCase{3, 19, 6, 70, 17, 6,
                   "Function name,..............decimal control codes....................."},
        LayoutCase{33, 19, 6, 70, 17, 6,
                   "Printer name (max of 15 characters)" + std::string(35, ' ')},
        LayoutCase{33, 19, 6, 70, 18, 6, "..............."},
        LayoutCase{4, 20, 29, 20, 22, 28, "Use edit keys to modify"},
        LayoutCase{5, 20, 33, 12, 22, 28, "Use edit keys to modify"},
        LayoutCase{6, 14, 7, 24, 16, 7, "Use edit keys to modify"},
        LayoutCase{7, 19, 51, 24, 21, 51, "Use edit keys to modify"},
        LayoutCase{333, 20, 29, 20, 22, 29, "Input search string"}));
// clang-format on

TEST(LineEditor, HeaderModeDrawsNoCaption) {
  TestPlatform t;
  fillScreen(t);
  t.keys.press(keys::down);  // leaves the field on the screen
  edit(t, "abc", 2);
  // Row 16 lies two rows above this field, where the printer modes have a caption. It has to keep
  // its 'x' over the full width.
  EXPECT_EQ(t.text(16, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(t.text(18, 6, 3), "abc");
}

// ---------------------------------------------------------------- exit codes and texts

struct ExitCase {
  const char* what;
  int mode;
  std::string initial;
  std::vector<std::string> keys;
  // What the caller gets back. Enter returns the edited text, and the exits to another line or
  // function return the initial one. Esc returns the cancel text in the name and search modes but
  // the initial text in the header and printer modes, where printer lines also lose trailing
  // blanks.
  std::string text;
  // Not always the mode: 5, 6 and 7 report 4 as a rename does, and 33 reports 3. The header and
  // printer lines have further codes, such as 8 for Up, 9 for Down and 27 for Esc.
  int exitCode;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.what; }

class LineEditorExit : public ::testing::TestWithParam<ExitCase> {};

// The table also lists keys that must do nothing in a mode; they are followed by an Enter, so a
// wrong exit shows as a wrong code or as keys left over.
TEST_P(LineEditorExit, ReturnsTheCodeAndText) {
  const ExitCase& c = GetParam();
  TestPlatform t;
  pressAll(t, c.keys);
  Edited e = edit(t, c.initial, c.mode);
  EXPECT_EQ(e.text, c.text) << c.what;
  EXPECT_EQ(e.exitCode, c.exitCode) << c.what;
  // Shows that the last key ended the edit and no earlier one did.
  EXPECT_TRUE(t.keys.exhausted()) << c.what;
}

// The text that stands for a cancelled edit. It is longer than the 20 cells of the name and search
// fields, so nobody can type it there as a real name.
const std::string cancel = "222222222222222222222";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryExit, LineEditorExit,
    ::testing::Values(
        ExitCase{"Enter keeps the untouched initial name", 1, "Format name ?", {keys::enter},
                 "Format name ?", 1},
        ExitCase{"Enter trims both ends", 1, "", {"  ab ", keys::enter}, "ab", 1},
        ExitCase{"Esc while saving", 1, "Format name ?", {"x", keys::esc}, cancel, 1},
        ExitCase{"Esc while renaming", 4, "OLD", {keys::esc}, cancel, 4},
        ExitCase{"Esc while searching", 333, "", {"ab", keys::esc}, cancel, 333},
        ExitCase{"Enter while searching", 333, "", {"ab", keys::enter}, "ab", 333},
        ExitCase{"utility file name edits as a rename", 5, "Filename.ext",
                 {keys::ctrlBackspace, "A.TXT", keys::enter}, "A.TXT", 4},
        ExitCase{"output file name, first layout", 6, "", {keys::esc}, cancel, 4},
        ExitCase{"output file name, second layout", 7, "", {"F", keys::enter}, "F", 4},
        ExitCase{"header Enter is not trimmed", 2, " a ", {keys::end, "b ", keys::enter},
                 " a b ", 2},
        ExitCase{"header F5", 2, "h", {"x", keys::f5}, "h", 7},
        ExitCase{"header Up", 2, "h", {"x", keys::up}, "h", 8},
        ExitCase{"header PgUp", 2, "h", {"x", keys::pgUp}, "h", 8},
        ExitCase{"header Down discards the edits", 2, "header one",
                 {keys::home, "XYZ", keys::down}, "header one", 9},
        ExitCase{"header PgDn", 2, "h", {"x", keys::pgDn}, "h", 9},
        ExitCase{"header F4", 2, "h", {"x", keys::f4}, "h", 10},
        ExitCase{"header Esc", 2, "h", {"x", keys::esc}, "h", 27},
        ExitCase{"printer name Enter gives 3", 33, "EPSON", {"X", keys::enter}, "EPSONX", 3},
        ExitCase{"printer line Enter trims", 3, "  CR,13  ", {keys::enter}, "CR,13", 3},
        ExitCase{"blank printer line gives back the caller's text", 3, "  CR,13   ",
                 {keys::ctrlBackspace, "   ", keys::enter}, "  CR,13", 3},
        ExitCase{"printer line Esc loses only trailing blanks", 3, " LF,10  ", {"x", keys::esc},
                 " LF,10", 27},
        ExitCase{"printer line Up", 3, "a", {keys::up}, "a", 8},
        ExitCase{"printer line PgDn", 33, "a ", {"b", keys::pgDn}, "a", 9},
        ExitCase{"printer line F1", 3, "a", {"b", keys::f1}, "a", 10},
        ExitCase{"F1 means nothing in a name", 1, "a", {keys::f1, keys::enter}, "a", 1},
        ExitCase{"Up means nothing in a name", 4, "a", {keys::up, keys::pgDn, keys::enter}, "a",
                 4},
        ExitCase{"F4 means nothing in a printer line", 3, "a", {keys::f4, keys::enter}, "a", 3}));
// clang-format on

// ---------------------------------------------------------------- editing keys

struct KeyCase {
  const char* what;
  std::string initial;
  std::vector<std::string> keys;
  // Enter in mode 2 does not trim, so blanks made by Del or Backspace stay visible in the result.
  // A trimming mode would hide them at the ends.
  std::string text;  // the working text handed back by Enter in the header mode
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class LineEditorKeys : public ::testing::TestWithParam<KeyCase> {};

// Typing replaces and does not push the rest along: with "abcdef", Home and Right put the cursor
// on the b, and "XY" then gives "aXYdef". Del works alike, blanking a cell and stepping right, so
// "abc" after Home, Del and "X" is " Xc".
TEST_P(LineEditorKeys, EditInOverwriteFashion) {
  const KeyCase& c = GetParam();
  TestPlatform t;
  pressAll(t, c.keys);
  // Added to every case, so the tables list only the keys under test. The date placeholder has 10
  // characters and the field 70, which is where the 60 blanks in the F1 and F2 cases come from.
  t.keys.press(keys::enter);
  Edited e = edit(t, c.initial, 2);
  EXPECT_EQ(e.text, c.text) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorKeys,
    ::testing::Values(
        KeyCase{"typing at the end appends", "ab", {"cd"}, "abcd"},
        KeyCase{"typing inside replaces", "abcdef", {keys::home, keys::right, "XY"}, "aXYdef"},
        KeyCase{"Left stops at the first cell", "abc", {keys::home, keys::left, "Z"}, "Zbc"},
        KeyCase{"Left moves back one", "abc", {keys::left, "Z"}, "abZ"},
        KeyCase{"Right stops at the end of the text", "abc", {keys::right, "d"}, "abcd"},
        KeyCase{"Home then End", "abc", {keys::home, keys::end, "d"}, "abcd"},
        KeyCase{"Del blanks the character under the cursor and moves right", "abc",
                {keys::home, keys::del, "X"}, " Xc"},
        KeyCase{"Del on the last character, then typing appends", "abc",
                {keys::left, keys::del, "d"}, "ab d"},
        KeyCase{"Del at the end does nothing", "abc", {keys::del, "d"}, "abcd"},
        KeyCase{"Backspace blanks the character before the cursor", "abc", {keys::backspace, "Z"},
                "abZ"},
        KeyCase{"Backspace at the first cell does nothing", "abc", {keys::home, keys::backspace, "X"},
                "Xbc"},
        KeyCase{"Ctrl-Backspace empties the text", "abc", {keys::ctrlBackspace, "xy"}, "xy"},
        KeyCase{"the letters H and P are typed, not Up and Down", "", {"HP"}, "HP"},
        KeyCase{"keys the editor does not know are ignored", "ab",
                {keys::tab, keys::f9, keys::ins, std::string(1, '\x01'), std::string(1, char(200))},
                "ab"},
        KeyCase{"F1 puts the date at the left end", "old", {keys::f1},
                "@DATE----|" + std::string(60, ' ')},
        KeyCase{"after F1 the cursor stands behind the placeholder and the trailing blanks go",
                "old", {keys::f1, "X"}, "@DATE----|X"},
        KeyCase{"after F1 End stops behind the placeholder", "old", {keys::f1, keys::home, keys::end, "Y"},
                "@DATE----|Y"},
        KeyCase{"F2 puts the date at the right end with the cursor at the start", "old",
                {keys::f2, "ab"}, "ab" + std::string(58, ' ') + "@DATE----|"},
        KeyCase{"a paste goes in as typed", "ab", {keys::pasted("cd ef")}, "abcd ef"},
        KeyCase{"a paste inside the text replaces as typing does", "abcdef",
                {keys::home, keys::right, keys::pasted("XY"), "Z"}, "aXYZef"},
        KeyCase{"a paste keeps only its printable characters: no line end ends the line", "",
                {keys::pasted("a\tb\r\nc\001\xc3\xa9" "d\n")}, "abcd"},
        KeyCase{"a paste after F1 drops the placeholder's trailing blanks as typing does", "old",
                {keys::f1, keys::pasted("X")}, "@DATE----|X"}));
// clang-format on

TEST(LineEditor, AFullFieldRefusesAnotherCharacter) {
  TestPlatform t;
  // 21 letters for 20 cells: the u finds no room and is dropped, and the Enter after it still
  // works.
  t.keys.type("abcdefghijklmnopqrstu").press(keys::enter);
  Edited e = edit(t, "", 1);
  EXPECT_EQ(e.text, "abcdefghijklmnopqrst");
  EXPECT_EQ(e.text.size(), 20u);
}

TEST(LineEditor, AFullFieldStillAcceptsOverwritingInside) {
  TestPlatform t;
  // Twelve letters fill the field. Left steps back onto the l and Z replaces it, which moves the
  // cursor behind the last cell, so the Q is refused.
  t.keys.type("abcdefghijkl").press({keys::left, "Z"}).type("Q").press(keys::enter);
  Edited e = edit(t, "", 5);  // 12 cells
  EXPECT_EQ(e.text, "abcdefghijkZ");
}

TEST(LineEditor, ShowsTheTextAndCursorAsItIsEdited) {
  TestPlatform t;
  // Home, Right and X turn "abcd" into "aXcd". End goes behind the d, and Backspace blanks it and
  // leaves the cursor on that fourth cell, column 6 + 3.
  t.keys.press({keys::home, keys::right, "X", keys::end, keys::backspace});
  // The field is checked at the Enter that follows, through Down (which leaves it drawn).
  t.keys.press(keys::down);
  edit(t, "abcd", 2);
  EXPECT_EQ(t.text(18, 6, 70), pad("aXc", 70));
  EXPECT_EQ(t.screen.row(), 18);
  EXPECT_EQ(t.screen.col(), 6 + 3);
}

TEST(LineEditor, CtrlBackspaceBlanksTheField) {
  TestPlatform t;
  // Down leaves the field drawn, so the blanks seen afterwards come from Ctrl-Backspace and not
  // from erasing on exit.
  t.keys.press({keys::ctrlBackspace, keys::down});
  edit(t, "abcd", 33);
  EXPECT_EQ(t.text(19, 6, 70), std::string(70, ' '));
  EXPECT_EQ(t.colorsAt(19, 6, 4), colorRun("03", 4));
  // Back on the first cell, so the next character starts a new text.
  EXPECT_EQ(t.screen.col(), 6);
}

TEST(LineEditor, EmptyEnterPutsTheInitialTextBackWithTheCursorAfterIt) {
  for (int mode : {1, 4}) {
    TestPlatform t;
    // The first Enter meets an empty text and does not leave; it restores the 13 initial
    // characters. The X goes behind them, and only the second Enter ends the edit.
    t.keys.press({keys::ctrlBackspace, keys::enter, "X", keys::enter});
    Edited e = edit(t, "Format name ?", mode);
    EXPECT_EQ(e.text, "Format name ?X") << mode;
    EXPECT_EQ(e.exitCode, mode);
  }
}

TEST(LineEditor, BlankEnterPutsTheInitialTextBack) {
  TestPlatform t;
  // A text of blanks counts as empty, so the first Enter restores the name and the second returns
  // it.
  t.keys.press({keys::ctrlBackspace, " ", " ", keys::enter, keys::enter});
  Edited e = edit(t, "NAME", 4);
  EXPECT_EQ(e.text, "NAME");
}

TEST(LineEditor, EmptyEnterDoesNothingWhileSearching) {
  TestPlatform t;
  // The first two Enters meet nothing and then a single blank, and both are ignored. There is no
  // initial text to put back, so the search waits until a "b" arrives.
  t.keys.press({keys::enter, " ", keys::enter, "b", keys::enter});
  Edited e = edit(t, "", 333);
  EXPECT_EQ(e.text, "b");  // the blank typed before stays; trimming takes it off
  EXPECT_EQ(e.exitCode, 333);
}

TEST(LineEditor, DropsKeysTypedAheadBeforeEachKey) {
  TestPlatform t;
  // Only the pressed keys may count. The typed-ahead Esc would cancel the edit and the typed-ahead
  // letters would join the text if they were not dropped before the next key is awaited.
  t.keys.typeAhead("q").press("a").typeAhead("w").typeAhead(keys::esc).press("b").typeAhead(
      keys::enter);
  t.keys.press(keys::enter);
  Edited e = edit(t, "", 1);
  EXPECT_EQ(e.text, "ab");
  EXPECT_EQ(e.exitCode, 1);
}

// A name pasted into a field is taken whole, although the editor drops the keys typed
// ahead before each key; the field's length cuts it, as it cuts typing.
TEST(LineEditor, APasteIsTakenWholeAndCutAtTheFieldsLength) {
  struct Case {
    int mode;
    // The pasted string and the text expected after Enter. Mode 5 has 12 cells, so the 24
    // characters of the long file name end as "A-FILE-NAME-"; the search text is short enough but
    // loses its outer blanks to trimming.
    std::string initial, pasted, text;
  };
  const Case cases[] = {
      {5, "Filename.ext", "WEEK12.PDF", "WEEK12.PDF"},
      {5, "Filename.ext", "A-FILE-NAME-TOO-LONG.TXT", "A-FILE-NAME-"},
      {1, "Format name ?", "Fractions for the fourth class", "Fractions for the fo"},
      {333, "", "  Week ", "Week"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    // The field is emptied first, so the paste starts at the first cell. The stray letters around
    // the paste must vanish while the paste itself survives.
    t.keys.press(keys::ctrlBackspace).typeAhead("q").paste(c.pasted).typeAhead("w");
    t.keys.press(keys::enter);
    Edited e = edit(t, c.initial, c.mode);
    EXPECT_EQ(e.text, c.text) << c.pasted;
    EXPECT_TRUE(t.keys.exhausted()) << c.pasted;
  }
}

TEST(LineEditor, APasteIntoAFullFieldChangesNothing) {
  TestPlatform t;
  // The cursor starts behind the twelfth character, where no cell is free, so the paste neither
  // replaces the end nor starts over at the front.
  t.keys.paste("more").press(keys::enter);
  Edited e = edit(t, "Filename.ext", 5);  // 12 cells, full
  EXPECT_EQ(e.text, "Filename.ext");
}

TEST(LineEditor, ACallersTextLongerThanTheFieldIsCutToIt) {
  TestPlatform t;
  // The X shows that the text is cut before editing starts: the 20 cells are already full, so it
  // is refused.
  t.keys.press({"X", keys::enter});
  Edited e = edit(t, cancel, 1);
  EXPECT_EQ(e.text, std::string(20, '2'));
  EXPECT_EQ(t.keys.exhausted(), true);
}

// ---------------------------------------------------------------- erasing on exit

TEST(LineEditor, EnterWhileSavingErasesFieldCaptionAndRowAbove) {
  TestPlatform t;
  fillScreen(t);
  t.keys.press(keys::enter);
  edit(t, "NAME", 1);
  std::string x = std::string(80, 'x');
  // The field and both brackets, columns 14 to 35, become 22 blanks. Keeping 13 characters on the
  // left and the rest from index 35 proves that nothing beside them is touched.
  EXPECT_EQ(t.row(20), x.substr(0, 13) + std::string(22, ' ') + x.substr(35));
  EXPECT_EQ(t.row(18), x.substr(0, 13) + std::string(22, ' ') + x.substr(35));
  // The row directly above loses 20 cells from column 15, the width of the field without its
  // brackets.
  EXPECT_EQ(t.row(19), x.substr(0, 14) + std::string(20, ' ') + x.substr(34));
  // The caption's row is blanked from column 10 to 39, wider than the 23 letters that start at
  // column 14.
  EXPECT_EQ(t.row(22), x.substr(0, 9) + std::string(30, ' ') + x.substr(39));
  EXPECT_EQ(t.row(23), x);
  EXPECT_EQ(t.colorsAt(20, 14, 22), colorRun("07", 22));
  EXPECT_FALSE(t.screen.cursorVisible());
  EXPECT_EQ(t.screen.cursorStart(), 6);
  EXPECT_EQ(t.screen.cursorEnd(), 7);
}

TEST(LineEditor, EnterWhileRenamingLeavesTheCaption) {
  TestPlatform t;
  fillScreen(t);
  t.keys.press(keys::enter);
  edit(t, "NAME", 4);
  EXPECT_EQ(t.text(22, 28, 23), "Use edit keys to modify");
  // The field with its brackets is gone, columns 28 to 49, although the caption two rows below
  // stays.
  EXPECT_EQ(t.text(20, 28, 22), std::string(22, ' '));
}

TEST(LineEditor, EscOfAHeaderErasesTheFieldAndTheMessageRows) {
  TestPlatform t;
  fillScreen(t);
  t.keys.press(keys::esc);
  edit(t, "header", 2);
  std::string x = std::string(80, 'x');
  // The header field is 70 wide from column 6, so with its brackets 72 blanks cover columns 5 to
  // 76. Row 16 is cleared over the same columns.
  for (int r : {18, 16}) EXPECT_EQ(t.row(r), x.substr(0, 4) + std::string(72, ' ') + x.substr(76));
  EXPECT_EQ(t.row(17), x.substr(0, 5) + std::string(20, ' ') + x.substr(25));
  // A stretch of 12 cells from column 36 on row 23 is cleared as well, in a row the editor itself
  // does not draw on when it starts.
  EXPECT_EQ(t.row(23), x.substr(0, 35) + std::string(12, ' ') + x.substr(47));
  EXPECT_EQ(t.colorsAt(23, 36, 12), colorRun("07", 12));
  EXPECT_FALSE(t.screen.cursorVisible());
}

TEST(LineEditor, MovingToAnotherLineLeavesTheFieldButClearsTheRowAbove) {
  TestPlatform t;
  fillScreen(t);
  t.keys.press(keys::down);
  edit(t, "EPSON", 33);
  // The bracket and the text stay, because the caller moves on to another line of the same form.
  EXPECT_EQ(t.text(19, 5, 7), "<EPSON ");
  EXPECT_EQ(t.text(18, 6, 20), std::string(20, ' '));  // the printer name's dots are gone
  EXPECT_EQ(t.colorsAt(18, 6, 20), colorRun("07", 20));
  EXPECT_EQ(t.text(17, 6, 12), "Printer name");
  EXPECT_EQ(t.screen.cursorStart(), 6);
  EXPECT_EQ(t.screen.cursorEnd(), 7);
}

// ---------------------------------------------------------------- the sample header (F3)

TEST(LineEditor, F3PrintsTheTextAsEditedAndRedrawsTheEditor) {
  TestPlatform t;
  std::vector<std::string> printed;
  // Stands in for the sample printing: it records the text it gets and then spoils row 25 and the
  // field's row, so the checks below pass only if the editor draws both again.
  t.app.routines.printSampleHeader = [&](App& app, const std::string& text) {
    printed.push_back(text);
    writeAt(app, 25, 1, std::string(80, 'E'), colors::white, colors::red);  // a printer prompt
    writeAt(app, 18, 5, std::string(72, 'E'), colors::white, colors::red);
  };
  t.keys.press({keys::end, "!", keys::f3, "?", keys::enter});
  Edited e = edit(t, "Worksheet", 2);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], "Worksheet!");
  EXPECT_EQ(e.text, "Worksheet!?");  // editing went on with the same text, cursor at its end
  EXPECT_EQ(t.text(25, 1, 12), " EDIT KEYS: ");
  EXPECT_EQ(t.colorsAt(25, 1, 1), "74");
}

TEST(LineEditor, F3PrintsTheBlankHeaderAsAnEmptyOne) {
  TestPlatform t;
  std::vector<std::string> printed;
  t.app.routines.printSampleHeader = [&](App&, const std::string& text) {
    printed.push_back(text);
  };
  // The first F3 meets the untouched placeholder, F1 then replaces it with the date, and the
  // second F3 prints that. Esc ends the edit afterwards.
  t.keys.press({keys::f3, keys::f1, keys::f3, keys::esc});
  // 13 characters and 57 blanks make the full 70 of the field, the exact text that is printed as
  // an empty header.
  edit(t, " Blank header" + std::string(57, ' '), 2);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], "");
  // A header that really has contents is passed on at its full width, with its trailing blanks
  // kept.
  EXPECT_EQ(printed[1], "@DATE----|" + std::string(60, ' '));
}

TEST(LineEditor, F3WithoutASamplePrinterOnlyRedraws) {
  TestPlatform t;
  // No routine is installed here, so F3 has nothing to call; the Enter shows that editing
  // continues with the text unchanged.
  t.keys.press({keys::f3, keys::enter});
  Edited e = edit(t, "abc", 2);
  EXPECT_EQ(e.text, "abc");
  EXPECT_EQ(e.exitCode, 2);
}

TEST(LineEditor, F3MeansNothingOutsideTheHeaderMode) {
  TestPlatform t;
  bool called = false;
  t.app.routines.printSampleHeader = [&](App&, const std::string&) { called = true; };
  t.keys.press({keys::f3, keys::enter});
  // Mode 3 is a printer line. F3 is skipped like an unknown key there, and the Enter behind it
  // ends the edit, although a routine is installed.
  edit(t, "abc", 3);
  EXPECT_FALSE(called);
}

}  // namespace
