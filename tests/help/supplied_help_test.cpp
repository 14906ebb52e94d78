// The help file supplied with the program, as the build laid it out, read through the
// viewer's own reader and shown by the viewer: every index entry opens a page that exists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_viewer.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

#ifndef NUMBRAX2_BUILT_HELP_FILE
#error "the build passes the path of the laid-out help file"
#endif

namespace {

std::string builtHelpFile() {
  std::ifstream in(NUMBRAX2_BUILT_HELP_FILE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A platform whose data folder holds the built help file (the current directory has none).
struct SuppliedHelp {
  SuppliedHelp() {
    const std::string bytes = builtHelpFile();
    std::ofstream out(t.suppliedDir() + "/" + helpfile::name, std::ios::binary);
    out << bytes;
    built = !bytes.empty();
  }
  // Opens the supplied help file and reads its index; false (the test failed) otherwise.
  bool open() {
    EXPECT_TRUE(built) << NUMBRAX2_BUILT_HELP_FILE << " was not built";
    if (!built) return false;
    EXPECT_EQ(t.app.files.openSupplied(helpfile::name, file), IoError::Ok);
    return file != 0 && readHelpIndex(t.app, file, index);
  }
  ~SuppliedHelp() { t.app.files.close(file); }

  TestPlatform t;
  bool built = false;
  FileId file = 0;
  HelpIndex index;
};

TEST(SuppliedHelpFile, EveryIndexEntryOpensAPageThatExists) {
  SuppliedHelp s;
  ASSERT_TRUE(s.open());
  App& app = s.t.app;
  const FileId file = s.file;
  const HelpIndex& index = s.index;
  ASSERT_GE(index.entries.size(), 10u) << "the index names the program's screens";
  ASSERT_LE(index.entries.size(), std::size_t(helpfile::shownEntries));

  std::int64_t length = 0;
  ASSERT_EQ(app.files.length(file, length), IoError::Ok);
  EXPECT_EQ(length, helpfile::pageOffset(index.pageCount + 1)) << "a whole block per page";

  int previous = 0;
  for (const HelpEntry& entry : index.entries) {
    SCOPED_TRACE(entry.text);
    EXPECT_GT(entry.page, previous) << "topics follow one another";
    EXPECT_LE(entry.page, index.pageCount);
    previous = entry.page;
    std::vector<std::string> lines;
    ASSERT_TRUE(readHelpPage(app, file, entry.page, lines));
    ASSERT_EQ(lines.size(), std::size_t(helpfile::linesRead));
    EXPECT_EQ(lines[0].substr(0, 4), "@13 ") << "a topic opens with its heading";
    EXPECT_NE(lines[0][4], ' ');
  }
}

TEST(SuppliedHelpFile, EveryPageFitsTheBox) {
  SuppliedHelp s;
  ASSERT_TRUE(s.open());
  App& app = s.t.app;
  const FileId file = s.file;
  const HelpIndex& index = s.index;
  for (int page = 1; page <= index.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    std::vector<std::string> lines;
    ASSERT_TRUE(readHelpPage(app, file, page, lines));
    ASSERT_EQ(lines.size(), std::size_t(helpfile::linesRead));
    // 17 lines of text, then the line that ends the page before the box's last row.
    EXPECT_EQ(lines[17], helpfile::pageEnd);
    for (int i = 0; i < 17; ++i) {
      const std::string& line = lines[std::size_t(i)];
      const std::size_t shown = line.size() - (line[0] == '@' ? 3 : 0);
      // Each line covers the inside of the box and leaves its right border standing.
      EXPECT_EQ(shown, std::size_t(helpfile::boxInside)) << "line " << i + 1;
    }
  }
}

// The text of each page, its lines joined by one blank, so that a quote may run over the
// end of a line.
std::vector<std::string> pageTexts(SuppliedHelp& s) {
  std::vector<std::string> pages;
  for (int page = 1; page <= s.index.pageCount; ++page) {
    std::vector<std::string> lines;
    EXPECT_TRUE(readHelpPage(s.t.app, s.file, page, lines));
    std::string text;
    for (std::size_t i = 0; i < lines.size() && lines[i] != helpfile::pageEnd; ++i) {
      std::string line = lines[i][0] == '@' ? lines[i].substr(3) : lines[i];
      line.erase(0, line.find_first_not_of(' '));
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty()) text += line + " ";
    }
    pages.push_back(text);
  }
  return pages;
}

// The texts that the help quotes from the program's screens stand in it word for word, so
// that a teacher finds on the screen exactly what the help names.
TEST(SuppliedHelpFile, QuotesTheScreensWordForWord) {
  SuppliedHelp s;
  ASSERT_TRUE(s.open());
  std::string text;
  for (const std::string& page : pageTexts(s)) text += page;

  // clang-format off
  const char* const screenTexts[] = {
      "Exit program: Y/N ? ",
      "Select Mix", "1 A + S", "2 M + D", "3 A + S + M + D",
      "<F10> - save format", "<Enter> - print worksheets", "<Esc> - reselect mix",
      "(Number ranges)", "Unique problems:", "Odd and even", "Even only",
      "Zero cannot be used for the min number (please reselect)",
      "The min is greater than the max (please reselect)",
      "These ranges will result in all zero or negative answers (please reselect)",
      "No unique problems - please select new ranges",
      "Number of pages to print (1 to 5)", "Each different", "All the same",
      "<P> - to printer", "<F> - to file", "<L> - Line type", "<M> - Printer",
      "Print as shown ?", "Left side mixed ?", "Right side mixed ?", "Downloading to",
      " ANSWERS ", "<Enter> - output", "ANSWER SHEET",
      "Format name ?", "Format name will be <", "Select Printer", "Set Page",
      "scroll thru codes", "erase all codes",
      "scroll thru headers", "put date at left end", "put date at right end",
      "print displayed header", "erase all headers", "make header active", "save changes",
      " Blank header", "@DATE----|", "Filename.ext", "Printer name",
      "Add new function and codes",
      " PRINTER NOT READY ", " DISK NOT READY ", " DISK IS FULL ",
      " AN UNANTICIPATED ERROR HAS OCCURRED ", "PLEASE WAIT", "Help Index",
  };
  // clang-format on
  for (const char* quoted : screenTexts)
    EXPECT_NE(text.find(quoted), std::string::npos)
        << "the help does not quote \"" << quoted << "\"";
}

// A field that opens with a stand-in text keeps it in front of what is typed (the cursor
// starts behind it), so every page that names one says how to clear the field.
TEST(SuppliedHelpFile, SaysHowToClearEveryFieldThatOpensWithAStandIn) {
  SuppliedHelp s;
  ASSERT_TRUE(s.open());
  const std::vector<std::string> pages = pageTexts(s);
  for (const char* standIn : {"Format name ?", "Filename.ext", " Blank header", "Printer name",
                              "Add new function and codes"}) {
    int named = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
      if (pages[n].find(standIn) == std::string::npos) continue;
      ++named;
      EXPECT_NE(pages[n].find("Ctrl-BckSpace"), std::string::npos)
          << "page " << n + 1 << " names \"" << standIn << "\" but not how to clear it";
    }
    EXPECT_GT(named, 0) << "no page names \"" << standIn << "\"";
  }
}

// Opens each topic from the Help Index and pages through the whole file from it.
TEST(SuppliedHelpFile, ViewerShowsEveryTopicAndPagesThroughAll) {
  SuppliedHelp s;
  ASSERT_TRUE(s.open());
  TestPlatform& t = s.t;
  const FileId file = s.file;
  const HelpIndex& index = s.index;
  std::vector<std::string> firstLines;
  for (const HelpEntry& entry : index.entries) {
    std::vector<std::string> lines;
    ASSERT_TRUE(readHelpPage(t.app, file, entry.page, lines));
    firstLines.push_back(lines[0].substr(3, 40));
  }
  t.app.files.close(file);

  for (std::size_t n = 0; n < index.entries.size(); ++n) {
    for (std::size_t down = 0; down < n; ++down) t.keys.press(keys::down);
    const int page = index.entries[n].page;
    const std::string number =
        " " + std::to_string(page) + " of " + std::to_string(index.pageCount) + " ";
    t.keys.press(keys::enter).check([&, n, number] {
      EXPECT_EQ(t.text(4, 5, 40), firstLines[n]) << index.entries[n].text;
      EXPECT_EQ(t.text(22, 6, int(number.size())), number);
    });
    t.keys.press(keys::esc);
  }
  // From the first topic, Down through every page and round to page 1 again.
  t.keys.press(keys::enter);
  for (int p = 2; p <= index.pageCount + 1; ++p) {
    const int expected = p > index.pageCount ? 1 : p;
    t.keys.press(keys::down).check([&, expected] {
      const std::string number = " " + std::to_string(expected) + " of ";
      EXPECT_EQ(t.text(22, 6, int(number.size())), number);
    });
  }
  t.keys.press({keys::up});  // on page 1: leaves the help
  EXPECT_EQ(showHelp(t.app), 0);
  EXPECT_TRUE(t.keys.exhausted());
}

}  // namespace
