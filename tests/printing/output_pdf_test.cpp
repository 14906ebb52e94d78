// Worksheets as PDF: a file named ".PDF" gets the run as pages, never half a file, never
// the printer's codes; a printer that takes text only gets no codes either.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

#include "platform/keys.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "support/pdf_tools.h"

using namespace numbrax2;

namespace {

WorksheetSettings settings() { return properAddition(); }

// An installed printer whose codes are letters, so that any of them drawn would show in
// the PDF's text.
const std::string printerWithCodes = "Test printer\r\nShout,81,87,81\r\nSet Page,88,89,90\r\n";

// Two different pages and their answer sheets, to the file `name`; `more` are the keys
// after the name.
void twoPagesToFile(PrintRig& rig, const std::string& name,
                    std::initializer_list<std::string> more = {"N", keys::enter}) {
  rig.t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type(name).press(keys::enter);
  rig.t.keys.press(more);
  WorksheetSettings s = settings();
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted()) << name;
}

// An environment variable set for the length of a test, then removed.
class EnvSetting {
 public:
  EnvSetting(const char* name, const std::string& value) : name_(name) {
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvSetting() { ::unsetenv(name_); }

 private:
  const char* name_;
};

TEST(OutputToPdf, APdfNameGetsTheRunAsPagesWithoutThePrintersCodes) {
  for (const std::string name : {"Sheets.pdf", "SHEETS.PDF", "A:Sheets.Pdf"}) {
    PrintRig rig;
    rig.t.makeDrive('A');
    rig.t.writeFile("NUMBRAX2.PRN", printerWithCodes);
    twoPagesToFile(rig, name);
    const std::string pdf = rig.t.readFile(name);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-") << name;
    // Two pages of 66 lines, then two answer sheets of 22 lines on the third.
    EXPECT_EQ(pdfPages(pdf), 3) << name;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("ANSWER SHEET"), std::string::npos) << name;
    EXPECT_EQ(text.find("XYZ"), std::string::npos) << name << ": the Set Page codes are drawn";
    EXPECT_EQ(text.find("QWQ"), std::string::npos) << name;
    EXPECT_EQ(int(rig.app.abortFlag), 0) << name;
    // Titled after its first page, whose identifier the PDF's text shows.
    const std::string title = pdfInfo(pdf, "Title");
    EXPECT_TRUE(std::regex_match(title, std::regex("NUMBRAX 2 worksheet [1-9][0-9][0-9]-1")))
        << name << ": " << title;
    const std::string id = title.size() >= 5 ? title.substr(title.size() - 5) : "none";
    EXPECT_NE(text.find(id), std::string::npos) << name;
    EXPECT_EQ(pdfInfo(pdf, "Creator"), "NUMBRAX 2") << name;
  }
}

TEST(OutputToPdf, EveryOtherNameStillGetsTextWithTheCodesLine) {
  PrintRig rig;
  rig.t.writeFile("NUMBRAX2.PRN", printerWithCodes);
  twoPagesToFile(rig, "SHEETS.PDF.TXT");
  const std::vector<std::string> lines = splitCrlf(rig.t.readFile("SHEETS.PDF.TXT"));
  ASSERT_EQ(lines.size(), 2u * 66 + 2u * 22);
  EXPECT_EQ(lines[0], "XYZ");
}

TEST(OutputToPdf, EscAtAnswersWritesThePagesOnly) {
  PrintRig rig;
  twoPagesToFile(rig, "PAGES.PDF", {"N", keys::esc});
  const std::string pdf = rig.t.readFile("PAGES.PDF");
  EXPECT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(pdfText(pdf).find("ANSWER SHEET"), std::string::npos);
  EXPECT_EQ(int(rig.app.abortFlag), 1);
}

TEST(OutputToPdf, ADiskThatFillsPartWayAndIsAbandonedLeavesTheOldFileWhole) {
  PrintRig rig;
  rig.t.writeFile("OLD.PDF", "the worksheets of last week");
  // The first piece of the PDF goes to the disk, the next does not fit.
  rig.t.files.fail(FileOp::Write, IoError::DiskFull, FaultyFiles::forever, 1, "OLD.PDF");
  twoPagesToFile(rig, "OLD.PDF", {"Y", "N", keys::enter, "r", keys::esc});
  EXPECT_NE(textOf(rig.when("r"), 25, 1, 80).find(" DISK IS FULL "), std::string::npos);
  EXPECT_GE(rig.t.files.calls(FileOp::Write), 3) << "the PDF is written in pieces, and retried";
  EXPECT_TRUE(rig.t.readFile("OLD.PDF") == "the worksheets of last week")
      << "the old file is whole";
  EXPECT_EQ(rig.t.listing(), "OLD.PDF") << "no part of the new file is left";
  EXPECT_EQ(int(rig.app.abortFlag), 1);
}

TEST(OutputToPdf, AFullDiskRetriedAfterRoomIsMadeWritesTheWholePdf) {
  PrintRig rig;
  rig.t.files.fail(FileOp::Write, IoError::DiskFull, 1, 1, "NEW.PDF");
  twoPagesToFile(rig, "NEW.PDF", {"N", keys::enter, "r"});
  const std::string pdf = rig.t.readFile("NEW.PDF");
  EXPECT_EQ(pdfPages(pdf), 3);
  EXPECT_EQ(rig.t.listing(), "NEW.PDF");
  EXPECT_EQ(int(rig.app.abortFlag), 0);
}

// The name check creates nothing: until the run ends the name holds nothing new, and
// neither does the folder.
TEST(OutputToPdf, ANewNameHoldsNothingUntilTheRunEnds) {
  PrintRig rig;
  std::vector<std::string> seen;
  const auto look = [&] { seen.push_back(rig.t.listing()); };
  rig.t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type("NEW.PDF").press(keys::enter);
  rig.t.keys.check(look).press("N").check(look).press(keys::enter);
  WorksheetSettings s = settings();
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_EQ(seen, (std::vector<std::string>{"", ""})) << "at Print as shown ?, at ANSWERS";
  EXPECT_EQ(pdfPages(rig.t.readFile("NEW.PDF")), 3);
}

TEST(OutputToPdf, ANameTheFileSystemRefusesIsReportedAtTheNameCheck) {
  struct Case {
    std::string name, message;
    bool readOnly;
  };
  const Case cases[] = {
      {"folder.pdf", " BAD FILE NAME ", false},
      {"nowhere/WS.PDF", " PATH NOT FOUND ", false},
      {"Q:WS.PDF", " DEVICE UNAVAILABLE ", false},
      {"WS.PDF", " DISK PROTECTED ", true},
  };
  for (const Case& c : cases) {
    PrintRig rig;
    std::filesystem::create_directory(rig.t.path("folder.pdf"));
    rig.t.files.writeProtect(c.readOnly);
    rig.t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type(c.name).press(keys::enter);
    rig.t.keys.press({"r", keys::esc});
    WorksheetSettings s = settings();
    printSetUp(rig.app, s, PrintOrigin::CreateFlow);
    EXPECT_TRUE(rig.t.keys.exhausted()) << c.name;
    const std::string row = textOf(rig.when(keys::esc), 25, 1, 80);
    EXPECT_NE(row.find(c.message), std::string::npos) << c.name << ": " << row;
    EXPECT_EQ(rig.t.listing(), "folder.pdf") << c.name;
  }
}

// Told to end in the middle of a run (the terminal closed, SIGTERM), the program writes the
// pages made so far as a whole PDF, as a text file keeps the pages written to it; before
// the first page, or when the file cannot be written, the name is left as it was.
TEST(OutputToPdf, AnEndingSignalLeavesTheWholePagesMadeOrNothing) {
  struct Case {
    const char* when;
    std::vector<std::string> keysBefore;  // after the name, up to the signal
    bool fullDisk;
    int pages;  // in the file afterwards; 0: no file
  };
  const Case cases[] = {
      {"at Print as shown ?", {}, false, 0},
      {"at ANSWERS", {"N"}, false, 2},
      {"at the full disk's prompt", {"N", keys::enter}, true, 0},
  };
  for (const Case& c : cases) {
    for (const bool existing : {false, true}) {
      PrintRig rig;
      const std::string old = "last week's worksheets";
      if (existing) rig.t.writeFile("WS.PDF", old);
      if (c.fullDisk) rig.t.files.fail(FileOp::Write, IoError::DiskFull, FaultyFiles::forever);
      rig.t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type("WS.PDF").press(keys::enter);
      if (existing) rig.t.keys.press("Y");
      for (const std::string& key : c.keysBefore) rig.t.keys.press(key);
      rig.t.keys.check([] { throw ProgramTerminated{SIGHUP}; });
      WorksheetSettings s = settings();
      EXPECT_THROW(printSetUp(rig.app, s, PrintOrigin::CreateFlow), ProgramTerminated) << c.when;
      rig.t.files.closeAll();  // as the program does on its way out
      const std::string what = std::string(c.when) + (existing ? ", over an old file" : "");
      if (c.pages > 0) {
        EXPECT_EQ(pdfPages(rig.t.readFile("WS.PDF")), c.pages) << what;
        EXPECT_EQ(rig.t.listing(), "WS.PDF") << what;
      } else if (existing) {
        EXPECT_EQ(rig.t.readFile("WS.PDF"), old) << what;
        EXPECT_EQ(rig.t.listing(), "WS.PDF") << what;
      } else {
        EXPECT_EQ(rig.t.listing(), "") << what;
      }
    }
  }
}

// A font configuration that knows no fonts at all: the PDF's font cannot be found.
std::string noFontsConfig(PrintRig& rig) {
  rig.t.writeFile("nofonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n");
  return rig.t.path("nofonts.conf");
}

TEST(OutputToPdf, AMissingFontIsReportedAndGivingUpLeavesNoFile) {
  PrintRig rig;
  EnvSetting fonts("FONTCONFIG_FILE", noFontsConfig(rig));
  twoPagesToFile(rig, "NEW.PDF", {"N", keys::enter, "r", keys::esc});
  const std::string prompt = textOf(rig.when("r"), 25, 1, 80);
  EXPECT_EQ(prompt,
            "   <Esc> - exit    DEVICE UNAVAILABLE    correct problem - any key to continue  ");
  EXPECT_EQ(rig.t.listing(), "nofonts.conf") << "the file made by the name check is gone";
  EXPECT_EQ(int(rig.app.abortFlag), 1);
}

TEST(OutputToPdf, AFontInstalledAtThePromptIsUsedOnRetry) {
  PrintRig rig;
  auto fonts = std::make_optional<EnvSetting>("FONTCONFIG_FILE", noFontsConfig(rig));
  rig.t.keys.press({"2", "E", "F", keys::ctrlBackspace}).type("NEW.PDF").press(keys::enter);
  rig.t.keys.press({"N", keys::enter});
  rig.t.keys.check([&] { fonts.reset(); });
  rig.t.keys.press("r");
  WorksheetSettings s = settings();
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_EQ(pdfPages(rig.t.readFile("NEW.PDF")), 3);
  EXPECT_EQ(int(rig.app.abortFlag), 0);
}

TEST(OutputToPdf, TextFilesAreWrittenWithoutTheFont) {
  PrintRig rig;
  EnvSetting fonts("FONTCONFIG_FILE", noFontsConfig(rig));
  twoPagesToFile(rig, "PLAIN.TXT");
  EXPECT_EQ(splitCrlf(rig.t.readFile("PLAIN.TXT")).size(), 2u * 66 + 2u * 22);
}

// Print set-up's printer functions and the page start's "Set Page" codes: a printer that
// lays out text itself receives none of them.
TEST(OutputToPdf, APrinterThatTakesTextOnlyGetsNoPrinterCodes) {
  for (const bool textOnly : {false, true}) {
    PrintRig rig;
    rig.t.printer.setTextOnly(textOnly);
    rig.t.writeFile("NUMBRAX2.PRN", printerWithCodes);
    rig.t.keys.press({"1", "M", "S", "P", "N", keys::enter});
    WorksheetSettings s = settings();
    printSetUp(rig.app, s, PrintOrigin::CreateFlow);
    EXPECT_TRUE(rig.t.keys.exhausted());
    const std::string bytes = rig.t.printer.bytes();
    EXPECT_EQ(bytes.find("QWQ") != std::string::npos, !textOnly) << textOnly;
    EXPECT_EQ(bytes.find("XYZ") != std::string::npos, !textOnly) << textOnly;
    EXPECT_NE(bytes.find("ANSWER SHEET"), std::string::npos) << textOnly;
  }
}

}  // namespace
