// The help viewer on small help files: the index, the pages and their numbering, paging
// with its wrap to page 1, the colour lines, and the empty and missing file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_viewer.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

using Lines = std::vector<std::string>;

// A help file in the fixed layout: line 1 and the index, ended by "*", filling the index
// area; then one 1314-byte block per page. A page of fewer than 18 lines without its own
// one-blank line gets one; the rest of a block is a filler line that is never shown.
std::string helpFile(const std::string& count, const Lines& index,
                     const std::vector<Lines>& pages) {
  // The count is written as given and not checked against the number of pages, so a caller keeps
  // the two in step.
  std::string file = count + "\r\n";
  for (const std::string& line : index) file += line + "\r\n";
  file += "*\r\n";
  EXPECT_LE(file.size(), 353u) << "fixture index too long";
  // Filling the index area to 353 bytes fixes where each page starts: page n at 353 + (n - 1) *
  // 1314, so page 2 at byte 1667. resize would also cut a longer index short, hence the check
  // before it.
  file.resize(353, ' ');
  // Each page is copied, because the loop may add an end line to it.
  for (Lines page : pages) {
    bool ended = false;
    for (const std::string& line : page) ended = ended || line == " ";
    // A page of 18 lines fills the box and needs no end line. One that brings its own " " keeps it
    // where it stands, so a test can put lines after it.
    if (!ended && page.size() < 18) page.push_back(" ");
    std::string block;
    for (const std::string& line : page) block += line + "\r\n";
    EXPECT_LE(block.size(), 1314u) << "fixture page too long";
    if (block.size() < 1314) block += std::string(1314 - block.size() - 2, '~') + "\r\n";
    file += block.substr(0, 1314);
  }
  return file;
}

// Three pages; topic "Second" starts at page 2.
std::string threePages() {
  // Page two is shorter than page one, which lets the paging test see a row left over from the
  // page before.
  return helpFile("3", {"1First topic", "2Second topic", "3Third ^topic"},
                  {{"Page one, line 1", "@13Blue on cyan", "Page one, line 3"},
                   {"Page two, line 1", "Page two, line 2"},
                   {"Page three, line 1"}});
}

// Eight cells hold " 1 of 3 " exactly. Tests with two-digit numbers read a wider stretch
// themselves.
std::string pageNumber(const TestPlatform& t) { return t.text(22, 6, 8); }
const std::string arrows = std::string(" ") + cp437::arrowDown + cp437::arrowUp + " ";

// At most two leading digits are the page, and the rest of the line is the text, with its ^ kept.
// A leading 0 is a whole number by itself, so "05Five" gives page 0 and "5Five"; "1e5 notes" must
// not be read as a number with an exponent.
TEST(HelpIndexLine, PageNumberOfOneOrTwoDigits) {
  struct Case {
    std::string line;
    int page;
    std::string text;
  };
  // clang-format off
  const Case cases[] = {
      {"12Twelve", 12, "Twelve"},  {"3Three", 3, "Three"},   {"9^Nine", 9, "^Nine"},
      {"99Last", 99, "Last"},      {"10", 10, ""},           {"4", 4, ""},
      {"05Five", 0, "5Five"},      {"1e5 notes", 1, "e5 notes"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const HelpEntry e = helpEntryOf(c.line);
    EXPECT_EQ(e.page, c.page) << c.line;
    EXPECT_EQ(e.text, c.text) << c.line;
  }
}

// The key that leaves the index decides the result: 0 for Esc, 1 for Right, 2 for Left. Each case
// needs its own platform, since showHelp runs to its end once per case.
TEST(HelpViewer, IndexListAndLeavingIt) {
  struct Case {
    std::string key;
    int result;
  };
  for (const Case& c : {Case{keys::esc, 0}, {keys::right, 1}, {keys::left, 2}}) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.HLP", threePages());
    // Keys and checks are queued before showHelp is called, and each check runs inside it at its
    // place in the queue. This one comes before the first key, so it sees the index as first
    // drawn.
    t.keys.check([&] {
      EXPECT_EQ(t.text(5, 27, 16), "\xDA\xC4\xC4Help Index\xC4\xC4\xBF");
      EXPECT_EQ(t.text(6, 29, 12), "First topic ");
      EXPECT_EQ(t.text(7, 29, 12), "Second topic");
      EXPECT_EQ(t.text(8, 29, 12), "Third topic ");
      // A color pair is foreground, then background: "03" is black on cyan.
      EXPECT_EQ(t.colorsAt(8, 29, 1), "03");
      // The ^ itself takes no cell: "Third " fills columns 29 to 34, so the hot letter is the "t"
      // in column 35.
      EXPECT_EQ(t.colorsAt(8, 35, 1), "43") << "the ^ marks the hot letter";
      // Without a ^ the first letter is the hot one, so it differs in color from the rest even
      // under the highlight.
      EXPECT_EQ(t.colorsAt(6, 29, 2), "04 74") << "item 1 highlighted";
    });
    t.keys.press(c.key);
    EXPECT_EQ(showHelp(t.app), c.result);
    // The wait message is still on row 25 when showHelp returns, whichever key ended it.
    EXPECT_EQ(t.text(25, 35, 11), "PLEASE WAIT");
    EXPECT_TRUE(t.keys.exhausted());
  }
}

TEST(HelpViewer, ShowsAPageInItsBox) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", threePages());
  t.keys.press(keys::enter).check([&] {
    // The box: rows 3 to 22, columns 4 to 75, black frame on cyan.
    EXPECT_EQ(t.text(3, 4, 1), "\xDA");
    EXPECT_EQ(t.text(3, 75, 1), "\xBF");
    EXPECT_EQ(t.colorsAt(3, 4, 1), "03");
    // The shadow starts one row below the top of the box, in the column right of the frame.
    EXPECT_EQ(t.text(4, 76, 1), "\xDB");
    EXPECT_EQ(t.text(4, 5, 16), "Page one, line 1");
    EXPECT_EQ(t.colorsAt(4, 5, 1), "03");
    // "@13": the text from the fourth character, blue on cyan.
    EXPECT_EQ(t.text(5, 5, 14), "Blue on cyan  ");
    EXPECT_EQ(t.colorsAt(5, 5, 1), "13");
    EXPECT_EQ(t.text(6, 5, 16), "Page one, line 3");
    // The blank end line that helpFile added stops the page here. Tildes in this row would mean
    // the filler had been read as text.
    EXPECT_EQ(t.text(7, 5, 20), std::string(20, ' ')) << "the page ended after 3 lines";
    EXPECT_EQ(pageNumber(t), " 1 of 3 ");
    EXPECT_EQ(t.colorsAt(22, 6, 1), "47");
    // The number covers columns 6 to 13 of the bottom border, which goes on from column 14.
    EXPECT_EQ(t.text(22, 14, 1), "\xC4");
    EXPECT_EQ(t.text(22, 70, 4), arrows);
    EXPECT_EQ(t.colorsAt(22, 70, 1), "47");
    EXPECT_EQ(t.text(25, 1, 80), "   <Esc> - exit" + std::string(65, ' '));
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
  });
  t.keys.press(keys::up);
  EXPECT_EQ(showHelp(t.app), 0) << "Up on page 1 leaves the help";
  EXPECT_TRUE(t.keys.exhausted());
}

// Both digits of "12Twelfth" must count: taken as page 1, the entry would open the wrong page. The
// number is then ten cells wide instead of eight.
TEST(HelpViewer, TwoDigitIndexEntryOpensItsPage) {
  TestPlatform t;
  std::vector<Lines> pages;
  for (int p = 1; p <= 12; ++p)
    pages.push_back({"Page " + std::string(p < 10 ? " " : "") + std::to_string(p)});
  t.writeFile("NUMBRAX2.HLP", helpFile("12", {"1Start", "12Twelfth"}, pages));
  t.keys.press({keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(4, 5, 8), "Page 12 ");
    EXPECT_EQ(t.text(22, 6, 10), " 12 of 12 ");
  });
  // Past the last page comes page 1.
  t.keys.press(keys::pgDn).check([&] {
    EXPECT_EQ(t.text(4, 5, 8), "Page  1 ");
    EXPECT_EQ(t.text(22, 6, 9), " 1 of 12 ");
  });
  // The first Esc goes from the page to the index, the second leaves the help.
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

// An index line whose text begins with "-" is a topic like any other: the topic chosen,
// by Enter or by the hot letter of a later line, is the page that opens.
TEST(HelpViewer, IndexTopicBeginningWithAMinusIsATopic) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", helpFile("3", {"1-Dashes", "2^Second", "3Third"},
                                       {{"Page one"}, {"Page two"}, {"Page three"}}));
  t.keys.check([&] { EXPECT_EQ(t.text(6, 29, 7), "-Dashes"); });
  t.keys.press(keys::enter).check([&] { EXPECT_EQ(t.text(4, 5, 10), "Page one  "); });
  // "Third" has no ^, so its first letter "t" opens it from the index, without Enter and wherever
  // the highlight stands.
  t.keys.press({keys::esc, "t"}).check([&] { EXPECT_EQ(t.text(4, 5, 10), "Page three"); });
  // Back in the index the highlight is on item 1 again, so a single Down reaches "Second".
  t.keys.press({keys::esc, keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(4, 5, 10), "Page two  ");
  });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

// Going from a two-digit page number to a one-digit one (past the last page, or back
// from page 10) leaves the bottom border whole where the longer number stood.
TEST(HelpViewer, ShorterPageNumberLeavesTheBorderWhole) {
  TestPlatform t;
  std::vector<Lines> pages;
  for (int p = 1; p <= 12; ++p) pages.push_back({"Page " + std::to_string(p)});
  t.writeFile("NUMBRAX2.HLP", helpFile("12", {"1Start", "10Tenth", "12Twelfth"}, pages));
  // " 12 of 12 " ends in column 15 and " 1 of 12 " in column 14, so these three cells, columns 15
  // to 17, begin with the one that the longer number covered.
  const std::string border(3, cp437::boxHorizontal);
  t.keys.press({keys::down, keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(22, 6, 10), " 12 of 12 ");
  });
  t.keys.press(keys::pgDn).check([&] {
    EXPECT_EQ(t.text(22, 6, 12), " 1 of 12 " + border);
    EXPECT_EQ(t.colorsAt(22, 15, 3), "03 03 03");
  });
  t.keys.press(keys::esc);
  t.keys.press({keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(22, 6, 12), " 10 of 12 " + border.substr(0, 2));
  });
  // The same cell has to be restored when the number gets shorter by paging back.
  t.keys.press(keys::up).check([&] {
    EXPECT_EQ(t.text(4, 5, 6), "Page 9");
    EXPECT_EQ(t.text(22, 6, 12), " 9 of 12 " + border);
    EXPECT_EQ(t.colorsAt(22, 15, 1), "03");
  });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

TEST(HelpViewer, PagingForwardsWrapsToPageOne) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", threePages());
  t.keys.press(keys::enter);
  t.keys.press(keys::down).check([&] {
    EXPECT_EQ(t.text(4, 5, 16), "Page two, line 1");
    EXPECT_EQ(t.text(5, 5, 16), "Page two, line 2");
    // The page ended after two lines: its third row keeps page one's line.
    EXPECT_EQ(t.text(6, 5, 16), "Page one, line 3");
    EXPECT_EQ(pageNumber(t), " 2 of 3 ");
  });
  t.keys.press(keys::pgDn).check([&] {
    EXPECT_EQ(t.text(4, 5, 18), "Page three, line 1");
    EXPECT_EQ(pageNumber(t), " 3 of 3 ");
  });
  t.keys.press(keys::down).check([&] {
    EXPECT_EQ(t.text(4, 5, 16), "Page one, line 1");
    // The color line has to be drawn in its own colors again after the wrap, not only on the first
    // showing.
    EXPECT_EQ(t.colorsAt(5, 5, 1), "13");
    EXPECT_EQ(pageNumber(t), " 1 of 3 ");
  });
  // One more Down shows that reading goes on from page 1 after the wrap, and not from the end of
  // the file.
  t.keys.press(keys::down).check([&] { EXPECT_EQ(pageNumber(t), " 2 of 3 "); });
  t.keys.press(keys::esc).press(keys::esc);
  EXPECT_EQ(showHelp(t.app), 0);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(HelpViewer, PagingBackwardsAndLeavingFromPageOne) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", threePages());
  // Opening at the last page means that no earlier page has been read, so paging back cannot rely
  // on one already seen.
  t.keys.press({keys::down, keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(4, 5, 18), "Page three, line 1");
    EXPECT_EQ(pageNumber(t), " 3 of 3 ");
  });
  // Paging back repositions the file at the page before and says "wait" meanwhile.
  t.keys.press(keys::up).check([&] {
    EXPECT_EQ(t.text(4, 5, 16), "Page two, line 1");
    EXPECT_EQ(pageNumber(t), " 2 of 3 ");
    // The arrows are in the border again by the time the viewer takes the next key.
    EXPECT_EQ(t.text(22, 70, 4), arrows);
  });
  t.keys.press(keys::pgUp).check([&] {
    EXPECT_EQ(t.text(4, 5, 16), "Page one, line 1");
    EXPECT_EQ(t.text(5, 5, 12), "Blue on cyan");
    EXPECT_EQ(pageNumber(t), " 1 of 3 ");
  });
  // Unlike Esc, which goes back to the index, this key on page 1 ends the help at once, so no
  // further key is queued.
  t.keys.press(keys::pgUp);
  EXPECT_EQ(showHelp(t.app), 0);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(HelpViewer, ShortPageKeepsTheRowsBelowIt) {
  TestPlatform t;
  // Page two brings its own end line, so helpFile adds none and "never shown" stays behind it in
  // the block. The three short lines fill rows 4 to 6; row 7 keeps "long 4", which shows that the
  // end line itself is not drawn.
  t.writeFile("NUMBRAX2.HLP", helpFile("2", {"1Long", "2Short"},
                                       {{"long 1", "long 2", "long 3", "long 4", "long 5"},
                                        {"short 1", "short 2", "short 3", " ", "never shown"}}));
  t.keys.press({keys::enter, keys::down}).check([&] {
    EXPECT_EQ(t.text(4, 5, 7), "short 1");
    EXPECT_EQ(t.text(6, 5, 7), "short 3");
    EXPECT_EQ(t.text(7, 5, 6), "long 4");
    EXPECT_EQ(t.text(8, 5, 6), "long 5");
    EXPECT_EQ(pageNumber(t), " 2 of 2 ");
  });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

TEST(HelpViewer, EscReturnsToTheIndexWithTheWorkAreaCleared) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", threePages());
  // Row 1 lies outside the area that Esc clears, so this title must survive.
  t.screen.printAt(1, 1, "title", colors::cyan, colors::blue);
  t.keys.press({keys::down, keys::enter, keys::esc}).check([&] {
    EXPECT_EQ(t.text(4, 5, 16), std::string(16, ' '));
    EXPECT_EQ(t.text(22, 6, 8), std::string(8, ' '));
    EXPECT_EQ(t.colorsAt(22, 6, 1), "07");
    EXPECT_EQ(t.text(24, 1, 78), std::string(78, ' '));
    EXPECT_EQ(t.text(1, 1, 5), "title");
    EXPECT_EQ(t.text(7, 29, 12), "Second topic");
    // Column 30 is read because column 29 holds the hot letter, which has another color.
    EXPECT_EQ(t.colorsAt(6, 30, 1), "74") << "item 1 highlighted again";
  });
  // The topic opens afresh, numbered from its own page.
  t.keys.press({keys::down, keys::down, keys::enter}).check([&] {
    EXPECT_EQ(t.text(4, 5, 18), "Page three, line 1");
    EXPECT_EQ(pageNumber(t), " 3 of 3 ");
  });
  t.keys.press({keys::esc, keys::right});
  EXPECT_EQ(showHelp(t.app), 1);
}

TEST(HelpViewer, FullPageShowsEighteenLinesAndDownShowsTheNextPageWhole) {
  TestPlatform t;
  Lines full, next;
  // Nine lines of 68 bytes and nine of 69, line ends included, make 1233, so an 81-byte filler
  // line still follows the 18th. The viewer has to get past it to reach the next page.
  for (int i = 1; i <= 18; ++i) full.push_back("full " + std::to_string(i) + std::string(60, '.'));
  for (int i = 1; i <= 18; ++i) next.push_back("next " + std::to_string(i) + std::string(60, '-'));
  t.writeFile("NUMBRAX2.HLP", helpFile("2", {"1Full"}, {full, next}));
  t.keys.press(keys::enter).check([&] {
    EXPECT_EQ(t.text(21, 5, 7), "full 18");
    EXPECT_EQ(t.text(22, 4, 2), "\xC0\xC4") << "the next page's first line is not on the border";
    EXPECT_EQ(t.text(22, 14, 20), std::string(20, '\xC4'));
  });
  // The first line of page two must appear whole: reading the full page before it may not use up
  // any of it.
  t.keys.press(keys::down).check([&] {
    EXPECT_EQ(t.text(4, 5, 7), "next 1-");
    EXPECT_EQ(t.text(21, 5, 7), "next 18");
    EXPECT_EQ(pageNumber(t), " 2 of 2 ");
  });
  t.keys.press(keys::down).check([&] { EXPECT_EQ(t.text(4, 5, 7), "full 1."); });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

TEST(HelpViewer, OtherKeysAreIgnoredOnAPage) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", threePages());
  // Down would turn the page if pressed, but typed ahead it leaves the viewer on page 1, as do the
  // four keys after it.
  t.keys.press(keys::enter)
      .typeAhead(keys::down)
      .press({keys::left, keys::enter, "x", keys::home})
      .check([&] { EXPECT_EQ(pageNumber(t), " 1 of 3 "); });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(HelpViewer, IndexShowsAtMostFifteenEntries) {
  TestPlatform t;
  Lines index;
  // Eighteen entries, "antry" to "rntry". The 15th begins with "o" and stands in row 6 + 14 = 20.
  for (char c = 'a'; c < 'a' + 18; ++c) index.push_back("1" + std::string(1, c) + "ntry");
  t.writeFile("NUMBRAX2.HLP", helpFile("1", index, {{"The only page"}}));
  t.keys.check([&] {
    EXPECT_EQ(t.text(20, 29, 5), "ontry");
    EXPECT_EQ(t.text(21, 27, 1), "\xC0") << "15 items, then the bottom border";
  });
  // All entries name page 1, so Enter opens the same page whichever item Up reaches.
  t.keys.press(keys::up).press(keys::enter).check([&] {
    EXPECT_EQ(t.text(4, 5, 13), "The only page");
  });
  t.keys.press({keys::esc, keys::esc});
  EXPECT_EQ(showHelp(t.app), 0);
}

TEST(HelpViewer, IndexEndsAtABlankLineOrTheEndOfTheFile) {
  struct Case {
    std::string file;
    std::string lastItem;  // row 7, the second entry's place
  };
  // These files stop after the index, without the fixed layout, because no page is opened. In turn
  // the index ends at a line that starts with a blank, at the end of the file with no line end
  // after "2Two", and at "*"; entries after the end are not listed.
  const Case cases[] = {
      {"1\r\n1One\r\n2Two\r\n Not an entry\r\n3Three\r\n", "Two"},
      {"1\r\n1One\r\n2Two", "Two"},
      {"1\r\n1One\r\n*\r\n2Two\r\n", ""},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.HLP", c.file);
    t.keys.check([&] {
      EXPECT_EQ(t.text(6, 29, 3), "One");
      // An empty lastItem stands for a list of one, whose bottom border takes the second entry's
      // row.
      if (c.lastItem.empty())
        EXPECT_EQ(t.text(7, 27, 1), "\xC0") << "one entry only";
      else
        EXPECT_EQ(t.text(7, 29, 3), c.lastItem);
      if (!c.lastItem.empty()) {
        EXPECT_EQ(t.text(8, 27, 1), "\xC0") << "two entries only";
      }
    });
    t.keys.press(keys::esc);
    EXPECT_EQ(showHelp(t.app), 0);
  }
}

TEST(HelpViewer, EmptyFileIsReportedUntilEsc) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", "");
  t.keys.check([&] {
    EXPECT_EQ(t.text(25, 19, 17), " HELP FILE EMPTY ");
    EXPECT_EQ(t.colorsAt(25, 19, 1), "74");
  });
  // Retrying reads the file again and raises the same report.
  t.keys.press("x").check([&] { EXPECT_EQ(t.text(25, 19, 17), " HELP FILE EMPTY "); });
  t.keys.press(keys::esc);
  EXPECT_EQ(showHelp(t.app), 0);
  // The result is 0 as for an ordinary Esc in the index; only the abort flag tells that the report
  // was given up.
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(HelpViewer, MissingFileIsReportedAndCanBeRetried) {
  TestPlatform t;
  // The file is created while the report is on the screen, so the retry finds what the first
  // attempt missed.
  t.keys.check([&] {
    EXPECT_EQ(t.text(25, 19, 16), " FILE NOT FOUND ");
    t.writeFile("NUMBRAX2.HLP", threePages());
  });
  t.keys.press("r").check([&] { EXPECT_EQ(t.text(6, 29, 11), "First topic"); });
  t.keys.press(keys::esc);
  EXPECT_EQ(showHelp(t.app), 0);
  // A retry that succeeds leaves no trace of the earlier error in the flag.
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(HelpViewer, MissingFileAbandoned) {
  TestPlatform t;
  t.keys.press(keys::esc);
  EXPECT_EQ(showHelp(t.app), 0);
  EXPECT_EQ(int(t.app.abortFlag), 1);
  // Giving up when the file cannot be opened must not lead to a read.
  EXPECT_EQ(t.files.calls(FileOp::ReadLine), 0);
}

TEST(HelpViewer, FoundInTheDataFolderWhenNotInTheCurrentDirectory) {
  TestPlatform t;
  {
    std::string path = t.suppliedDir() + "/NUMBRAX2.HLP";
    FileId f = 0;
    // The file goes into the data folder by its full path and is closed before the viewer opens
    // it. None is written to the current directory, so the viewer has to fall back on the folder.
    ASSERT_EQ(t.files.real().open(path, FileMode::Write, f), IoError::Ok);
    ASSERT_EQ(t.files.real().write(f, threePages()), IoError::Ok);
    ASSERT_EQ(t.files.real().close(f), IoError::Ok);
  }
  t.keys.check([&] { EXPECT_EQ(t.text(6, 29, 11), "First topic"); }).press(keys::left);
  EXPECT_EQ(showHelp(t.app), 2);
}

TEST(HelpViewer, FailedReadOfAPage) {
  // Retried: the page appears; abandoned: the help ends with the file closed.
  for (bool retry : {true, false}) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.HLP", threePages());
    // The index is read without a seek, so the failure shows only when Enter opens a page. It
    // strikes once: the retry goes through.
    t.files.fail(FileOp::Seek, IoError::DiskMediaError);
    t.keys.press(keys::enter).check([&] { EXPECT_EQ(t.text(25, 19, 18), " DISK MEDIA ERROR "); });
    if (retry) {
      t.keys.press(keys::enter).check([&] { EXPECT_EQ(pageNumber(t), " 1 of 3 "); });
      t.keys.press({keys::esc, keys::esc});
    } else {
      // One Esc at the report ends the whole help and does not return to the index, so the queue
      // holds no second one.
      t.keys.press(keys::esc);
    }
    EXPECT_EQ(showHelp(t.app), 0);
    EXPECT_EQ(int(t.app.abortFlag), retry ? 0 : 1);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

}  // namespace

namespace {

// A help file from elsewhere with lines longer than the text area: they end at column 75,
// leaving the shadow in column 76 and what lies beyond it alone.
TEST(HelpViewer, LongLinesEndAtTheTextArea) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HLP", helpFile("1", {"1Long lines"},
                                       {{std::string(90, 'x'), "@13" + std::string(90, 'y')}}));
  t.keys.press(keys::enter).check([&] {
    // Columns 5 to 75 are 71 cells. Column 75 is also the right side of the frame, so a long line
    // covers it there.
    EXPECT_EQ(t.text(4, 5, 71), std::string(71, 'x'));
    // The "@13" is taken off before the line is cut, so the colored text fills the full 71 cells
    // too.
    EXPECT_EQ(t.text(5, 5, 71), std::string(71, 'y'));
    EXPECT_EQ(t.cell(4, 76).ch, std::uint8_t(cp437::fullBlock));
    EXPECT_EQ(t.cell(5, 76).ch, std::uint8_t(cp437::fullBlock));
    EXPECT_EQ(t.text(4, 77, 4), "    ");
  });
  t.keys.press({keys::esc, keys::esc});
  showHelp(t.app);
}

}  // namespace
