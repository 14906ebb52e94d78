/*
 * Checks installPrinter from the outside: a database goes into a fresh TestPlatform, keystrokes
 * are queued, the routine runs, and the test looks at the NUMBRAX2.PRN it leaves, the screen and
 * abortFlag. The keys have to be queued before the call, because the routine reads them while it
 * runs. Small made-up databases cover the choosing of an entry, the limits and the disk errors.
 * The last tests turn to the database supplied with the build: they hold it to the same limits,
 * and two of them carry an installed entry on through sendPrinterCodes to see the final bytes.
 */
#include "printer/install_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keys.h"
#include "printer/function_line.h"
#include "printer/printer_codes.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// A line starting with an asterisk opens an entry, and "^" marks the letter that selects it in the
// list. The text above the first entry and the function after the empty line are there to be
// ignored, so neither may turn up in an expected result.
const std::string sampleDatabase =
    "Lines before the first entry belong to none\r\n"
    "* ^Epson ESC/P\r\n"
    "Set Page,27,67,66\r\n"
    "Bold,27,69\r\n"
    "* Star ^NL-10\r\n"
    "Condensed,15\r\n"
    "\r\n"
    "After the gap,1\r\n"
    "* ^Custom\r\n";

// Two names begin with "-" ahead of Alpha, so a list that skipped them would put the highlight on
// the wrong entry: two downs from "-" pass "-Beta" and must stop on Alpha.
const std::string minusDatabase =
    "* -\r\nM,2\r\n* -Beta\r\nB,4\r\n* Alpha\r\nA,1\r\n* ^Zeta\r\nZ,3\r\n";

struct InstallCase {
  // Also becomes the test's name once the lambda below has replaced its punctuation, so two cases
  // must still differ after that.
  const char* what;
  std::string database;
  std::vector<std::string> keys;
  // The exact bytes expected in NUMBRAX2.PRN: the entry's name with its caret, then the functions,
  // each line ended by CR LF even where the database has line feeds alone.
  std::string installed;
};

class Installs : public ::testing::TestWithParam<InstallCase> {};

// The keys run from opening the list to leaving it. The first entry is highlighted at the start,
// so Enter alone installs it and one down before it installs the second.
TEST_P(Installs, ChosenEntryBecomesTheInstalledPrinter) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", GetParam().database);
  for (const std::string& key : GetParam().keys) t.keys.press(key);
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), GetParam().installed);
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

// Builds lines whose name and code both carry their number, so a count of 2 gives "F1,1" and
// "F2,2". A result cut at the wrong place then shows which line was lost.
std::string numberedFunctions(int count) {
  std::string lines;
  for (int n = 1; n <= count; ++n)
    lines += "F" + std::to_string(n) + "," + std::to_string(n) + "\r\n";
  return lines;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Installs,
    ::testing::Values(
        InstallCase{"caret kept in line 1", sampleDatabase, {"e"},
                    "^Epson ESC/P\r\nSet Page,27,67,66\r\nBold,27,69\r\n"},
        InstallCase{"hot letter after the caret, empty line ends the functions", sampleDatabase,
                    {"N"}, "Star ^NL-10\r\nCondensed,15\r\n"},
        InstallCase{"enter on a moved highlight", sampleDatabase, {keys::down, keys::enter},
                    "Star ^NL-10\r\nCondensed,15\r\n"},
        InstallCase{"13 functions install 12", "* Thirteen\r\n" + numberedFunctions(13),
                    {keys::enter}, "Thirteen\r\n" + numberedFunctions(12)},
        InstallCase{"lines past 15 are not kept",
                    "* Long\r\n\r\n" + numberedFunctions(20) + "* ^Next\r\nX,1\r\n", {"n"},
                    "^Next\r\nX,1\r\n"},
        InstallCase{"left and right do nothing", sampleDatabase,
                    {keys::left, keys::right, keys::enter},
                    "^Epson ESC/P\r\nSet Page,27,67,66\r\nBold,27,69\r\n"},
        InstallCase{"lines ended by line feeds alone", "* Plain\nForm feed,12\n", {"p"},
                    "Plain\r\nForm feed,12\r\n"},
        // Names beginning with "-" are entries like any other, never separators.
        InstallCase{"hot letter below a minus entry", minusDatabase, {"a"}, "Alpha\r\nA,1\r\n"},
        InstallCase{"hot letter of the last entry", minusDatabase, {"z"}, "^Zeta\r\nZ,3\r\n"},
        InstallCase{"minus entry chosen with enter", minusDatabase, {keys::enter}, "-\r\nM,2\r\n"},
        InstallCase{"entry after the minus entries", minusDatabase,
                    {keys::down, keys::down, keys::enter}, "Alpha\r\nA,1\r\n"}),
    [](const auto& tested) {
      // GoogleTest accepts only letters, digits and underscores here, so "13 functions install 12"
      // becomes "13_functions_install_12". The cast matters because isalnum is undefined for a
      // negative char.
      std::string name;
      for (char c : std::string(tested.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });
// clang-format on

TEST(InstallPrinter, ListShowsSelectPrinterWithNamesWithoutCaret) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  // Esc closes the list without installing, and its picture stays on the screen for the checks
  // below.
  t.keys.press(keys::esc);
  installPrinter(t.app);
  EXPECT_EQ(t.text(5, 55, 16), "\xc4" "Select Printer" "\xc4");
  EXPECT_EQ(t.text(6, 56, 11), "Epson ESC/P");
  EXPECT_EQ(t.text(7, 56, 9), "Star NL-1");
  // "Star " fills columns 56 to 60, which puts the N at 61. The pair is foreground then
  // background: 4 is red, 3 is cyan.
  EXPECT_EQ(t.colorsAt(7, 61, 1), "43");  // the letter after "^" is the hot letter
  EXPECT_EQ(t.text(8, 56, 6), "Custom");
  // The top border is on row 5 and three entries fill rows 6 to 8, so the lower left corner
  // belongs on row 9.
  EXPECT_EQ(t.text(9, 54, 1), "\xc0");
}

TEST(InstallPrinter, EscLeavesTheInstalledPrinterUntouched) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  t.writeFile("NUMBRAX2.PRN", "Before\r\nX,1\r\n");
  t.keys.press(keys::esc);
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "Before\r\nX,1\r\n");
}

TEST(InstallPrinter, AtMostTenEntriesAreListed) {
  TestPlatform t;
  std::string database;
  // Eleven entries, one more than the list takes. Each has a function named after its letter, so
  // the installed file tells which entry was chosen.
  for (char c = 'A'; c <= 'K'; ++c) database += std::string("* ") + c + "\r\n" + c + " fn,1\r\n";
  t.writeFile("NUMBRAX2.PDB", database);
  // If this key selected anything, the list would close with K installed and the "j" after it
  // would never count.
  t.keys.press("k");  // the eleventh entry's letter: not in the list
  t.keys.press("j");
  installPrinter(t.app);
  EXPECT_EQ(t.text(15, 56, 1), "J");
  EXPECT_EQ(t.text(16, 54, 1), "\xc0");
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "J\r\nJ fn,1\r\n");
}

// Custom takes its definition from NUMBRAX2.PRC, not from the database. With no such file the
// routine creates an empty one and installs the bare name, here without the caret.
TEST(InstallPrinter, CustomWithoutDefinitionInstallsTheWordCustom) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  t.keys.press("c");
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "Custom\r\n");
  EXPECT_TRUE(t.fileExists("NUMBRAX2.PRC"));
  EXPECT_EQ(t.readFile("NUMBRAX2.PRC"), "");
}

TEST(InstallPrinter, CustomCopiesTheRecordsWithoutTrailingBlanks) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  // Pads to the 70 characters of one record: "My printer" has 10 and gets 60 blanks. The text must
  // not be longer than 70, or the unsigned subtraction wraps round to a huge length.
  auto record = [](const std::string& text) { return text + std::string(70 - text.size(), ' '); };
  // The seven characters of "partial" do not fill a record and are dropped. The blanks around
  // "Bold" stand before the end of the text, so they survive the trimming.
  t.writeFile("NUMBRAX2.PRC", record("My printer") + record("Set Page,27,67,66") +
                                  record(" Bold ,27,69") + "partial");
  t.keys.press("c");
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "My printer\r\nSet Page,27,67,66\r\n Bold ,27,69\r\n");
}

TEST(InstallPrinter, TheLastCustomEntryCounts) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", "* Custom\r\nA,1\r\n* ^Zeta\r\n* ^Custom\r\n");
  t.keys.press(keys::enter);  // the first "Custom" is an ordinary entry now
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "Custom\r\nA,1\r\n");
}

TEST(InstallPrinter, MissingDatabaseIsReportedAndNothingInstalled) {
  TestPlatform t;
  t.keys.press(keys::esc);
  installPrinter(t.app);
  EXPECT_EQ(t.text(25, 19, 16), " FILE NOT FOUND ");
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_FALSE(t.fileExists("NUMBRAX2.PRN"));
}

TEST(InstallPrinter, SuppliedDatabaseIsFoundBesideTheProgram) {
  TestPlatform t;
  // The temporary stream closes at the end of this statement, so the file is complete before
  // installPrinter looks for it. Nothing is written to the working directory, which makes this the
  // only copy.
  std::ofstream(t.suppliedDir() + "/NUMBRAX2.PDB", std::ios::binary) << "* ^Only\r\nX,7\r\n";
  t.keys.press(keys::enter);
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "^Only\r\nX,7\r\n");
}

TEST(InstallPrinter, AbandonedWriteKeepsThePrinterInstalledBefore) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  t.writeFile("NUMBRAX2.PRN", "Before\r\nSet Page,1\r\n");
  // Every write fails, so "e" chooses the entry and Esc gives up at the error prompt.
  t.files.fail(FileOp::Write, IoError::DiskFull, FaultyFiles::forever);
  t.keys.press({"e", keys::esc});
  installPrinter(t.app);
  EXPECT_EQ(t.text(25, 19, 14), " DISK IS FULL ");
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "Before\r\nSet Page,1\r\n");
  // The listing proves that the abandoned attempt leaves no half-written file behind.
  EXPECT_EQ(t.listing(), "NUMBRAX2.PDB NUMBRAX2.PRN");
}

TEST(InstallPrinter, RetriedReadGoesOnAsIfNothingHappened) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", sampleDatabase);
  // One line read fails after two good ones. "x" answers the prompt and the read is repeated; were
  // the line skipped instead, "Set Page", the third line of the database, would be absent from the
  // result.
  t.files.fail(FileOp::ReadLine, IoError::DiskNotReady, 1, 2);
  t.keys.press({"x", "e"});
  installPrinter(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "^Epson ESC/P\r\nSet Page,27,67,66\r\nBold,27,69\r\n");
}

// The printer database supplied with the program, as the build installs it.
std::string suppliedDatabase() {
  // The link leads to the running test program, so the database is looked for relative to that and
  // not to the current directory. If it cannot be opened the result is an empty string, which the
  // first test below catches.
  auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::ifstream in(dir / "share/numbrax2/NUMBRAX2.PDB", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SuppliedDatabase, EveryEntryInstallsWholeAndItsCodesAreBytes) {
  const std::string database = suppliedDatabase();
  ASSERT_FALSE(database.empty());
  std::istringstream lines(database);
  std::string line;
  int entries = 0, functions = 0, setPages = 0;
  bool custom = false;
  while (std::getline(lines, line)) {
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r') << line;  // every line ends in CR LF
    line.pop_back();
    if (line[0] == '*') {
      ++entries;
      // The count starts afresh with each entry, while custom keeps the answer for the latest one.
      // After the loop it therefore speaks of the last entry.
      functions = 0;
      custom = withoutCaret(line.substr(2)) == "Custom";
      continue;
    }
    ASSERT_GT(entries, 0) << "a line before the first entry: " << line;
    EXPECT_FALSE(custom) << "the custom entry has no functions of its own";
    EXPECT_LE(++functions, 12) << line;  // nothing past what is installed
    if (functionName(line) == setPageName) ++setPages;
    EXPECT_LE(functionName(line).size(), maxShownName) << "the lists cut " << line;
    for (const std::string& field : functionCodes(line)) {
      int code = -1;
      EXPECT_EQ(codeValue(field, code), IoError::Ok) << line;
    }
  }
  EXPECT_GE(entries, 4);
  // The list shows ten entries at most, so an eleventh could not be chosen.
  EXPECT_LE(entries, 10);
  EXPECT_TRUE(custom) << "the last entry is Custom";
  EXPECT_GE(setPages, 3);
}

TEST(SuppliedDatabase, EpsonSetPageReachesThePageOutput) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", suppliedDatabase());
  t.keys.press("e");
  installPrinter(t.app);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  // The literals are split because "2" and "C" are hex digits and would be taken into the escape
  // before them. The final "B" is code 66.
  EXPECT_EQ(codes, std::string("\x1b" "2" "\x1b" "CB"));  // 1/6 inch lines, 66 lines a page
}

// The LaserJet page: 6 lines an inch, a 66-line page, no top margin, a 66-line text
// length that ends the sheet (perforation skip on), and no reset that would undo the
// function chosen before it.
TEST(SuppliedDatabase, LaserJetSetPageIsA66LinePageWithoutAReset) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PDB", suppliedDatabase());
  t.keys.press("l");
  installPrinter(t.app);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  EXPECT_EQ(codes, "\x1b&l6D\x1b&l66P\x1b&l0E\x1b&l66F\x1b&l1L");
}

// No entry's "Set Page" holds that entry's own "Reset".
TEST(SuppliedDatabase, NoSetPageResetsThePrinter) {
  std::istringstream lines(suppliedDatabase());
  std::string line, setPage, reset, entry;
  // Compares one entry and then forgets it, so a Reset is not held against the Set Page of another
  // printer. An entry lacking either function passes.
  auto check = [&] {
    if (!reset.empty() && !setPage.empty()) {
      EXPECT_EQ(setPage.find(reset), std::string::npos) << entry;
    }
    setPage.clear();
    reset.clear();
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') {
      check();
      entry = line;
      continue;
    }
    std::string codes;
    // A comma on both sides of every code keeps the search to whole numbers: ",27,6," is not found
    // in ",27,67,", though "27,6" would be found in "27,67".
    for (const std::string& field : functionCodes(line)) codes += "," + field;
    if (functionName(line) == setPageName) setPage = codes + ",";
    if (functionName(line) == "Reset") reset = codes + ",";
  }
  // No further entry line follows the last entry, so it has to be checked here.
  check();
}

}  // namespace
