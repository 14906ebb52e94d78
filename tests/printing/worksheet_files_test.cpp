// Whole print runs from a fixed seed, to a file and to the printer: the file is compared
// byte for byte with a checked-in expected file, and the printer must receive the same
// lines except for the three ways in which the printer differs from a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/keys.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

const std::string setPageCodes = "\x1b" "CB";  // ESC C 66: a page of 66 lines
const std::string installedPrinter = "Test FX-80\r\nCondensed,15\r\nSet Page,27,67,66\r\n";

struct Golden {
  const char* name;
  std::string type;
  int across, down, mix;
  std::array<std::int16_t, 5> low, high;
  std::string header;                // record 1 of NUMBRAX2.HDR, or none
  bool printer;                      // a printer with a "Set Page" function is installed
  std::vector<std::string> before;   // keys before the destination: pages, page mode, line type
  std::vector<std::string> answers;  // keys of the questions
  int pages, sheetLines;
};

// clang-format off
const Golden goldens[] = {
    {"addition_4_rows", "Addition", 4, 4, 0, {0, 1, 1, 5, 5}, {0, 4, 4, 9, 9},
     "Room 12 - Fractions", true, {"1"}, {"N"}, 1, 22},
    {"subtraction_mixed_left", "Subtraction", 3, 5, 0, {0, 5, 1, 2, 4}, {0, 9, 3, 4, 6},
     "", false, {"1"}, {"N", "Y"}, 1, 33},
    {"multiplication_as_shown", "Multiplication", 4, 9, 0, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9},
     "", true, {"1"}, {"Y"}, 1, 22},
    {"comparison", "Comparison", 4, 10, 0, {0, 1, 1, 4, 4}, {0, 3, 3, 6, 6},
     "Comparing fractions", false, {"1"}, {}, 1, 22},
    {"reduction", "Reduction", 3, 7, 0, {0, 2, 1, 10, 1}, {0, 24, 1, 36, 1},
     "", false, {"1"}, {}, 1, 66},
    {"division_solid_right_mixed", "Division", 5, 6, 0, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9},
     "@DATE----|Mrs Smith", false, {"1", "L", "S"}, {"N", "N", "Y"}, 1, 33},
    {"variety_two_pages_same", "Variety", 4, 3, 3, {0, 1, 1, 2, 2}, {0, 5, 5, 6, 6},
     "", false, {"2", "A"}, {"N", "Y", "Y"}, 2, 22},
};
// clang-format on

WorksheetSettings settingsOf(const Golden& g) {
  std::array<std::int16_t, 5> digits{};
  for (int k = 1; k <= 4; ++k) digits[std::size_t(k)] = g.high[std::size_t(k)] > 9 ? 2 : 1;
  return SettingsBuilder(g.type, g.across, g.down)
      .digits(digits)
      .mix(g.mix)
      .ranges(g.low, g.high)
      .counted();
}

void prepare(PrintRig& rig, const Golden& g) {
  if (!g.header.empty()) rig.t.writeFile("NUMBRAX2.HDR", padded(g.header, 70));
  if (g.printer) rig.t.writeFile("NUMBRAX2.PRN", installedPrinter);
}

std::string runToFile(const Golden& g) {
  PrintRig rig;
  prepare(rig, g);
  WorksheetSettings s = settingsOf(g);
  for (const auto& k : g.before) rig.t.keys.press(k);
  rig.t.keys.press({"F", keys::ctrlBackspace}).type("WORKSHEET.TXT").press(keys::enter);
  for (const auto& k : g.answers) rig.t.keys.press(k);
  rig.t.keys.press(keys::enter);
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted()) << g.name;
  EXPECT_TRUE(rig.t.printer.bytes().empty()) << g.name;
  return rig.t.readFile("WORKSHEET.TXT");
}

std::string runToPrinter(const Golden& g) {
  PrintRig rig;
  prepare(rig, g);
  WorksheetSettings s = settingsOf(g);
  for (const auto& k : g.before) rig.t.keys.press(k);
  rig.t.keys.press("P");
  for (const auto& k : g.answers) rig.t.keys.press(k);
  rig.t.keys.press(keys::enter);
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted()) << g.name;
  return rig.t.printer.bytes();
}

std::string expectedFile(const std::string& name) {
  const char* dir = std::getenv("NUMBRAX2_TEST_DATA");
  std::ifstream in(std::string(dir ? dir : "tests/data") + "/printing/" + name + ".txt",
                   std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Keeps what a run produced beside the build for review when it differs from the
// expected file.
void keepActual(const std::string& name, const std::string& bytes) {
  std::ofstream out("printing-" + name + ".actual.txt", std::ios::binary);
  out << bytes;
}

TEST(WorksheetFiles, MatchTheExpectedFilesByteForByte) {
  for (const Golden& g : goldens) {
    const std::string actual = runToFile(g);
    const std::string expected = expectedFile(g.name);
    if (actual != expected) keepActual(g.name, actual);
    EXPECT_FALSE(expected.empty()) << g.name << ": expected file missing";
    // Line by line, so that a failure shows the first line that differs.
    const std::vector<std::string> got = splitCrlf(actual), want = splitCrlf(expected);
    EXPECT_EQ(got.size(), want.size()) << g.name << ": lines";
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
      if (got[i] != want[i]) {
        EXPECT_EQ(got[i], want[i]) << g.name << ": line " << i + 1;
        break;
      }
    EXPECT_EQ(actual.size(), expected.size()) << g.name << ": bytes";
    EXPECT_TRUE(actual == expected) << g.name << ": differs from its expected file";
  }
}

TEST(WorksheetFiles, PagesOf66LinesThenAnswerSheetsThatFillWholePages) {
  for (const Golden& g : goldens) {
    const std::vector<std::string> lines = splitCrlf(runToFile(g));
    ASSERT_EQ(lines.size(), std::size_t(66 * g.pages + g.sheetLines * g.pages)) << g.name;
    for (int p = 1; p <= g.pages; ++p) {
      const std::size_t top = std::size_t(66 * (p - 1));
      EXPECT_EQ(lines[top], p == 1 && g.printer ? setPageCodes : "") << g.name;
      EXPECT_EQ(lines[top + 3].substr(9, 2), "-" + std::to_string(p)) << g.name;
      const std::size_t sheet = std::size_t(66 * g.pages + g.sheetLines * (p - 1));
      // A sheet carries the identifier of its page.
      EXPECT_EQ(lines[sheet + 2], "      ANSWER SHEET  " + lines[top + 3].substr(6) + "  " + g.type)
          << g.name;
    }
    for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos) << g.name;
  }
}

// The printer gets the file's lines, except: the "Set Page" codes go out as bytes before
// line 1 (where the file has them as the text of line 1), the header line keeps its
// trailing blanks, and Comparison pages carry the " <, >, = " reminder.
TEST(WorksheetFiles, ThePrinterReceivesTheSameLinesWithItsThreeDifferences) {
  for (const Golden& g : goldens) {
    std::vector<std::string> lines = splitCrlf(runToFile(g));
    ASSERT_GE(lines.size(), std::size_t(66 * g.pages)) << g.name;
    for (int p = 1; p <= g.pages; ++p) {
      const std::size_t top = std::size_t(66 * (p - 1));
      if (!g.header.empty())
        lines[top + 2] =
            "      " + lines[top + 2].substr(6) + std::string(76 - lines[top + 2].size(), ' ');
      else
        lines[top + 2] = "      ";
      if (g.type == "Comparison") lines[top + 3] += "   <, >, = ";
    }
    EXPECT_EQ(runToPrinter(g), crlfLines(lines)) << g.name;
  }
}

TEST(WorksheetFiles, AllTheSamePagesDifferOnlyInTheirIdentifiers) {
  const Golden& g = goldens[6];
  ASSERT_EQ(g.pages, 2);
  const std::vector<std::string> lines = splitCrlf(runToFile(g));
  ASSERT_EQ(lines.size(), 2u * 66 + 2u * 22);
  for (std::size_t i = 4; i < 66; ++i) EXPECT_EQ(lines[i], lines[66 + i]) << "line " << i + 1;
  for (std::size_t i = 3; i < 22; ++i)
    EXPECT_EQ(lines[132 + i], lines[154 + i]) << "sheet line " << i + 1;
}

}  // namespace
