// The active header as the page output gets it, and the header lines on the printer.
#include <gtest/gtest.h>

#include <string>

#include "core/format_record.h"
#include "headers/header_print.h"
#include "headers/header_text.h"
#include "headers/headers.h"
#include "platform/keys.h"
#include "shell/screen_kit.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// A stored header is exactly 70 characters, blank filled and without a line break, so records can
// simply be joined to make a file.
std::string record(const std::string& text) { return padded(text, 70); }
const std::string crlf = "\r\n";

TEST(HeaderDate, IsMonthDayYearWithLeadingZeros) {
  TestPlatform t;
  // The arguments are month, day and year: 3, 7, 2027 gives 03-07-2027.
  t.clock.setDate(3, 7, 2027);
  EXPECT_EQ(dateText(t.app), "03-07-2027");
  t.clock.setDate(12, 21, 1899);
  EXPECT_EQ(dateText(t.app), "12-21-1899");
}

struct FillCase {
  const char* name;
  std::string text;
  std::string page;    // as printed on a worksheet page
  std::string sample;  // as printed by the editor's sample
};

class DateFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(DateFillTest, ReplacesOnlyAPlaceholderAtEitherEnd) {
  const FillCase& c = GetParam();
  // Both forms return a full 70-character record even when the text passed in is shorter, so the
  // expected strings are padded before they are compared.
  EXPECT_EQ(withDate(c.text, "12-21-2026", DateFill::Page), record(c.page));
  EXPECT_EQ(withDate(c.text, "12-21-2026", DateFill::Sample), record(c.sample));
}

const std::string sixty(60, 'x');

// Placeholder and date are both 10 characters, so the right-hand form must start at column 61,
// after 60 characters; after 59 it stays as plain text. On a page the left-hand date gains one
// blank, in the sample none, while the right-hand date is the same in both. The case names become
// part of the test names, so gtest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateFillTest,
    ::testing::Values(
        FillCase{"left", "@DATE----|Grade 4", "12-21-2026 Grade 4", "12-21-2026Grade 4"},
        FillCase{"leftAlone", "@DATE----|", "12-21-2026", "12-21-2026"},
        // The blank after the date pushes the record's 70th character out.
        FillCase{"leftFull", "@DATE----|" + sixty.substr(0, 59) + "Z",
                 "12-21-2026 " + sixty.substr(0, 59), "12-21-2026" + sixty.substr(0, 59) + "Z"},
        FillCase{"right", std::string(60, ' ') + "@DATE----|", std::string(60, ' ') + "12-21-2026",
                 std::string(60, ' ') + "12-21-2026"},
        FillCase{"rightAfterText", padded("Quiz", 60) + "@DATE----|",
                 padded("Quiz", 60) + "12-21-2026", padded("Quiz", 60) + "12-21-2026"},
        FillCase{"middleDoesNotCount", "Quiz @DATE----| today", "Quiz @DATE----| today",
                 "Quiz @DATE----| today"},
        FillCase{"caseMatters", "@date----|Quiz", "@date----|Quiz", "@date----|Quiz"},
        FillCase{"rightShiftedByOne", padded("", 59) + "@DATE----|", padded("", 59) + "@DATE----|",
                 padded("", 59) + "@DATE----|"},
        FillCase{"plain", "Fractions", "Fractions", "Fractions"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ActiveHeader, IsRecordOneWithTheDateAndRowTwentyFiveBlank) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HDR", record("@DATE----|Mrs. Lee") + record("Second"));
  // Row 25 is filled first, so finding it blank below proves that loading clears it.
  writeAt(t.app, 25, 1, "legend", colors::black, colors::white);
  EXPECT_EQ(loadActiveHeader(t.app), record("12-21-2026 Mrs. Lee"));
  EXPECT_EQ(t.row(25), std::string(80, ' '));
  EXPECT_EQ(t.colorsAt(25, 1, 1), "71");
  EXPECT_EQ(t.colorsAt(25, 80, 1), "71");
}

TEST(ActiveHeader, RightPlaceholder) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HDR", padded("Name ______", 60) + "@DATE----|");
  EXPECT_EQ(loadActiveHeader(t.app), padded("Name ______", 60) + "12-21-2026");
}

// No prompt in any of these (a prompt would read a key the script does not have), an
// empty header, and the caller's abortFlag untouched: printing goes on without a header.
TEST(ActiveHeader, MissingShortOrUnreadableFileGivesAnEmptyHeaderQuietly) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no file
    IoError failOpen, failRead;
  } cases[] = {
      {"missing", nullptr, IoError::Ok, IoError::Ok},
      {"empty", "", IoError::Ok, IoError::Ok},
      {"shorter than a record", "Only thirty bytes of a header.", IoError::Ok, IoError::Ok},
      {"open fails", "", IoError::DiskNotReady, IoError::Ok},
      {"read fails", "", IoError::Ok, IoError::DiskMediaError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform t;
    if (c.contents) t.writeFile("NUMBRAX2.HDR", c.contents);
    // The two failure cases replace their empty contents with a full record; otherwise the empty
    // header could come from the empty file and not from the failed open or read.
    if (c.failOpen != IoError::Ok || c.failRead != IoError::Ok)
      t.writeFile("NUMBRAX2.HDR", record("Stored"));
    if (c.failOpen != IoError::Ok) t.files.fail(FileOp::Open, c.failOpen);
    if (c.failRead != IoError::Ok) t.files.fail(FileOp::Read, c.failRead);
    t.app.abortFlag = AbortFlag::Clear;
    EXPECT_EQ(loadActiveHeader(t.app), "");
    EXPECT_EQ(int(t.app.abortFlag), 0);
    EXPECT_EQ(t.row(25), std::string(80, ' '));
    // A missing header file must stay missing, unlike NUMBRAX2.DAT, which its loader creates.
    EXPECT_EQ(t.fileExists("NUMBRAX2.HDR"),
              c.contents != nullptr || c.failOpen != IoError::Ok || c.failRead != IoError::Ok);
  }
}

TEST(ActiveHeader, ControlBytesReadAsBlanks) {
  TestPlatform t;
  // The literal is split so that the 3 is not read as another hex digit of \x0c. Each control byte
  // becomes one blank and nothing shifts: the carriage return and line feed give the two blanks
  // before Test.
  std::string damaged = record("Unit\x0c" "3\r\nTest\x1b");
  damaged[69] = '\0';
  // The bytes after the 70th lie outside record one and must not reach the header.
  t.writeFile("NUMBRAX2.HDR", damaged + "tail");
  EXPECT_EQ(loadActiveHeader(t.app), record("Unit 3  Test "));
}

TEST(ActiveHeader, LeavesTheCallersOpenFilesOpen) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HDR", record("Header"));
  FileId out = 0;
  // Files also offers closeAll; if loading used that to close the header file, the write below
  // would meet a closed handle.
  ASSERT_EQ(t.app.files.open("OUT.TXT", FileMode::Write, out), IoError::Ok);
  loadActiveHeader(t.app);
  EXPECT_EQ(t.app.files.write(out, "still open"), IoError::Ok);
  t.app.files.close(out);
  EXPECT_EQ(t.readFile("OUT.TXT"), "still open");
}

TEST(HeaderLines, WorksheetPageHeaderWithStatusBetweenTheEmptyLines) {
  TestPlatform t;
  std::string sentBeforeStatus;
  // The callback runs between the two leading empty lines, so it captures a single line break.
  // Text and identifier then each get an indent of six blanks, and a last empty line closes the
  // header.
  ASSERT_TRUE(printHeaderLines(t.app, RecoveryProfile::PRINT, {record("Quiz"), "123-2"},
                               [&] { sentBeforeStatus = t.printer.bytes(); }));
  EXPECT_EQ(sentBeforeStatus, crlf);
  EXPECT_EQ(t.printer.bytes(),
            crlf + crlf + "      " + record("Quiz") + crlf + "      123-2" + crlf + crlf);
}

TEST(HeaderLines, AnAbandonedLineEndsTheHeader) {
  TestPlatform t;
  t.printer.fail(IoError::OutOfPaper, 1, 2);  // the header text line fails
  t.keys.press(keys::esc);
  EXPECT_FALSE(printHeaderLines(t.app, RecoveryProfile::PRINT, {"Quiz", "123-1"}));
  EXPECT_EQ(int(t.app.abortFlag), 1);
  // The two empty lines were out before the text line failed; the identifier and the closing empty
  // line must not follow an abandoned line.
  EXPECT_EQ(t.printer.bytes(), crlf + crlf);
  EXPECT_NE(t.row(25).find("PRINTER NOT READY"), std::string::npos);
}

TEST(HeaderLines, ARetriedLineIsSentOnce) {
  TestPlatform t;
  t.printer.fail(IoError::PrinterNotReady, 1, 3);  // the identifier line fails once
  t.keys.press("x");
  EXPECT_TRUE(printHeaderLines(t.app, RecoveryProfile::PRINT, {"Quiz", "123-1"}));
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_EQ(t.printer.bytes(), crlf + crlf + "      Quiz" + crlf + "      123-1" + crlf + crlf);
}

// The sample of the editor: the same five lines, "###-1" as the identifier.
TEST(SampleHeader, PrintsBothPlaceholderFormsAndABlankHeaderAsEmpty) {
  struct Case {
    std::string text, line;
  } cases[] = {
      {"@DATE----|Mrs. Lee", "12-21-2026Mrs. Lee"},
      {std::string(60, ' ') + "@DATE----|", std::string(60, ' ') + "12-21-2026"},
      {"Plain", "Plain"},
      {" Blank header", ""},
      {"", ""},
      {std::string(70, ' '), ""},
      {record(" Blank header"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestPlatform t;
    printSampleHeader(t.app, c.text);
    // The text " Blank header" prints as an empty line, as an all-blank one does, leaving just the
    // six-blank indent. A leading blank alone is not enough: 60 blanks before a placeholder still
    // print. Text that does print is filled to 70 characters, so its trailing blanks count in the
    // comparison.
    std::string line = c.line.empty() ? "" : record(c.line);
    EXPECT_EQ(t.printer.bytes(),
              crlf + crlf + "      " + line + crlf + "      ###-1" + crlf + crlf);
  }
}

TEST(SampleHeader, EachSampleIsAJobOfItsOwnSentAtOnce) {
  TestPlatform t;
  printSampleHeader(t.app, "Quiz");
  printSampleHeader(t.app, "Test");
  // Nothing closes the printer between the two calls, so each call must have sent its own job.
  ASSERT_EQ(t.printer.jobs().size(), 2u);
  EXPECT_NE(t.printer.jobs()[1].find("Test"), std::string::npos);
  EXPECT_EQ(t.printer.jobTitles(),
            (std::vector<std::string>{"NUMBRAX 2 sample header", "NUMBRAX 2 sample header"}));
}

TEST(SampleHeader, AbandonedPrintStopsQuietly) {
  TestPlatform t;
  // Every attempt fails but one Esc is scripted, so a print that went on to the next line would
  // prompt again with no key left.
  t.printer.fail(IoError::PrinterNotReady, CapturingPrinter::forever);
  t.keys.press(keys::esc);
  printSampleHeader(t.app, "Quiz");
  EXPECT_EQ(t.printer.bytes(), "");
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

}  // namespace
