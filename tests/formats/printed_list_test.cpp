// The printed list of saved formats, compared byte for byte.
#include "formats/printed_list.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/settings_builder.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

//                            1111111111222222222233333333334444444444555555555566666666667777777777
//                   1234567890123456789012345678901234567890123456789012345678901234567890123456789
const std::string heading =
    "\r\n"
    "\r\n"
    "    12-21-2026                  SAVED FORMATS\r\n"
    "\r\n"
    "                                                       _________RANGES_________\r\n"
    "   NAME                TYP NPH NPV   MIX    NUM  UNIQ  Top   Bot   Top   Bot\r\n"
    "                                                       Left  Left  Right Right\r\n"
    "\r\n";
// Ranges are stored by index but printed by column: elements 1, 3, 2 and 4 become top left, bottom
// left, top right and bottom right. Stored 10-99, 2-8, 1-9, 10-20 therefore prints as 10-99, 1-9,
// 2-8, 10-20. The unique count 101 prints as >100.
const std::string varietyLine =
    "   12345678901234567890 V   5  10  A+S+M+D  O+E  >100  10-99 1-9   2-8   10-20";
// A reduction leaves MIX empty and prints just the two left ranges, elements 1 and 3; numbers 2
// gives E.
const std::string reductionLine =
    "   Halves               R   3  4            E       5  1-9   2-9";
// A count of 100 still prints as a number.
const std::string additionLine =
    "   Plus                 A   4  5            O+E   100  1-9   1-9   1-9   1-9";

// The type is read back from the record format() returns, so the settings are built on the text
// the record holds. Printed ranges come from elements 1 to 4 of low and high.
WorksheetFormat make(const std::string& name, const std::string& type, int across, int down,
                     int mix, int numbers, int unique, std::array<std::int16_t, 5> low,
                     std::array<std::int16_t, 5> high) {
  WorksheetFormat f = format(name, type);
  f.settings = SettingsBuilder(f.settings.problemType, across, down)
                   .mix(mix)
                   .numbers(numbers)
                   .ranges(low, high)
                   .count(unique);
  return f;
}

// Halves gets 7-8 in ranges 2 and 4, which a reduction does not print, so a leak of either into
// its line would break the byte comparison.
std::vector<WorksheetFormat> threeFormats() {
  return {make("12345678901234567890", "Variety", 5, 10, 3, 1, 101, {0, 10, 2, 1, 10},
               {0, 99, 8, 9, 20}),
          make("Halves", "Reduction", 3, 4, 0, 2, 5, {0, 1, 7, 2, 7}, {0, 9, 8, 9, 8}),
          make("Plus", "Addition", 4, 5, 0, 1, 100, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9})};
}

TEST(PrintFormatsList, PrintsHeadingAndOneLinePerFormatThenFormFeed) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(threeFormats()));
  t.keys.check([&] {
    EXPECT_EQ(t.text(22, 22, 37), "List of formats will be printed Y/N ?");
    EXPECT_EQ(t.colorsAt(22, 22, 1), "07");
    EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
  });
  // x is neither Y nor N and must leave the question standing; y then starts the print.
  t.keys.press({"x", "y"});
  printFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.printer.bytes(),
            heading + varietyLine + "\r\n" + reductionLine + "\r\n" + additionLine + "\f");
  // One job, sent when the list is printed, under the list's heading.
  EXPECT_EQ(t.printer.jobs(), std::vector<std::string>{t.printer.bytes()});
  EXPECT_EQ(t.printer.jobTitles(), std::vector<std::string>{"SAVED FORMATS"});
  EXPECT_EQ(t.text(25, 1, 80),
            std::string(29, ' ') + "Downloading to printer" + std::string(29, ' '));
  EXPECT_EQ(t.text(22, 1, 78), std::string(78, ' '));
}

// Control bytes in a stored name or type (an edited file) are printed as blanks, never
// sent to the printer as commands.
TEST(PrintFormatsList, ControlBytesInStoredTextsPrintAsBlanks) {
  TestPlatform t;
  WorksheetFormat f = make(std::string("Page\fbreak\x1b@ ") + char(127) + "x", "Addition", 4, 5, 0,
                           1, 100, {0, 1, 1, 1, 1}, {0, 9, 9, 9, 9});
  // The literal is split because A and d are hex digits and would otherwise be read into the \x1b
  // escape. The type letter is the first character of this text, here the escape byte, so the TYP
  // column comes out blank.
  f.settings.problemType = padded("\x1b" "Addition", WorksheetFormat::typeWidth);
  t.writeFile("NUMBRAX2.DAT", image({f}));
  t.keys.press("y");
  printFormatsList(t.app);
  // Three blanks, a 20-wide name, a separator and the type letter make 25 characters, so
  // substr(25) is the addition line from just after its A. The two blanks before it are the
  // separator and the blanked type letter.
  EXPECT_EQ(t.printer.bytes(), heading + "   " + padded("Page break @  x", 20) + "  " +
                                   additionLine.substr(25) + "\f");
}

TEST(PrintFormatsList, AnswerNPrintsNothingAndLoadsNothing) {
  TestPlatform t;
  t.keys.press("n");
  printFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.printer.bytes(), "");
  EXPECT_FALSE(t.app.formats.formatsLoaded);
  // Loading creates an empty NUMBRAX2.DAT when there is none, so its absence confirms that N
  // returns before the load.
  EXPECT_FALSE(t.fileExists("NUMBRAX2.DAT"));
}

TEST(PrintFormatsList, EmptyTableShowsTheBoxAndPrintsNothing) {
  TestPlatform t;
  t.keys.press("y").check([&] {
    EXPECT_EQ(t.text(11, 15, 22), "\xB3  No Saved Formats  \xB3");
    EXPECT_EQ(t.colorsAt(11, 17, 1), "74");
    EXPECT_EQ(t.text(25, 1, 80), "   <Esc> to exit" + std::string(64, ' '));
  });
  t.keys.press({keys::enter, keys::esc});
  printFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.printer.bytes(), "");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(PrintFormatsList, AbandonedThirdLineStopsWithoutFormFeed) {
  TestPlatform t;
  setTable(t.app, threeFormats());
  // The heading is eight printer lines; the third format's line is the eleventh.
  t.printer.fail(IoError::PrinterNotReady, 1, 10);
  t.keys.press({"y", keys::esc});
  printFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  // No line break follows the second format: the break goes out with the line after it, and that
  // one was abandoned.
  EXPECT_EQ(t.printer.bytes(), heading + varietyLine + "\r\n" + reductionLine);
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.printer.jobs(), std::vector<std::string>{t.printer.bytes()})
      << "what was printed goes as the list's job";
}

TEST(PrintFormatsList, RetriedLineIsPrintedOnce) {
  TestPlatform t;
  setTable(t.app, {threeFormats()[2]});
  // Three lines pass, then the fourth heading line fails twice. Enter and r each answer one prompt
  // as a retry, and neither failed attempt may leave bytes in the output.
  t.printer.fail(IoError::OutOfPaper, 2, 3);
  t.keys.press({"y"}).check([&] { EXPECT_EQ(t.text(25, 19, 19), " PRINTER NOT READY "); });
  t.keys.press({keys::enter, "r"});
  printFormatsList(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.printer.bytes(), heading + additionLine + "\f");
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

}  // namespace
