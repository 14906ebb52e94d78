// The formats list viewer: pages, the page indicator, the command menu and writing the
// list's changes when it is left.
#include "formats/formats_list.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

// Parentheses choose the string constructor that takes a count and a character, so h(24) is 24
// line characters; braces could make a string of the two values instead.
const std::string h(int n) { return std::string(std::size_t(n), cp437::boxHorizontal); }
// Here braces are wanted: they give a string of exactly two characters, down arrow first, which
// the page indicator expectations count as two columns.
const std::string arrows = {cp437::arrowDown, cp437::arrowUp};

// The text of list line `line` (1..10) as the box shows it.
std::string listLine(const TestPlatform& t, int line) { return t.text(4 + line, 39, 23); }

// Puts the formats on disk only. The table in memory stays unloaded, so viewFormatsList has to
// read them itself, unlike setTable, which fills the table directly.
void saveFile(TestPlatform& t, const std::vector<WorksheetFormat>& formats) {
  t.writeFile("NUMBRAX2.DAT", image(formats));
}

TEST(FormatsList, NoSavedFormatsOffersOnlyEsc) {
  TestPlatform t;
  // The whole script is queued before viewFormatsList runs, and a check takes effect at its place
  // between the keys. Enter, Down and PgDn must leave the empty list as it is, since the checks
  // after them still find the same box and only Esc on row 25.
  t.keys.press({keys::enter, keys::down, keys::pgDn}).check([&] {
    // The box spans columns 37 to 63: corner and line (2), "Name" (4), 15 line characters, "Type"
    // (4), line and corner (2), 27 in all. The bottom edge adds up the same way, 2 + 24 + 1.
    EXPECT_EQ(t.text(4, 37, 27), "\xDA\xC4Name" + h(15) + "Type\xC4\xBF");
    EXPECT_EQ(listLine(t, 1), "No saved formats       ");
    EXPECT_EQ(t.text(15, 37, 27), "\xC0\xC4" + h(24) + "\xD9");
    EXPECT_EQ(t.text(25, 1, 80), "   <Esc> - exit" + std::string(65, ' '));
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_TRUE(t.app.formats.formatsLoaded);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "") << "the first use leaves an empty formats file";
  EXPECT_EQ(t.screen.foreground(), colors::black);
  EXPECT_EQ(t.screen.background(), colors::white);
}

TEST(FormatsList, ItemsShowStoredNameAndTypeLetter) {
  TestPlatform t;
  saveFile(t,
           {format("Fractions one", "Subtraction"), format("12345678901234567890", "Reduction")});
  t.keys.check([&] {
    // A line is 23 columns wide: the name padded to 20, two blanks, then the first letter of the
    // type. "Fractions one" has 13 characters, so 7 more blanks come before the gap; the
    // 20-character name below fills its field and still keeps the gap.
    EXPECT_EQ(listLine(t, 1), "Fractions one         S");
    EXPECT_EQ(listLine(t, 2), "12345678901234567890  R");
    EXPECT_EQ(t.text(7, 39, 23), std::string(23, ' ')) << "the list ends after the last format";
    EXPECT_EQ(t.colorsAt(5, 39, 1), "74") << "line 1 highlighted";
    EXPECT_EQ(t.colorsAt(6, 39, 1), "03");
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

// A page holds ten lines. With 10 formats there is one page, the bottom edge stays unbroken and
// the page keys change nothing; the 11th format brings a second page and the indicator. Paging
// wraps around at both ends: PgDn on page 2 of 2 shows page 1, and PgUp on page 1 of 10 shows page
// 10, which starts at F91.
TEST(FormatsList, PageIndicator) {
  struct Case {
    int formats;
    std::vector<std::string> keys;
    std::string indicator;
    std::string firstLine;
  };
  // The indicator fills 23 columns whatever its numbers, the line characters taking up the
  // difference: 7 + 8 + 8 for " 1 of 2 ", 7 + 7 + 9 for " 3 of 10 ", 7 + 6 + 10 for " 10 of 10 ".
  // The unbroken edge is compared over 24 columns, up to the corner.
  const Case cases[] = {
      {10, {}, h(24), "F1"},
      {10, {keys::pgDn}, h(24), "F1"},
      {10, {keys::pgUp}, h(24), "F1"},
      {11, {}, " Pg " + arrows + " " + h(8) + " 1 of 2 ", "F1"},
      {11, {keys::pgDn}, " Pg " + arrows + " " + h(8) + " 2 of 2 ", "F11"},
      {11, {keys::pgDn, keys::pgDn}, " Pg " + arrows + " " + h(8) + " 1 of 2 ", "F1"},
      {11, {keys::pgUp}, " Pg " + arrows + " " + h(8) + " 2 of 2 ", "F11"},
      {100, {keys::pgUp}, " Pg " + arrows + " " + h(6) + " 10 of 10 ", "F91"},
      {100, {keys::pgDn, keys::pgDn}, " Pg " + arrows + " " + h(7) + " 3 of 10 ", "F21"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    saveFile(t, numbered(c.formats));
    for (const auto& k : c.keys) t.keys.press(k);
    t.keys.check([&] {
      EXPECT_EQ(t.text(15, 39, int(c.indicator.size())), c.indicator) << c.formats;
      EXPECT_EQ(t.colorsAt(15, 39, 1), "13");
      // The first 20 columns are the name alone; without the cut the type letter would be part of
      // the comparison.
      EXPECT_EQ(trimmed(listLine(t, 1).substr(0, 20)), c.firstLine);
      EXPECT_EQ(t.colorsAt(5, 39, 1), "74") << "a new page starts at line 1";
    });
    t.keys.press(keys::esc);
    viewFormatsList(t.app);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

TEST(FormatsList, ShortLastPageIsBlankedBelowItsLines) {
  TestPlatform t;
  saveFile(t, numbered(11));
  t.keys.press(keys::pgDn).check([&] {
    EXPECT_EQ(trimmed(listLine(t, 1)), "F11                   V");
    for (int line = 2; line <= 10; ++line) EXPECT_EQ(listLine(t, line), std::string(23, ' '));
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(FormatsList, ChoosingALineOpensTheCommandMenuForThatFormat) {
  TestPlatform t;
  saveFile(t, numbered(12));
  t.keys.press({keys::pgDn, keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(15, 39, 9), h(9)) << "Pg and the arrows are hidden";
    // The literal is split because F is a hex digit: written in one piece, "\xC4F" would be read
    // as a single, too large escape. "Name" and "List" need no split, as N and L are not hex
    // digits.
    EXPECT_EQ(t.text(5, 67, 10), "\xDA\xC4" "Format\xC4\xBF");
    EXPECT_EQ(t.text(6, 69, 6), "View  ");
    EXPECT_EQ(t.text(10, 67, 10), "\xC3\xC4\xC4List\xC4\xC4\xB4");
    EXPECT_EQ(t.text(11, 69, 5), "Count");
    EXPECT_EQ(t.text(12, 69, 4), "Sort");
    EXPECT_EQ(t.app.formats.currentFormatIndex, 12);
  });
  // Esc in the command menu: the menu goes and the list is back on the same line.
  t.keys.press(keys::esc).check([&] {
    EXPECT_EQ(t.text(5, 67, 12), std::string(12, ' '));
    EXPECT_EQ(t.colorsAt(5, 67, 1), "07");
    EXPECT_EQ(t.text(15, 39, 23), " Pg " + arrows + " " + h(8) + " 2 of 2 ");
    EXPECT_EQ(t.colorsAt(6, 39, 1), "74");
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(12))) << "nothing changed, nothing written";
  // Equal bytes alone would not show that nothing was written, since rewriting an unchanged table
  // gives the same file. A rewrite ends in a rename, so the count of renames settles it.
  EXPECT_EQ(t.files.calls(FileOp::Rename), 0);
}

TEST(FormatsList, CountShowsTheBoxAndReturnsToTheCommandMenu) {
  TestPlatform t;
  saveFile(t, numbered(7));
  t.keys.press({keys::enter, "c"}).check([&] {
    EXPECT_EQ(t.text(19, 55, 12), "\xB3 7 of 100 \xB3");
  });
  t.keys.press({"x", keys::enter, keys::esc}).check([&] {
    EXPECT_EQ(t.text(19, 55, 12), std::string(12, ' '));
    EXPECT_EQ(t.text(5, 67, 10), "\xDA\xC4" "Format\xC4\xBF") << "the command menu is back";
  });
  // One Esc closes the command menu and the other leaves the list. If the count box had returned
  // straight to the list, a key would be left over and the exhausted check would fail.
  t.keys.press({keys::esc, keys::esc});
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(FormatsList, DeleteIsWrittenWhenTheListIsLeft) {
  TestPlatform t;
  saveFile(t, numbered(12));
  // Page 2, line 2 (F12); delete it; the list starts again at page 1, line 1.
  t.keys.press({keys::pgDn, keys::down, keys::enter, "d", "y", "y"}).check([&] {
    EXPECT_EQ(trimmed(listLine(t, 1)), "F1                    S");
    EXPECT_EQ(t.colorsAt(5, 39, 1), "74");
    EXPECT_EQ(t.text(15, 39, 23), " Pg " + arrows + " " + h(8) + " 1 of 2 ");
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(12))) << "not written yet";
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  // numbered() derives each record from its own number only, so numbered(11) equals the first
  // eleven records of numbered(12), which is what remains without F12.
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(11)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
}

// A name that starts with "-" is listed like any other, so the line chosen below it is
// the format that is deleted.
TEST(FormatsList, ANameStartingWithAMinusShiftsNoLine) {
  TestPlatform t;
  saveFile(t, {format("-Warm up"), format("Second"), format("Third")});
  t.keys.press({keys::down, keys::enter, "d"}).check([&] {
    EXPECT_EQ(trimmed(listLine(t, 1)), "-Warm up              A");
    // The prompt must name the highlighted line before any Y is given. The three formats differ in
    // nothing but their names, so the names alone show which one went.
    EXPECT_NE(t.text(22, 1, 80).find("<Second> will be deleted Y/N"), std::string::npos);
  });
  t.keys.press({"y", "y", keys::esc});
  viewFormatsList(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image({format("-Warm up"), format("Third")}));
}

// A "^" in a saved name is part of the name: shown where it stands, the type letter in
// its own column.
TEST(FormatsList, ACaretInANameIsShownAsStored) {
  TestPlatform t;
  saveFile(t, {format("x^2 drills"), format("^", "Reduction")});
  t.keys.check([&] {
    // The caret takes up one column like any other character: 10 characters of name, 10 blanks of
    // padding, the 2-column gap, then the letter in column 23.
    EXPECT_EQ(listLine(t, 1), "x^2 drills            A");
    EXPECT_EQ(listLine(t, 2), "^                     R");
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
}

TEST(FormatsList, DeletingTheOnlyFormatLeavesAnEmptyList) {
  TestPlatform t;
  saveFile(t, numbered(1));
  // The viewer must switch to its empty form while it is running, not just when it opens on an
  // empty file.
  t.keys.press({keys::enter, "d", "y", "y"}).check([&] {
    EXPECT_EQ(listLine(t, 1), "No saved formats       ");
    EXPECT_EQ(t.text(25, 1, 80), "   <Esc> - exit" + std::string(65, ' '));
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  // The emptied file is kept with zero length, not removed; the bytes are compared separately from
  // its existence.
  EXPECT_TRUE(t.fileExists("NUMBRAX2.DAT"));
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "");
}

TEST(FormatsList, AbandonedRewriteOnLeavingKeepsTheChangePending) {
  TestPlatform t;
  saveFile(t, numbered(3));
  t.files.fail(FileOp::Rename, IoError::PermissionDenied);
  // The first Esc leaves the list and starts the rewrite; the second answers the error prompt and
  // gives the rewrite up. The deletion then exists only in memory: two formats in the table, three
  // in the file.
  t.keys.press({keys::enter, "d", "y", "y", keys::esc, keys::esc});
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.app.formats.formatCount, 2);

  // Leaving the program writes what is still pending.
  writePendingFormats(t.app, false);
  auto left = numbered(3);
  left.erase(left.begin());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(left));
}

TEST(FormatsList, AbandonedPrintingFromTheDetailsLeavesTheListWithChangesPending) {
  TestPlatform t;
  saveFile(t, numbered(3));
  t.printer.fail(IoError::PrinterNotReady, CapturingPrinter::forever);
  t.keys.press({keys::enter, "d", "y", "y"});  // a change of the list, not yet written
  // The last Esc gives up the printing, and no key follows it. The viewer therefore has to return
  // at once with the abort flag up, without asking for another key in the details or the list.
  t.keys.press({keys::enter, "v", keys::enter, "1", "p", "n", "n", "n", keys::esc});
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(int(t.app.abortFlag), 1);
  // Leaving by the abort skips the rewrite that a plain Esc from the list would do, so the
  // deletion must stay marked as pending for a later write.
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
}

TEST(FormatsList, AbandonedLoadEndsTheScreen) {
  TestPlatform t;
  t.files.fail(FileOp::Open, IoError::DiskNotReady);
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_FALSE(t.app.formats.formatsLoaded);
  // Row 4, column 37 is where the top left corner of the box would stand.
  EXPECT_EQ(t.text(4, 37, 1), " ") << "no list was drawn";
}

// Twelve formats: the third only contains "AB", the twelfth (page 2, line 2) begins with it.
std::vector<WorksheetFormat> searchable() {
  auto formats = numbered(12);
  // Vector positions count from 0, so [2] is the third format and [11] the twelfth. "xAByz"
  // contains both search texts of the test below but begins with neither.
  formats[2].formatName = padded("xAByz", 20);
  formats[11].formatName = padded("ABend", 20);
  return formats;
}

// A format that begins with the text wins over one that merely contains it, even from further
// down: "AB" passes over the third format for the twelfth. Only when no name begins with the text,
// as with "By", does a match inside a name count.
TEST(LocateFormat, ShowsThePageOfTheFoundFormat) {
  struct Case {
    std::string text;
    std::string indicator;
    int row;
    int index;
  };
  // Row and index are tied together: index = (page - 1) * 10 + row - 4, so row 6 on page 2 is 12
  // and row 7 on page 1 is 3.
  const Case cases[] = {
      {"AB", " Pg " + arrows + " " + h(8) + " 2 of 2 ", 6, 12},  // begins with it, though later
      {"By", " Pg " + arrows + " " + h(8) + " 1 of 2 ", 7, 3},   // only contains it
  };
  for (const Case& c : cases) {
    TestPlatform t;
    saveFile(t, searchable());
    t.keys.press({keys::enter, "l"}).type(c.text).press(keys::enter).check([&] {
      EXPECT_EQ(t.text(15, 39, 23), c.indicator) << c.text;
      EXPECT_EQ(t.colorsAt(c.row, 39, 1), "74") << c.text;
      EXPECT_EQ(t.app.formats.currentFormatIndex, c.index);
    });
    // A single Esc is enough here, because a successful search ends in the list and not in the
    // command menu.
    t.keys.press(keys::esc);
    viewFormatsList(t.app);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

TEST(LocateFormat, CaseMattersAndAMissIsReported) {
  TestPlatform t;
  saveFile(t, searchable());
  t.keys.press({keys::down, keys::enter, "l"}).type("ab").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(25, 1, 80),
              std::string(30, ' ') + " String not found " + std::string(32, ' '));
    EXPECT_EQ(t.colorsAt(25, 31, 1), "74");
  });
  // Any key clears the message. As after a hit, control goes back to the list, so one Esc ends the
  // test; the chosen index is still the 2 set by Enter.
  t.keys.press("x").check([&] {
    EXPECT_EQ(t.text(15, 39, 23), " Pg " + arrows + " " + h(8) + " 1 of 2 ");
    EXPECT_EQ(t.colorsAt(6, 39, 1), "74") << "the list stays on its line";
    EXPECT_EQ(t.app.formats.currentFormatIndex, 2);
  });
  t.keys.press(keys::esc);
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(LocateFormat, EscInTheFieldBringsTheCommandMenuBack) {
  TestPlatform t;
  saveFile(t, searchable());
  t.keys.press({keys::enter, "l", keys::esc}).check([&] {
    EXPECT_EQ(t.text(5, 67, 10), "\xDA\xC4" "Format\xC4\xBF");
  });
  // Unlike a finished search, Esc in the field returns to the command menu, so leaving takes two
  // more Esc.
  t.keys.press({keys::esc, keys::esc});
  viewFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(WritePendingFormats, WritesOnlyWhatIsPending) {
  struct Case {
    TableChange state;
    bool written;
  } cases[] = {{TableChange::Clear, false},
               {TableChange::SavePending, true},
               {TableChange::ListPending, true}};
  for (const Case& c : cases) {
    for (bool quiet : {false, true}) {
      TestPlatform t;
      saveFile(t, numbered(2, "Old"));
      setTable(t.app, numbered(3));
      // This must come after setTable, which resets the whole FormatTable and with it any pending
      // state. The file holds the "Old" formats and the table others, so the bytes tell whether a
      // write took place.
      t.app.formats.tableChanged = c.state;
      EXPECT_TRUE(writePendingFormats(t.app, quiet)) << "nothing is left pending";
      EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(c.written ? numbered(3) : numbered(2, "Old")));
    }
  }
}

TEST(WritePendingFormats, AnswersFalseWhenTheWriteFailsQuietly) {
  TestPlatform t;
  saveFile(t, numbered(2, "Old"));
  setTable(t.app, numbered(3));
  t.app.formats.tableChanged = TableChange::ListPending;
  t.files.fail(FileOp::Rename, IoError::DiskNotReady);
  // The false result lets a caller know that changes would be lost. No key is scripted, so the
  // quiet write has to give up without asking, and the table stays pending for another try.
  EXPECT_FALSE(writePendingFormats(t.app, true));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
}

}  // namespace
