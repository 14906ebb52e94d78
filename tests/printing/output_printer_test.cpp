// Output to the printer: the header lines of pages and answer sheets, the page bodies,
// the ANSWERS prompt, the status shown while printing and a printer that fails.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/output_worksheets.h"
#include "printing/print_rig.h"
#include "shell/error_recovery.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

std::string blank(int n) { return std::string(std::size_t(n), ' '); }

// The three-digit identifier that line 4 of page `page` carries ("      123-2...").
std::string idOf(const std::string& line4, int page) {
  // The checks here are non-fatal, so a malformed line still reaches std::stoi, which throws when
  // the three characters do not start with a number. The suffix is compared over two characters,
  // so `page` must be a single digit.
  EXPECT_EQ(line4.substr(0, 6), blank(6));
  const std::string id = line4.substr(6, 3);
  EXPECT_EQ(line4.substr(9, 2), "-" + std::to_string(page));
  const int value = std::stoi(id);
  EXPECT_GE(value, 100);
  EXPECT_LE(value, 999);
  return id;
}

struct PrinterRun {
  std::string problemType = "Addition";
  int across = 3, down = 4, pages = 2, origin = 1;
  SlotGrid grid = uniformGrid(3, 4, 2, fraction(1, 2, 1, 3));
  PageForm form() const { return formFor(problemType, across, down); }
  bool output(PrintRig& rig) const {
    return outputWorksheets(rig.app, problemType, across, down, pages, grid, PrintOrigin(origin),
                            Destination::Printer, '-');
  }
};

TEST(OutputToPrinter, PagesThenAnswerSheetsWithTheirHeaderLines) {
  PrintRig rig;
  PrinterRun run;
  // "N" answers "Print as shown ?", "x" is a key the ANSWERS prompt ignores, and Enter then lets
  // the answer sheets out.
  rig.t.keys.press({"N", "x", keys::enter});
  EXPECT_FALSE(run.output(rig));
  EXPECT_TRUE(rig.t.keys.exhausted());

  const std::vector<std::string> lines = splitCrlf(rig.t.printer.bytes());
  std::vector<std::string> expected;
  // Indexed by page number from 1, so entry 0 stays empty. The identifiers are read from the
  // printed pages, since the test does not know them beforehand, and are then required again on
  // the matching answer sheets.
  std::string ids[3];
  std::size_t at = 0;
  for (int p = 1; p <= 2; ++p) {
    // `at` is the first line of page p: 0 for page 1 and 66 for page 2, after 5 header lines and
    // 61 body lines. The whole header must exist before its fourth line is read.
    ASSERT_GT(lines.size(), at + 4);
    ids[p] = idOf(lines[at + 3], p);
    const std::vector<std::string> head = {"", "", blank(6),
                                           blank(6) + ids[p] + "-" + std::to_string(p), ""};
    expected.insert(expected.end(), head.begin(), head.end());
    const auto body = pageBody(run.grid, p, run.form());
    expected.insert(expected.end(), body.begin(), body.end());
    at = expected.size();
  }
  // The answer sheets follow the last page instead of alternating with the pages. Their header has
  // four lines, one fewer than a page's.
  for (int p = 1; p <= 2; ++p) {
    const std::vector<std::string> head = {
        "", "", blank(6) + "ANSWER SHEET  " + ids[p] + "-" + std::to_string(p) + "  Addition", ""};
    expected.insert(expected.end(), head.begin(), head.end());
    const auto body = answerSheetBody(run.grid, p, run.form());
    expected.insert(expected.end(), body.begin(), body.end());
  }
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(rig.t.printer.bytes(), crlfLines(expected));
  EXPECT_EQ(int(rig.app.abortFlag), 0);
}

// A recalled format's stored type with control bytes in it prints them as blanks.
TEST(OutputToPrinter, ControlBytesInTheStoredTypeOfAnAnswerSheetPrintAsBlanks) {
  PrintRig rig;
  PrinterRun run;
  // The hex escape ends at '@', which is not a hex digit, so two control bytes stand before a
  // printable character. Each becomes one blank; the text keeps its length.
  run.problemType = "Addition\f\x1b@";
  run.pages = 1;
  rig.t.keys.press({"N", "x", keys::enter});
  run.output(rig);
  const std::vector<std::string> lines = splitCrlf(rig.t.printer.bytes());
  ASSERT_GT(lines.size(), 70u);
  // Page 1 takes indexes 0 to 65, so the answer sheet begins at 66 and its title, the third line,
  // is at 68.
  EXPECT_EQ(lines[68], blank(6) + "ANSWER SHEET  " + idOf(lines[3], 1) + "-1  Addition  @");
}

TEST(OutputToPrinter, ComparisonPagesCarryTheReminder) {
  PrintRig rig;
  PrinterRun run;
  run.problemType = "Comparison";
  run.pages = 1;
  rig.t.keys.press(keys::esc);  // no question for proper Comparison problems; Esc at ANSWERS
  run.output(rig);
  const std::vector<std::string> lines = splitCrlf(rig.t.printer.bytes());
  ASSERT_GE(lines.size(), 5u);
  const std::string id = idOf(lines[3], 1);
  EXPECT_EQ(lines[3], blank(6) + id + "-1" + "   <, >, = ");
}

TEST(OutputToPrinter, AnswersPromptAndEscThere) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    PrinterRun run;
    run.origin = origin;
    // "z" is ignored and serves as a marker: the screen stored when it was taken shows the prompt
    // still waiting.
    rig.t.keys.press({"N", "z", keys::esc});
    EXPECT_FALSE(run.output(rig));
    EXPECT_EQ(int(rig.app.abortFlag), 1);
    const Screen& shown = rig.when("z");
    // The origin moves the box sideways only, to columns 3 to 22 or 57 to 76.
    const int left = origin == 1 ? 3 : 57;
    EXPECT_EQ(textOf(shown, 18, left, 1), std::string(1, cp437::boxTopLeft));
    EXPECT_EQ(textOf(shown, 18, left + 19, 1), std::string(1, cp437::boxTopRight));
    EXPECT_EQ(textOf(shown, 19, left + 5, 9), " ANSWERS ");
    EXPECT_EQ(colorsOf(shown, 19, left + 5, 1), "13");
    EXPECT_EQ(textOf(shown, 20, left + 2, 16), "<Enter> - output");
    EXPECT_EQ(textOf(shown, 21, left + 1, 18), blank(4) + "to printer" + blank(4));
    EXPECT_EQ(colorsOf(shown, 21, left + 5, 1), "03");
    EXPECT_EQ(textOf(shown, 25, 1, 80), "   <Esc> - exit" + blank(65));
    EXPECT_EQ(colorsOf(shown, 25, 1, 1), "71");
    // Only the pages were printed; the set-up boxes are gone.
    EXPECT_EQ(rig.t.printer.bytes().find("ANSWER SHEET"), std::string::npos);
    EXPECT_EQ(splitCrlf(rig.t.printer.bytes()).size(),
              2 * 5 + 2 * pageBody(run.grid, 1, run.form()).size());
    // This reads the present screen, not the stored one, and covers one column more than the
    // 20-column box.
    for (int r = 18; r <= 23; ++r) EXPECT_EQ(rig.t.text(r, left, 21), blank(21)) << r;
  }
}

TEST(OutputToPrinter, PrinterSwitchedOffOnPageTwoAndAbandoned) {
  for (int origin : {1, 2}) {
    PrintRig rig;
    PrinterRun run;
    run.origin = origin;
    // Page 1 occupies 5 + 61 = 66 lines. With two more accepted, exactly 68 lines arrive before
    // the printer stops.
    const std::size_t page1 = 5 + pageBody(run.grid, 1, run.form()).size();
    // Page 2's first two header lines go out; the third fails until the user gives up.
    rig.t.printer.fail(IoError::PrinterNotReady, CapturingPrinter::forever, int(page1) + 2);
    // "r" cannot clear a failure that lasts forever, so the run is still waiting when Esc comes.
    // That Esc ends the whole run, and no key is left over for an ANSWERS prompt.
    rig.t.keys.press({"N", "r", keys::esc});
    EXPECT_FALSE(run.output(rig));
    EXPECT_TRUE(rig.t.keys.exhausted());
    EXPECT_EQ(int(rig.app.abortFlag), 1);

    const std::vector<std::string> lines = splitCrlf(rig.t.printer.bytes());
    EXPECT_EQ(lines.size(), page1 + 2);
    EXPECT_EQ(rig.t.printer.bytes().find("ANSWER SHEET"), std::string::npos);

    // While it failed, the status showed page 2 going to the printer.
    const Screen& failing = rig.when(keys::esc);
    const int base = origin == 1 ? 1 : 55;
    EXPECT_NE(textOf(failing, 25, 1, 80).find(" PRINTER NOT READY "), std::string::npos);
    EXPECT_EQ(textOf(failing, 19, base + 3, 18), "  Downloading to  ");
    EXPECT_EQ(textOf(failing, 20, base + 3, 18), "     printer      ");
    EXPECT_EQ(textOf(failing, 21, base + 3, 18), "     Page  2      ");
    // These three columns hold " 2 ", the page number with a blank on each side.
    EXPECT_EQ(colorsOf(failing, 21, base + 13, 3), "13 13 13");
    EXPECT_EQ(colorsOf(failing, 20, base + 3, 1), "03");
  }
}

TEST(OutputToPrinter, AbandonedInsideAPageBodyWritesNothingMore) {
  PrintRig rig;
  PrinterRun run;
  run.pages = 1;
  ASSERT_EQ(pageBody(run.grid, 1, run.form()).size(), 61u);
  // The third body line fails for good: out of paper, and the user gives up.
  rig.t.printer.fail(IoError::OutOfPaper, CapturingPrinter::forever, 5 + 2);
  // A single Esc is enough: giving up inside the body ends the run, so neither the other 59 body
  // lines nor the ANSWERS prompt follows the 5 header lines and 2 body lines already out.
  rig.t.keys.press({"N", keys::esc});
  EXPECT_FALSE(run.output(rig));
  EXPECT_TRUE(rig.t.keys.exhausted());
  EXPECT_EQ(splitCrlf(rig.t.printer.bytes()).size(), 7u);
}

// Each run is one print job, sent when the run ends however it ends (a printer reached
// through a spooler prints it then), named after its first page: done, stopped at the
// ANSWERS prompt, or stopped where the user gave up a failure.
TEST(OutputToPrinter, TheRunIsOneJobSentWhenItEndsNamedAfterItsFirstPage) {
  struct Case {
    const char* how;
    std::vector<std::string> keys;
    int failAfter;  // writes that succeed before the printer fails for good; -1: never
  };
  const Case cases[] = {
      {"done", {"N", keys::enter}, -1},
      {"Esc at ANSWERS", {"N", keys::esc}, -1},
      {"page 2 given up", {"N", keys::esc}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PrintRig rig;
    PrinterRun run;
    if (c.failAfter >= 0)
      rig.t.printer.fail(IoError::PrinterNotReady, CapturingPrinter::forever, c.failAfter);
    for (const std::string& key : c.keys) rig.t.keys.press(key);
    run.output(rig);
    EXPECT_TRUE(rig.t.keys.exhausted());
    ASSERT_EQ(rig.t.printer.jobs().size(), 1u);
    EXPECT_EQ(rig.t.printer.jobs()[0], rig.t.printer.bytes());
    const std::vector<std::string> lines = splitCrlf(rig.t.printer.bytes());
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(rig.t.printer.jobTitles()[0], "NUMBRAX 2 worksheet " + idOf(lines[3], 1) + "-1");
  }
}

// A job the printer cannot take when the run ends is reported as any failed printer
// operation: retried until it is taken, or given up, which drops it and abandons the run.
TEST(OutputToPrinter, AJobThePrinterCannotTakeAtTheEndIsRetriedOrGivenUp) {
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "retried" : "given up");
    PrintRig rig;
    PrinterRun run;
    rig.t.printer.failEndJob(IoError::PrinterNotReady, 2);
    rig.t.keys.press({"N", keys::enter}).check([&] {
      EXPECT_EQ(rig.t.text(25, 19, 19), " PRINTER NOT READY ") << rig.t.dump();
    });
    rig.t.keys.press(retry ? std::initializer_list<std::string>{"x", "x"}
                           : std::initializer_list<std::string>{keys::esc});
    run.output(rig);
    EXPECT_TRUE(rig.t.keys.exhausted());
    EXPECT_EQ(rig.t.printer.jobs().size(), retry ? 1u : 0u);
    EXPECT_EQ(rig.t.printer.jobsDiscarded(), retry ? 0 : 1);
    EXPECT_EQ(int(rig.app.abortFlag), retry ? 0 : 1);
  }
}

}  // namespace
