/*
 * Checks how sendPrinterCodes turns the function lines of NUMBRAX2.PRN into bytes. The mode
 * decides the route: PageStartFile hands the codes back in a string, PageStartPrinter sends them
 * straight to the printer, and the other three let the user choose from a list first. Each test
 * writes the installed printer, queues the keys and any faults, makes the call, and then compares
 * the string, the captured printer bytes, the screen and abortFlag. The faults separate three
 * outcomes: a retry, a quiet failure and an abandoned send.
 */
#include "printer/printer_codes.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// Builds the expected text from numbers because a literal turned into a std::string stops at its
// first zero byte: {27, 67, 0, 66} has to stay four characters long.
std::string bytes(std::initializer_list<int> codes) {
  std::string result;
  for (int code : codes) result += char(code);
  return result;
}

// 34 blanks, 11 letters and 35 blanks make up the 80 columns, so comparing the whole row also
// shows that nothing older is left on it.
const std::string pleaseWait = std::string(34, ' ') + "PLEASE WAIT" + std::string(35, ' ');

struct PageStartCase {
  const char* what;
  std::string installed;
  // Empty both when there is no usable "Set Page" and when that line has no codes; neither counts
  // as an error.
  std::string codes;
};

class PageStartFileCodes : public ::testing::TestWithParam<PageStartCase> {};

// Codes are read as decimal numbers with blanks dropped and halves rounded to the even neighbour:
// " 2 7 " is 27, 66.5 gives 66, 1.5 gives 2 and 0.4 gives 0. An empty field between two commas is
// a zero.
TEST_P(PageStartFileCodes, ComeBackAsOneCharacterPerCode) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", GetParam().installed);
  // Old content shows that the result replaces the string and is not appended to it, even where
  // there are no codes to return.
  std::string codes = "left over";
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  EXPECT_EQ(codes, GetParam().codes);
  EXPECT_EQ(t.printer.bytes(), "");
  EXPECT_EQ(t.row(25), pleaseWait);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PageStartFileCodes,
    ::testing::Values(
        PageStartCase{"set page", "Epson\r\nCondensed,15\r\nSet Page,27,67,0,66\r\n",
                      bytes({27, 67, 0, 66})},
        PageStartCase{"two commas send a zero", "P\r\nSet Page,27,,66\r\n", bytes({27, 0, 66})},
        PageStartCase{"blanks ignored, halves to even", "P\r\nSet Page, 2 7 ,66.5,1.5,0.4\r\n",
                      bytes({27, 66, 2, 0})},
        PageStartCase{"the last Set Page counts", "P\r\nSet Page,1\r\nSet Page,2\r\n", bytes({2})},
        PageStartCase{"the caret is removed first", "P\r\nSet ^Page,7\r\n", bytes({7})},
        PageStartCase{"case matters", "P\r\nset page,7\r\n", ""},
        PageStartCase{"no such function", "P\r\nBold,27,69\r\n", ""},
        PageStartCase{"a line without codes", "P\r\nSet Page\r\n", ""},
        PageStartCase{"only 12 function lines are read",
                      "P\r\n1,1\r\n2,2\r\n3,3\r\n4,4\r\n5,5\r\n6,6\r\n7,7\r\n8,8\r\n9,9\r\n"
                      "10,10\r\n11,11\r\n12,12\r\nSet Page,13\r\n",
                      ""},
        PageStartCase{"empty file", "", ""}),
    [](const auto& tested) {
      // Same rule as for any GoogleTest parameter name: letters, digits and underscores only, and
      // no two alike.
      std::string name;
      for (char c : std::string(tested.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });
// clang-format on

TEST(PrinterCodes, MissingInstalledPrinterIsCreatedEmpty) {
  TestPlatform t;
  std::string codes;
  // Asking for the codes is enough to create the file, and a missing printer is no error at this
  // point.
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  EXPECT_EQ(codes, "");
  EXPECT_TRUE(t.fileExists("NUMBRAX2.PRN"));
  EXPECT_EQ(t.readFile("NUMBRAX2.PRN"), "");
}

TEST(PrinterCodes, AnInstalledPrinterOnAReadOnlyDiskIsRead) {
  for (auto mode : {PrinterCodesMode::PageStartFile, PrinterCodesMode::PageStartPrinter}) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,67\r\n");
    // Although a missing file gets created, one that exists must be opened without needing write
    // access.
    t.files.writeProtect();
    std::string codes;
    sendPrinterCodes(t.app, mode, codes);
    // Each mode fills only one of the two, so the sum checks both modes with a single line.
    EXPECT_EQ(codes + t.printer.bytes(), bytes({27, 67}));
    EXPECT_EQ(int(t.app.abortFlag), 0);
  }
}

TEST(PrinterCodes, PageStartPrinterSendsSetPageBytesInOrderWithoutLineEnd) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,67,0,66\r\n");
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartPrinter, codes);
  // Just the four codes, with no CR LF after them that would move the paper.
  EXPECT_EQ(t.printer.bytes(), bytes({27, 67, 0, 66}));
  EXPECT_EQ(codes, "");
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(PrinterCodes, PageStartReadFailureIsQuiet) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,67,0,66\r\n");
  t.files.fail(FileOp::Open, IoError::DiskNotReady, FaultyFiles::forever);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartPrinter, codes);  // no key is read
  // Failing to open the file ends the call with 1. Row 25 keeps its waiting text, as no error
  // message replaces it.
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_EQ(t.printer.bytes(), "");
  EXPECT_EQ(t.row(25), pleaseWait);
}

TEST(PrinterCodes, AbandonedReadInPageStartLeavesThatLineEmptyAndGoesOn) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,1\r\nSet Page,2\r\n");
  // The third argument is how many calls fail and the fourth how many succeed first. "Epson" is
  // read, "Set Page,1" is lost, and the 2 in the result shows that reading went on to the third
  // line. Unlike a failed open, this leaves abortFlag at 0.
  t.files.fail(FileOp::ReadLine, IoError::DiskMediaError, 1, 1);  // the second line
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  EXPECT_EQ(codes, bytes({2}));
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(PrinterCodes, FailedPrinterRetriedSendsTheSameByteAgain) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,67,0,66\r\n");
  // The codes 27 and 67 go out, then the zero fails once. After "x" it is sent again, so the
  // printer gets it exactly once and the sequence stays whole.
  t.printer.fail(IoError::OutOfPaper, 1, 2);
  t.keys.press("x");
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartPrinter, codes);
  EXPECT_EQ(t.printer.bytes(), bytes({27, 67, 0, 66}));
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(PrinterCodes, PrinterFailingMidSendAbandonedGivesAbortFlag3) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,67,0,66\r\n");
  t.printer.fail(IoError::PrinterNotReady, CapturingPrinter::forever, 2);
  t.keys.press(keys::esc);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartPrinter, codes);
  EXPECT_EQ(t.printer.bytes(), bytes({27, 67}));
  // 3 stands for sending given up, where a file that cannot be opened gives 1. The two bytes
  // already sent cannot be taken back.
  EXPECT_EQ(int(t.app.abortFlag), 3);
}

TEST(PrinterCodes, CodeOutsideByteRangeToPrinterIsUnexpectedAndStops) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,256,66\r\n");
  t.keys.press({"x", keys::esc});  // only Esc leaves the unexpected-error prompt
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartPrinter, codes);
  // 256 is one past the largest byte. The code before it has already gone out, and the 66 after it
  // is not sent.
  EXPECT_EQ(t.printer.bytes(), bytes({27}));
  EXPECT_EQ(int(t.app.abortFlag), 3);
}

TEST(PrinterCodes, CodeOutsideByteRangeForFileIsLeftOut) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nSet Page,27,-1,99999,66\r\n");
  // One Esc for each bad code, -1 and 99999. The exhausted check below proves that both were
  // reported, while the good codes on either side are still returned.
  t.keys.press({keys::esc, keys::esc});
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::PageStartFile, codes);
  EXPECT_EQ(codes, bytes({27, 66}));
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(PrinterCodes, FromMenuListShowsNamesCutTo15AndSendsSeveralFunctions) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN",
              "^Epson FX and compatibles\r\nCondensed print on,27,15\r\nSet Page,27,67,0,66\r\n");
  // Down and Enter send "Set Page", the second item. The list then opens again on the first item,
  // so the next Enter sends "Condensed print on", which explains the order of the bytes below. Esc
  // is needed to leave.
  t.keys.press({keys::down, keys::enter, keys::enter});
  t.keys.press(keys::esc);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::FromMenu, codes);
  EXPECT_EQ(t.printer.bytes(), bytes({27, 67, 0, 66, 27, 15}));
  // Both functions went to the printer as one job when the list was left.
  EXPECT_EQ(t.printer.jobs(), std::vector<std::string>{t.printer.bytes()});
  EXPECT_EQ(t.printer.jobTitles(), std::vector<std::string>{"NUMBRAX 2 printer functions"});
  // Title: the first 15 characters of the name, without its "^", centred on the top border.
  EXPECT_EQ(t.text(5, 54, 19), "\xda\xc4" "Epson FX and co" "\xc4\xbf");
  EXPECT_EQ(t.text(6, 56, 15), "Condensed print");
  EXPECT_EQ(t.text(7, 56, 15), "Set Page       ");
  // Foreground comes before background, so the highlighted item has a black hot letter and white
  // text on red.
  EXPECT_EQ(t.colorsAt(6, 56, 2), "04 74");  // the list opened again on item 1
  EXPECT_EQ(t.colorsAt(7, 56, 2), "43 03");  // hot letter red, then black, on cyan
  EXPECT_EQ(codes, "");
}

// Function names are shown as stored: one beginning with "-" is a function like any
// other, and a caret after the first (which the list removes) stays in its name.
TEST(PrinterCodes, FromMenuEveryFunctionIsAnItemOfItsOwn) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Printer\r\n-Dash,1\r\nBold,2\r\n^x^2 mode,3\r\n");
  // "b" sends the second function at once, Enter then sends "-Dash" from the top of the list and
  // "x" the third, hence 2, 1, 3.
  t.keys.press({"b", keys::enter, "x", keys::esc});  // the list opens again on item 1
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::FromMenu, codes);
  EXPECT_EQ(t.printer.bytes(), bytes({2, 1, 3}));
  EXPECT_EQ(t.text(6, 56, 5), "-Dash");
  EXPECT_EQ(t.text(8, 56, 8), "x^2 mode");
}

TEST(PrinterCodes, SendingShowsItsBarOnRow25) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nBold,27,69\r\n");
  // One key is enough: in the set-up modes the list closes after a single choice, whereas FromMenu
  // opens it again.
  t.keys.press(keys::enter);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::SetUpRight, codes);
  // 28 blanks, 24 characters and 28 blanks fill the 80 columns.
  EXPECT_EQ(t.row(25), std::string(28, ' ') + "sending codes to printer" + std::string(28, ' '));
  EXPECT_EQ(t.colorsAt(25, 1, 1), "03");
  EXPECT_EQ(t.printer.bytes(), bytes({27, 69}));
  EXPECT_TRUE(t.printer.jobs().empty()) << "the set-up's function goes with its print run";
}

struct PlaceholderCase {
  const char* installed;  // nullptr: no NUMBRAX2.PRN at all
  const char* item;
};

class PlaceholderItems : public ::testing::TestWithParam<PlaceholderCase> {};

// Without functions the list still opens, with one item that says why. A missing file, an empty
// one and the name "None" all count as no printer; a real name with no lines below it has no
// codes.
TEST_P(PlaceholderItems, AreOfferedAndSendNothing) {
  TestPlatform t;
  // The null pointer has to be tested first, since a std::string must not be built from one.
  if (GetParam().installed) t.writeFile("NUMBRAX2.PRN", GetParam().installed);
  t.keys.press({keys::enter, keys::esc});
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::FromMenu, codes);
  EXPECT_EQ(t.text(6, 56, int(std::string(GetParam().item).size())), GetParam().item);
  EXPECT_EQ(t.text(7, 54, 1), "\xc0");  // a list of one item
  EXPECT_EQ(t.printer.bytes(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderItems,
                         ::testing::Values(PlaceholderCase{nullptr, "No installed printer"},
                                           PlaceholderCase{"", "No installed printer"},
                                           PlaceholderCase{"None\r\n", "No installed printer"},
                                           PlaceholderCase{"Epson\r\n", "No printer codes"}));

// A printer that notes what the screen shows at the moment a byte is sent.
class PeekingPrinter : public LinePrinter {
 public:
  PeekingPrinter(const TestPlatform& t, int row, int col) : t_(t), row_(row), col_(col) {}
  IoError write(std::string_view) override {
    // Taken at the time of the write, because the list may be gone once the call returns. Each
    // write overwrites the last picture.
    seen = t_.text(row_, col_, 6);
    return IoError::Ok;
  }
  IoError endJob(std::string_view) override { return IoError::Ok; }
  std::string seen;

 private:
  // Only a reference, so the platform must outlive this printer.
  const TestPlatform& t_;
  int row_, col_;
};

struct PlaceCase {
  PrinterCodesMode mode;
  // The list's upper left corner. The cleared area has a column of its own because it can start
  // further left: 51 for a list at 52.
  int top, left;
  int clearLeft, clearWidth;  // the cleared area is rows top..top+13; width 0: nothing
};

class ListPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ListPlaces, ListStandsAndIsClearedWhereTheModeSays) {
  TestPlatform t;
  const PlaceCase& c = GetParam();
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nBold,27,69\r\n");
  t.app.screen.color(colors::white, colors::magenta);
  // Fills the area with a visible character in unusual colours, so that every cleared cell stands
  // out and so does every cell cleared by mistake.
  for (int r = 3; r <= 24; ++r) t.app.screen.printAt(r, 1, std::string(80, '#'));
  PeekingPrinter printer(t, c.top + 1, c.left);
  // Shares the screen, keys and files of the platform and swaps in only the peeking printer.
  App app{t.screen, t.keys, printer, t.files, t.clock, t.random};
  t.keys.press(keys::enter);
  if (c.mode == PrinterCodesMode::FromMenu) t.keys.press(keys::esc);
  std::string codes;
  sendPrinterCodes(app, c.mode, codes);
  // Six characters from the left border: the border itself, a blank and the name. The list must
  // still be standing while the codes go out.
  EXPECT_EQ(printer.seen, "\xb3" " Bold");
  if (c.clearWidth == 0) {
    EXPECT_EQ(t.text(c.top + 1, c.left + 2, 4), "Bold");
    return;
  }
  for (int r = c.top; r <= c.top + 13; ++r) {
    // Reads one column more on each side. For SetUpRight that is columns 50 to 78, where 51 to 77
    // must be blank and both ends still "#".
    EXPECT_EQ(t.text(r, c.clearLeft - 1, c.clearWidth + 2),
              "#" + std::string(c.clearWidth, ' ') + "#")
        << "row " << r;
    EXPECT_EQ(t.colorsAt(r, c.clearLeft, 1), "07");
  }
  // The area is 14 rows high, so the row below it, 19 or 23 in these cases, must be untouched.
  EXPECT_EQ(t.text(c.top + 14, c.clearLeft, 1), "#");
}

INSTANTIATE_TEST_SUITE_P(Modes, ListPlaces,
                         ::testing::Values(PlaceCase{PrinterCodesMode::FromMenu, 5, 54, 0, 0},
                                           PlaceCase{PrinterCodesMode::SetUpRight, 5, 52, 51, 27},
                                           PlaceCase{PrinterCodesMode::SetUpLeft, 9, 6, 6, 25}));

TEST(PrinterCodes, EscInTheSetUpListSendsNothingAndClears) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.PRN", "Epson\r\nBold,27,69\r\n");
  t.keys.press(keys::esc);
  std::string codes;
  sendPrinterCodes(t.app, PrinterCodesMode::SetUpLeft, codes);
  EXPECT_EQ(t.printer.bytes(), "");
  // The list of this mode starts at row 9, column 6, so its first name would stand at row 10,
  // column 8.
  EXPECT_EQ(t.text(10, 8, 4), "    ");
}

}  // namespace
