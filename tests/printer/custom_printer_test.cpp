#include "printer/custom_printer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// Pads with blanks and adds no line end: "Epson" gets 65 blanks. The text may hold at most 70
// characters, since a longer one would make the unsigned subtraction wrap round to a huge count.
std::string record(const std::string& text) { return text + std::string(70 - text.size(), ' '); }

std::string records(std::initializer_list<std::string> texts) {
  std::string file;
  for (const std::string& text : texts) file += record(text);
  return file;
}

// The editor run on a key script, with what it showed each time it took a key: the
// position line (" slot  of  count ") and the line editor's field, trailing blanks removed.
struct CustomEditor {
  void run() {
    editCustomPrinter(t.app);
    for (const KeyShot& shot : t.keys.shots()) note(shot.screen);
  }
  App& app() { return t.app; }

  TestPlatform t;
  std::vector<std::string> positions;  // each change of the position line
  std::vector<std::string> fields;     // each change of the field
  std::string question;                // the Y/N question, when one was asked
  bool cursorAtQuestion = false;

 private:
  // For a text of blanks alone find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // result is empty.
  static std::string rightTrimmed(std::string text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  void note(const Screen& shown) {
    std::string position = rightTrimmed(screenText(shown, 21, 35, 13));
    std::string field = rightTrimmed(screenText(shown, 19, 6, 70));
    // The question shares row 21 with the position line, so text without " of " is passed over.
    // Comparing with the last entry alone drops repeats from keys that did not move, yet records a
    // return to an earlier slot again.
    if (position.find(" of ") != std::string::npos &&
        (positions.empty() || positions.back() != position))
      positions.push_back(position);
    // An emptied field is a change too and goes in as an empty string.
    if (fields.empty() || fields.back() != field) fields.push_back(field);
    // Text and cursor come from the same screen, so cursorAtQuestion tells whether the cursor was
    // on while the question waited.
    if (std::string asked = screenText(shown, 21, 25, 30); asked.find("Y/N") != std::string::npos) {
      question = asked;
      cursorAtQuestion = shown.cursorVisible();
    }
  }
};

using Texts = std::vector<std::string>;

TEST(CustomPrinter, ScreenShowsItsBoxAndKeys) {
  CustomEditor e;
  e.t.keys.press(keys::esc);
  e.run();
  TestPlatform& t = e.t;
  EXPECT_EQ(t.text(6, 26, 28), " Edit/Create Custom Printer ");
  EXPECT_EQ(t.colorsAt(6, 26, 1), "13");
  EXPECT_EQ(t.text(7, 27, 25), "\x18\x19    - scroll thru codes");
  EXPECT_EQ(t.text(8, 27, 23), "F1    - erase all codes");
  EXPECT_EQ(t.text(9, 27, 20), "Enter - save changes");
  EXPECT_EQ(t.text(10, 27, 12), "Esc   - exit");
  EXPECT_EQ(t.colorsAt(10, 27, 1), "03");
  EXPECT_EQ(t.text(21, 25, 45), std::string(45, ' '));  // cleared on leaving
  EXPECT_EQ(e.positions, Texts{" 1  of  1"});
  EXPECT_EQ(e.fields, Texts{"Printer name"});
}

// One slot becomes two on saving: the stored name, plus the slot for a new function that Down then
// reaches. Ctrl-Backspace has to come first, because typing adds to the text already in the field.
TEST(CustomPrinter, WithoutFileNameSavedGivesOneOfTwoAndTheNewFunctionSlot) {
  CustomEditor e;
  e.t.keys.press(keys::ctrlBackspace).type("My printer").press(keys::enter);
  e.t.keys.press(keys::down).press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), record("My printer"));
  EXPECT_EQ(e.positions, (Texts{" 1  of  1", " 1  of  2", " 2  of  2"}));
  EXPECT_EQ(e.fields.front(), "Printer name");
  EXPECT_EQ(e.fields.back(), "Add new function and codes");
}

// With a single slot, Up from slot 1 comes back to slot 1, and F1 leaves the file alone.
TEST(CustomPrinter, EraseAllOnAnEmptyDefinitionDoesNothing) {
  CustomEditor e;
  e.t.keys.press({keys::f1, keys::up, keys::esc});
  e.run();
  EXPECT_EQ(e.positions, Texts{" 1  of  1"});
  EXPECT_EQ(e.fields, Texts{"Printer name"});  // slot 1 of 1 never becomes a new slot
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), "");
  EXPECT_EQ(e.t.files.calls(FileOp::Write), 0);
  EXPECT_EQ(e.t.files.calls(FileOp::Remove), 0);
}

// Enter on slot 2 saves the function and goes back to slot 1, with the count now 3: name, "Set
// Page" and a fresh new-function slot. Up from slot 1 wraps round to that last slot, hence " 3  of
// 3".
TEST(CustomPrinter, NewFunctionIsSavedAfterTheStoredRecords) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson"}));
  e.t.keys.press(keys::down);
  e.t.keys.press(keys::ctrlBackspace).type("Set Page,27,67,66").press(keys::enter);
  e.t.keys.press(keys::up).press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Set Page,27,67,66"}));
  EXPECT_EQ(e.positions, (Texts{" 1  of  2", " 2  of  2", " 1  of  3", " 3  of  3"}));
  EXPECT_EQ(e.fields.back(), "Add new function and codes");
}

// The cut applies to the name in slot 1: A to O stay and P to T are lost. A function line may be
// longer, as "Set Page,27,67,66" with its 17 characters is kept whole elsewhere.
TEST(CustomPrinter, NameOfTwentyCharactersIsStoredCutTo15) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Old", "Bold,27,69"}));
  e.t.keys.press(keys::ctrlBackspace).type("ABCDEFGHIJKLMNOPQRST").press(keys::enter);
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"ABCDEFGHIJKLMNO", "Bold,27,69"}));
  EXPECT_EQ(e.fields.back(), "ABCDEFGHIJKLMNO");
}

// Leaving by Up throws "XYZ" away, so coming back shows the stored line. Enter on that unchanged
// line writes nothing and stays on slot 2, whereas a saved change would go back to slot 1.
TEST(CustomPrinter, DownDiscardsTheEditOfALine) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "Bold,27,69"}));
  e.t.keys.press(keys::down).type("XYZ").press(keys::up);  // edit slot 2, leave by Up
  e.t.keys.press(keys::down).press(keys::enter);           // back: Enter on the old line
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Bold,27,69"}));
  EXPECT_EQ(e.t.files.calls(FileOp::Write), 0);
  EXPECT_EQ(e.fields, (Texts{"Epson", "Bold,27,69", "Bold,27,69X", "Bold,27,69XY", "Bold,27,69XYZ",
                             "Epson", "Bold,27,69"}));
  EXPECT_EQ(e.positions, (Texts{" 1  of  3", " 2  of  3", " 1  of  3", " 2  of  3"}));
}

// Enter hands the line back without its leading blanks: that is a change, and it is saved.
TEST(CustomPrinter, EnterOnALineWithLeadingBlanksSavesItTrimmed) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "  Bold,27,69"}));
  e.t.keys.press({keys::down, keys::enter, keys::esc});
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Bold,27,69"}));
  // The return to slot 1 is the mark of a save; an unchanged line would have stayed at slot 2.
  EXPECT_EQ(e.positions, (Texts{" 1  of  3", " 2  of  3", " 1  of  3"}));
}

// An empty line is no way to delete a function: Enter brings the old text back and no write is
// made.
TEST(CustomPrinter, BlankedLineWithEnterKeepsTheLineAndStays) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "Bold,27,69"}));
  e.t.keys.press(keys::down).press(keys::ctrlBackspace).press(keys::enter);
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Bold,27,69"}));
  EXPECT_EQ(e.t.files.calls(FileOp::Write), 0);
  EXPECT_EQ(e.positions, (Texts{" 1  of  3", " 2  of  3"}));
  EXPECT_EQ(e.fields.back(), "Bold,27,69");
}

// Up wraps from slot 1 to the new slot 4, and a second Up reaches slot 3. Passing through slot 4
// must not add its prompt text as a fourth record. The blank typed before "Set Page" is dropped,
// and the one after it is lost in the padding.
TEST(CustomPrinter, EditedLineIsSavedInItsPlaceAndThePassedNewSlotIsNot) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "Bold,27,69", "Set Page,27,67,66"}));
  e.t.keys.press({keys::up, keys::up});  // the new slot 4, then slot 3
  e.t.keys.press(keys::ctrlBackspace).type(" Set Page,27,67,72 ").press(keys::enter);
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Bold,27,69", "Set Page,27,67,72"}));
  EXPECT_EQ(e.positions, (Texts{" 1  of  4", " 4  of  4", " 3  of  4", " 1  of  4"}));
}

struct SlotCountCase {
  // Function records stored after the name record.
  int functions;
  Texts positions;  // on entry, then after Up from slot 1
  std::string lastField;
};

class SlotCounts : public ::testing::TestWithParam<SlotCountCase> {};

// Up from slot 1 lands on the last slot, so the last field tells whether that slot is the
// new-function one or a stored function.
TEST_P(SlotCounts, PositionReadsSlotOfCount) {
  CustomEditor e;
  std::string file = record("Printer");
  for (int n = 1; n <= GetParam().functions; ++n) file += record("F" + std::to_string(n) + ",1");
  e.t.writeFile("NUMBRAX2.PRC", file);
  e.t.keys.press({keys::up, keys::esc});
  e.run();
  EXPECT_EQ(e.positions, GetParam().positions);
  EXPECT_EQ(e.fields.back(), GetParam().lastField);
}

// The count is the name, the functions and one new slot, with a ceiling of 11. No functions give 1
// + 0 + 1 = 2, and nine give 1 + 9 + 1 = 11. Ten already fill the 11 slots, so the new slot goes.
// With twelve the last two cannot be reached, and slot 11 still shows F10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotCounts,
    ::testing::Values(SlotCountCase{0, {" 1  of  2", " 2  of  2"}, "Add new function and codes"},
                      SlotCountCase{9, {" 1  of  11", " 11  of  11"}, "Add new function and codes"},
                      SlotCountCase{
                          10, {" 1  of  11", " 11  of  11"}, "F10,1"},  // no new-function slot
                      SlotCountCase{12, {" 1  of  11", " 11  of  11"}, "F10,1"}));

// The file holds 12 records, one more than the editor shows. Renaming the printer may change the
// first 70 bytes alone; cutting the file to the 11 slots would lose F11.
TEST(CustomPrinter, RecordsPastTheEleventhStayInTheFile) {
  CustomEditor e;
  std::string file = record("Printer");
  for (int n = 1; n <= 11; ++n) file += record("F" + std::to_string(n) + ",1");
  e.t.writeFile("NUMBRAX2.PRC", file);
  e.t.keys.press(keys::ctrlBackspace).type("Renamed").press(keys::enter).press(keys::esc);
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), record("Renamed") + file.substr(70));
}

// After the removal the editor starts afresh at slot 1 of 1, although F1 was pressed on slot 2. A
// small "y" is answer enough.
TEST(CustomPrinter, EraseAllWithYDeletesTheFile) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "Bold,27,69"}));
  e.t.keys.press({keys::down, keys::f1, "y", keys::esc});
  e.run();
  EXPECT_EQ(e.t.files.calls(FileOp::Remove), 1);
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), "");  // created empty again by the reload
  EXPECT_EQ(e.positions, (Texts{" 1  of  3", " 2  of  3", " 1  of  1"}));
  EXPECT_EQ(e.fields.back(), "Printer name");
}

// The last field proves that "x" and Enter were both ignored. Had "x" closed the question, the "n"
// would have been typed into the line and left "Bold,27,69n".
TEST(CustomPrinter, EraseAllWaitsForYOrNAndNKeepsTheCodes) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson", "Bold,27,69"}));
  e.t.keys.press({keys::down, keys::f1, "x", keys::enter, "n", keys::esc});
  e.run();
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Epson", "Bold,27,69"}));
  EXPECT_EQ(e.t.files.calls(FileOp::Remove), 0);
  EXPECT_EQ(e.fields.back(), "Bold,27,69");  // back on the same entry
}

// The question is read while it waits for the "N", because run() notes the screen at each key
// taken. The expected text includes its closing blank.
TEST(CustomPrinter, EraseAllAsksOnRow21) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Epson"}));
  e.t.keys.press({keys::f1, "N", keys::esc});
  e.run();
  EXPECT_EQ(e.question, "All codes will be deleted Y/N ");
  EXPECT_TRUE(e.cursorAtQuestion);
}

// What the old file holds past the records a save writes stays in its place: the bytes are
// those that writing the records over the old file would leave.
TEST(CustomPrinter, ASaveKeepsWhatLiesPastTheRecordsItWrites) {
  const std::string tail(30, 'T');  // an incomplete last record
  const std::string file = records({"Epson", "Bold,27,69", "Set Page,27,67"}) + tail;
  struct Case {
    const char* what;
    std::vector<std::string> moves;  // to the entry that is edited
    std::string expected;
  };
  const Case cases[] = {
      {"a stored line", {keys::down}, records({"Epson", "New,1", "Set Page,27,67"}) + tail},
      {"the new function", {keys::up}, records({"Epson", "Bold,27,69", "Set Page,27,67", "New,1"})},
  };
  for (const Case& c : cases) {
    CustomEditor e;
    e.t.writeFile("NUMBRAX2.PRC", file);
    for (const std::string& key : c.moves) e.t.keys.press(key);
    e.t.keys.press(keys::ctrlBackspace).type("New,1").press({keys::enter, keys::esc});
    e.run();
    EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), c.expected) << c.what;
    EXPECT_EQ(e.t.listing(), "NUMBRAX2.PRC") << c.what;
  }
}

// A save replaces the file as a whole: a failed write given up leaves the old file as it
// was, and the editor shows it again.
TEST(CustomPrinter, AnAbandonedWriteLeavesTheOldFileWholeAndShowsItAgain) {
  CustomEditor e;
  e.t.writeFile("NUMBRAX2.PRC", records({"Old", "F,1"}));
  e.t.files.fail(FileOp::Write, IoError::DiskFull);
  e.t.keys.press(keys::ctrlBackspace).type("New").press(keys::enter);
  e.t.keys.press(keys::esc);  // abandons the write at " DISK IS FULL "
  e.t.keys.press(keys::esc);  // leaves the editor
  e.run();
  EXPECT_TRUE(e.t.keys.exhausted());
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), records({"Old", "F,1"}));
  EXPECT_EQ(e.t.listing(), "NUMBRAX2.PRC") << "no temporary file is left";
  EXPECT_EQ(e.fields.back(), "Old");
}

// The program is told to end while a save is under way (here at a full disk's prompt after
// the first write): the file holds one whole version, never the new printer name with
// the old lines. Every save cuts the name to 15 characters, so it writes record 1 anew.
TEST(CustomPrinter, ASaveEndedPartWayLeavesOneWholeVersion) {
  CustomEditor e;
  const std::string before = records({"Printer with a long name", "F,1", "G,2"});
  const std::string after = records({"Printer with a ", "F,1", "G,3"});
  e.t.writeFile("NUMBRAX2.PRC", before);
  e.t.files.fail(FileOp::Write, IoError::DiskFull, FaultyFiles::forever, 1);
  e.t.keys.press({keys::down, keys::down, keys::ctrlBackspace}).type("G,3").press(keys::enter);
  e.t.keys.check([] { throw ProgramTerminated{SIGTERM}; });
  EXPECT_THROW(e.run(), ProgramTerminated);
  e.t.files.closeAll();  // as the program does on its way out
  const std::string left = e.t.readFile("NUMBRAX2.PRC");
  EXPECT_TRUE(left == before || left == after) << left;
  EXPECT_EQ(e.t.listing(), "NUMBRAX2.PRC");
}

// A definition on a disk shared read-only is shown without a prompt (a missing file is
// no error either); only saving a change meets the protection.
TEST(CustomPrinter, AReadOnlyDiskShowsTheCodesAndRefusesOnlyASave) {
  CustomEditor e;
  const std::string file = records({"Mine", "Set Page,27,67"});
  e.t.writeFile("NUMBRAX2.PRC", file);
  e.t.files.writeProtect();
  e.t.keys.press(keys::down).press(keys::ctrlBackspace).type("Bold,27,69").press(keys::enter);
  // The check sits in the script between Enter and Esc, so it reads row 25 while the refused save
  // still shows its prompt.
  e.t.keys.check([&] { EXPECT_EQ(e.t.text(25, 19, 16), " DISK PROTECTED "); });
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_TRUE(e.t.keys.exhausted());
  EXPECT_EQ(e.positions, (Texts{" 1  of  3", " 2  of  3"}));
  // front() on an empty vector is undefined, so the test has to stop here if nothing was recorded.
  ASSERT_FALSE(e.fields.empty());
  EXPECT_EQ(e.fields.front(), "Mine");
  EXPECT_EQ(e.t.readFile("NUMBRAX2.PRC"), file);
}

// Neither a prompt nor a new file may come from the missing definition: the one Esc is there to
// leave the editor, and the empty listing shows that nothing was created.
TEST(CustomPrinter, AReadOnlyDiskWithoutAFileShowsPrinterName) {
  CustomEditor e;
  e.t.files.writeProtect();
  e.t.keys.press(keys::esc);
  e.run();
  EXPECT_EQ(e.positions, Texts{" 1  of  1"});
  EXPECT_EQ(e.fields, Texts{"Printer name"});
  EXPECT_EQ(e.t.listing(), "");
}

// Giving up at the open ends the editor at once with abortFlag 1, and the message is still on row
// 25 after the return.
TEST(CustomPrinter, AbandonedOpenLeavesTheEditor) {
  CustomEditor e;
  e.t.files.fail(FileOp::Open, IoError::DiskNotReady);
  e.t.keys.press(keys::esc);  // at " DISK NOT READY "; no key is read after it
  e.run();
  EXPECT_EQ(e.t.text(25, 19, 16), " DISK NOT READY ");
  EXPECT_EQ(int(e.app().abortFlag), 1);
  EXPECT_TRUE(e.t.keys.exhausted());
}

}  // namespace
