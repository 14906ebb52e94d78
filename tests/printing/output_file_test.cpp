// Output to a file: the file name and the overwrite question, a cancelled name, names
// the file system refuses, paths, Esc at ANSWERS and a disk that fills up part-way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"

using namespace numbrax2;

namespace {

std::string blank(int n) { return std::string(std::size_t(n), ' '); }

WorksheetSettings settings() { return properAddition(); }

// The editor opens with "Filename.ext" already in it, so Ctrl-Backspace clears the field before
// the name is typed. The Enter at the end counts as the first one of the run when a test looks up
// a screen with rig.when(keys::enter, 2).
void typeName(PrintRig& rig, const std::string& name) {
  rig.t.keys.press(keys::ctrlBackspace).type(name).press(keys::enter);
}

TEST(OutputToFile, FileNamePromptAndStatusForEachOrigin) {
  // Screen positions that depend on where print set-up was called from. inside is the first of the
  // 18 columns between the side borders of the DESTINATION box, and base is three less than
  // inside: 4 and 1 for origin 1, 58 and 55 for origin 2.
  struct Case {
    int origin, inside, textCol, fieldRow, fieldCol, base;
  };
  for (const Case& c : {Case{1, 4, 5, 19, 51, 1}, Case{2, 58, 59, 14, 7, 55}}) {
    PrintRig rig;
    WorksheetSettings s = settings();
    // Each line of a text file is one write. The 66 lines of page 1 and one line of page 2 go
    // through, the next write fails once, and its retry succeeds.
    rig.t.files.fail(FileOp::Write, IoError::DiskFull, 1, 66 + 1, "OUT.TXT");
    rig.t.keys.press({"2", "E", "F"});
    typeName(rig, "OUT.TXT");
    // "r" stands for any key other than Esc at the disk prompt, which retries the write. Enter
    // then accepts the answer sheets.
    rig.t.keys.press({"N", "r", keys::enter});
    printSetUp(rig.app, s, PrintOrigin(c.origin));
    EXPECT_TRUE(rig.t.keys.exhausted());

    const Screen& editing = rig.when(keys::ctrlBackspace);
    EXPECT_EQ(textOf(editing, 20, c.textCol, 15), "Input file name");
    EXPECT_EQ(colorsOf(editing, 20, c.textCol, 1), "03");
    EXPECT_EQ(textOf(editing, 19, c.inside, 18), blank(18));
    EXPECT_EQ(textOf(editing, c.fieldRow, c.fieldCol, 12), "Filename.ext");
    // The editor's caption is gone once the name is taken.
    EXPECT_EQ(textOf(rig.when("N"), c.fieldRow + 2, c.fieldCol, 23), blank(23));

    // A full disk on the second line of page 2, retried: the status shows the page.
    const Screen& failing = rig.when("r");
    EXPECT_NE(textOf(failing, 25, 1, 80).find(" DISK IS FULL "), std::string::npos);
    EXPECT_EQ(textOf(failing, 19, c.base + 3, 18), "  Downloading to  ");
    EXPECT_EQ(textOf(failing, 20, c.base + 3, 18), "       file       ");
    EXPECT_EQ(textOf(failing, 21, c.base + 3, 18), "     Page  2      ");
    // The status is blanked between the DESTINATION box's side borders, which stay.
    for (int r = 19; r <= 21; ++r)
      for (int col : {c.inside - 1, c.inside + 18})
        EXPECT_EQ(textOf(failing, r, col, 1), std::string(1, cp437::boxVertical))
            << r << "," << col;
    const Screen& answers = rig.when(keys::enter, 2);
    const int left = c.origin == 1 ? 3 : 57;
    EXPECT_EQ(textOf(answers, 21, left + 1, 18), blank(6) + "to file" + blank(5));

    const std::vector<std::string> lines = splitCrlf(rig.t.readFile("OUT.TXT"));
    // Two pages of 66 lines and two answer sheets of 22 make 176 lines, so the line that failed
    // was neither lost nor written twice.
    EXPECT_EQ(lines.size(), 2u * 66 + 2u * 22);
  }
}

TEST(OutputToFile, ExistingFileIsOverwrittenOnlyAfterYes) {
  PrintRig rig;
  rig.t.writeFile("OLD.TXT", "keep me\r\n");
  WorksheetSettings s = settings();
  rig.t.keys.press({"1", "F"});
  typeName(rig, "OLD.TXT");
  // Neither "x" nor Esc answers the question; it waits until "n" is pressed. Had Esc closed it,
  // the "n" would have gone into the file name, and the file checked below would not exist.
  rig.t.keys.press({"x", keys::esc, "n"});
  rig.t.keys.press(keys::enter);  // takes "Filename.ext" as it stands
  rig.t.keys.press({"N", keys::esc});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted());

  const Screen& asked = rig.when("x");
  const std::string question = " OLD.TXT already exists - Overwrite Y/N ";
  // The question is 40 characters long, which centres it on columns 21 to 60.
  EXPECT_EQ(textOf(asked, 25, 1, 80), blank(20) + question + blank(80 - 20 - int(question.size())));
  // The colour has to change exactly at the ends of the question: columns 20 and 61 keep that of
  // the row, while 21 and 60 already have that of the question.
  EXPECT_EQ(colorsOf(asked, 25, 20, 3), "71 74 74");
  EXPECT_EQ(colorsOf(asked, 25, 20 + int(question.size()), 2), "74 71");
  // "N": the name is asked again, from the start.
  EXPECT_EQ(textOf(rig.when(keys::enter, 2), 19, 51, 12), "Filename.ext");
  // Saying no must leave the old file unopened for writing, since opening it that way could
  // already have emptied it.
  EXPECT_EQ(rig.t.readFile("OLD.TXT"), "keep me\r\n");
  // The file went to the name it was asked for the second time, and only its pages.
  EXPECT_EQ(splitCrlf(rig.t.readFile("Filename.ext")).size(), 66u);
  EXPECT_EQ(int(rig.app.abortFlag), 1);
}

TEST(OutputToFile, YesReplacesTheFileAndAnEmptyFileIsNotAsked) {
  PrintRig rig;
  // The old content is a letter that the new page doesn't contain, so any of it left behind would
  // be found.
  rig.t.writeFile("OLD.TXT", std::string(5000, 'z'));
  rig.t.writeFile("EMPTY.TXT", "");
  WorksheetSettings s = settings();
  rig.t.keys.press({"1", "F"});
  typeName(rig, "OLD.TXT");
  rig.t.keys.press({"y", "N", keys::esc});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted());
  EXPECT_EQ(rig.t.readFile("OLD.TXT").find('z'), std::string::npos);
  EXPECT_EQ(splitCrlf(rig.t.readFile("OLD.TXT")).size(), 66u);

  // A second run without a "y" among its keys: if the empty file did bring up the question, "N"
  // would be taken as its answer and the rest of the keys would no longer fit.
  PrintRig empty;
  empty.t.writeFile("EMPTY.TXT", "");
  empty.t.keys.press({"1", "F"});
  typeName(empty, "EMPTY.TXT");
  empty.t.keys.press({"N", keys::esc});
  printSetUp(empty.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(empty.t.keys.exhausted());
  EXPECT_EQ(splitCrlf(empty.t.readFile("EMPTY.TXT")).size(), 66u);
}

// Esc in the file-name editor brings the DESTINATION box back with the same problems:
// the printer then gets what a run straight to the printer would have had.
TEST(OutputToFile, CancelledNameReturnsToDestinationWithTheSameProblems) {
  for (int origin : {1, 2}) {
    PrintRig cancelled;
    WorksheetSettings s = settings();
    // The "a" changes the name before Esc drops it, so this also covers an edit that was already
    // begun. "P" then answers the DESTINATION box that has come back.
    cancelled.t.keys.press({"1", "F", "a", keys::esc, "P", "N", keys::enter});
    printSetUp(cancelled.app, s, PrintOrigin(origin));
    EXPECT_TRUE(cancelled.t.keys.exhausted());
    const int left = origin == 1 ? 3 : 57;
    const Screen& again = cancelled.when("P");
    EXPECT_EQ(textOf(again, 19, left + 4, 11), "DESTINATION");
    // The "Pages" box stayed.
    EXPECT_EQ(textOf(again, 19, 36, 5), "Pages");
    EXPECT_FALSE(cancelled.t.fileExists("Filename.ext"));

    // The same run without the detour through the file name, as the measure for the printer's
    // bytes.
    PrintRig direct;
    WorksheetSettings d = settings();
    direct.t.keys.press({"1", "P", "N", keys::enter});
    printSetUp(direct.app, d, PrintOrigin(origin));
    // Without this check, two runs that printed nothing would compare as equal.
    EXPECT_FALSE(direct.t.printer.bytes().empty());
    EXPECT_EQ(cancelled.t.printer.bytes(), direct.t.printer.bytes());
  }
}

TEST(OutputToFile, EscAtAnswersLeavesOnlyThePages) {
  PrintRig rig;
  WorksheetSettings s = settings();
  // With more than one page there is a further question before DESTINATION, answered here by "A";
  // runs of one page go straight on to it.
  rig.t.keys.press({"3", "A", "F"});
  typeName(rig, "PAGES.TXT");
  rig.t.keys.press({"N", keys::esc});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(rig.t.keys.exhausted());
  const std::string bytes = rig.t.readFile("PAGES.TXT");
  // Three pages of 66 lines make 198, with nothing after them.
  EXPECT_EQ(splitCrlf(bytes).size(), 3u * 66);
  EXPECT_EQ(bytes.find("ANSWER SHEET"), std::string::npos);
  // The set-up boxes are erased at the end.
  for (int r = 18; r <= 23; ++r) {
    EXPECT_EQ(rig.t.text(r, 3, 21), blank(21)) << r;
    EXPECT_EQ(rig.t.text(r, 32, 15), blank(15)) << r;
  }
}

TEST(OutputToFile, FullDiskAbandonedKeepsTheLinesWrittenAndEndsTheRun) {
  PrintRig rig;
  WorksheetSettings s = settings();
  // The disk has room for 70 lines, which is all of page 1 and four lines of page 2, and stays
  // full from then on.
  rig.t.files.fail(FileOp::Write, IoError::DiskFull, FaultyFiles::forever, 70, "FULL.TXT");
  rig.t.keys.press({"2", "E", "F"});
  typeName(rig, "FULL.TXT");
  rig.t.keys.press({"N", "r", keys::esc});
  printSetUp(
      rig.app, s,
      PrintOrigin::CreateFlow);  // returns without the DESTINATION box: no key is left for it
  EXPECT_TRUE(rig.t.keys.exhausted());
  EXPECT_EQ(int(rig.app.abortFlag), 1);
  // A text file keeps what was written before the run was given up, here 70 whole lines.
  EXPECT_EQ(splitCrlf(rig.t.readFile("FULL.TXT")).size(), 70u);
  // Beyond the 70 good writes there are two failed ones, the first attempt and the retry after
  // "r". Esc ends the run without a third.
  EXPECT_EQ(rig.t.files.calls(FileOp::Write), 70 + 2);
}

TEST(OutputToFile, NamesTheFileSystemRefusesCanOnlyBeRetriedOrAbandoned) {
  struct Case {
    std::string name, message;
  };
  // An existing directory, a path through a directory that isn't there and a drive that wasn't set
  // up each bring their own message.
  const Case cases[] = {
      {"folder", " BAD FILE NAME "},
      {"nowhere/WS.TXT", " PATH NOT FOUND "},
      {"Q:WS.TXT", " DEVICE UNAVAILABLE "},
  };
  for (const Case& c : cases) {
    PrintRig rig;
    std::filesystem::create_directory(rig.t.path("folder"));
    WorksheetSettings s = settings();
    rig.t.keys.press({"1", "F"});
    typeName(rig, c.name);
    // The first key tries the same name again, which fails again, and Esc then gives up. The
    // message is read from the screen on which Esc is pressed, so it is the one shown after the
    // retry.
    rig.t.keys.press({"r", keys::esc});
    printSetUp(rig.app, s, PrintOrigin::CreateFlow);
    EXPECT_TRUE(rig.t.keys.exhausted()) << c.name;
    const std::string row = textOf(rig.when(keys::esc), 25, 1, 80);
    EXPECT_NE(row.find(c.message), std::string::npos) << c.name << ": " << row;
    // The directory made above is still the only entry, so a refused name leaves no file behind.
    EXPECT_EQ(rig.t.listing(), "folder") << c.name;
  }
}

TEST(OutputToFile, RelativeAndAbsolutePathsAreTheUsersChoice) {
  PrintRig rig;
  std::filesystem::create_directory(rig.t.path("class4"));
  WorksheetSettings s = settings();
  rig.t.keys.press({"1", "F"});
  typeName(rig, "class4/ws.txt");
  rig.t.keys.press({"N", keys::esc});
  printSetUp(rig.app, s, PrintOrigin::CreateFlow);
  EXPECT_EQ(splitCrlf(rig.t.readFile("class4/ws.txt")).size(), 66u);

  // An absolute name short enough for the field.
  std::string dir = "/tmp/nbxXXXXXX";
  // mkdtemp writes the final name over the six X's, so dir has to be a string that can be changed.
  // The test stops here if no directory could be made. With "/w.txt" added the name is 20
  // characters long.
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const std::string name = dir + "/w.txt";
  PrintRig absolute;
  absolute.t.keys.press({"1", "F"});
  typeName(absolute, name);
  absolute.t.keys.press({"N", keys::esc});
  printSetUp(absolute.app, s, PrintOrigin::CreateFlow);
  // This file lies outside the rig's own folder, so it is read straight from the disk, in binary
  // mode to keep the CR LF pairs that splitCrlf looks for.
  std::ifstream in(name, std::ios::binary);
  std::ostringstream written;
  written << in.rdbuf();
  EXPECT_EQ(splitCrlf(written.str()).size(), 66u);
  // The rig knows nothing of this directory, so the test removes it itself. The checks above are
  // EXPECTs, which let the test run on to this line even when they fail.
  std::filesystem::remove_all(dir);
}

}  // namespace
