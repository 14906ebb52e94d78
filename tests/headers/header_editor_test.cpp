// The header editor driven through its keys, with NUMBRAX2.HDR compared byte for byte.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/format_record.h"
#include "headers/headers.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

const std::string hdrFile = "NUMBRAX2.HDR";
const std::string crlf = "\r\n";

// A header file is nothing but records of 70 characters padded with blanks, with no separators, so
// record k starts at byte (k - 1) * 70.
std::string records(std::initializer_list<std::string> texts) {
  std::string bytes;
  for (const std::string& t : texts) bytes += padded(t, 70);
  return bytes;
}

std::string numbered(int count) {
  std::string bytes;
  for (int k = 1; k <= count; ++k) bytes += padded("Header " + std::to_string(k), 70);
  return bytes;
}

// What the editor showed each time it read a key.
struct View {
  std::string position;  // row 22 from column 25
  std::string active;    // row 17, column 34
  std::string field;     // row 18, columns 6 to 75
};

// Each test queues its whole script first, lets the editor run to its end and then looks back at
// the screens captured at each key read. The routine for the sample is connected here because the
// editor reaches it through the app's table of routines.
class HeaderEditor : public ::testing::Test {
 protected:
  HeaderEditor() { app.routines.printSampleHeader = printSampleHeader; }

  // Each entry is a key, or a text typed one character at a time.
  void run(std::initializer_list<std::string> script) {
    // A one-character step or an extended key is pressed as it is; anything longer is typed
    // character by character, and each character counts as a key read when a test indexes the
    // screens.
    for (const std::string& step : script) {
      if (step.size() == 1 || keys::isExtended(step))
        t.keys.press(step);
      else
        t.keys.type(step);
    }
    editHeaders(app);
    // Leftover keys mean that the editor returned earlier than the script expected.
    EXPECT_TRUE(t.keys.exhausted()) << t.keys.left() << " keys left over";
  }
  // The position as the editor shows it, e.g. " 1  of  4 ", when it read key `n` (0-based).
  std::string position(std::size_t n) const { return trimmed(view(n).position); }
  View view(std::size_t n) const {
    // A screen that was never captured gives empty texts, so the comparison fails instead of
    // reading past the end.
    if (n >= t.keys.shots().size()) return {};
    // The captured screen is the one shown before key n took effect: index 0 is the first display,
    // and the result of key n appears at index n + 1.
    const Screen& shown = t.keys.screenAt(n);
    return {screenText(shown, 22, 25, 45), screenText(shown, 17, 34, 13),
            screenText(shown, 18, 6, 70)};
  }
  std::string field(std::size_t n) const { return view(n).field; }

  TestPlatform t;
  // Must stay below t: members are initialized in the order of declaration, and this one refers
  // into t.
  App& app = t.app;
};

// Clears the field, then types the text. Ctrl-Backspace is a single character, so run() types it
// along with the rest, and the whole takes one key read more than the text has letters.
std::string replaceWith(const std::string& text) { return keys::ctrlBackspace + text; }

TEST_F(HeaderEditor, DrawsItsScreen) {
  run({keys::esc});
  EXPECT_EQ(t.text(4, 30, 20), " Edit/Create Header ");
  EXPECT_EQ(t.colorsAt(4, 30, 1), "13");
  const std::string arrows{cp437::arrowUp, cp437::arrowDown};
  EXPECT_EQ(t.text(5, 25, 27), arrows + "    - scroll thru headers");
  EXPECT_EQ(t.text(8, 25, 30), "F3    - print displayed header");
  EXPECT_EQ(t.text(12, 25, 13), "Esc   - exit ");
  EXPECT_EQ(t.colorsAt(12, 25, 1), "03");
  // The field starts at column 6, so character n of a header stands in column n + 5. The ticks
  // mark characters 1, 5, 10 and so on to 70, and the last digit of each number stands right below
  // its tick.
  EXPECT_EQ(t.text(19, 6, 70),
            "|   |    |    |    |    |    |    |    |    |    |    |    |    |    |");
  EXPECT_EQ(t.text(20, 6, 70),
            "1   5   10   15   20   25   30   35   40   45   50   55   60   65   70");
  EXPECT_EQ(t.colorsAt(20, 6, 1), "47");
  // Leaving blanks the message line and hides the cursor.
  EXPECT_EQ(t.text(22, 25, 45), std::string(45, ' '));
  EXPECT_FALSE(t.screen.cursorVisible());
}

TEST_F(HeaderEditor, WithoutAFileShowsABlankHeaderAsOneOfOne) {
  run({keys::esc});
  EXPECT_EQ(position(0), "1  of  1");
  EXPECT_EQ(view(0).active, "ACTIVE HEADER");
  EXPECT_EQ(field(0), padded(" Blank header", 70));
  EXPECT_EQ(t.readFile(hdrFile), "");  // opened as a file of records: created empty
}

TEST_F(HeaderEditor, ANewHeaderIsTypedInTheSlotAfterTheLast) {
  t.writeFile(hdrFile, records({"One", "Two", "Three"}));
  // Three headers plus the empty slot make four positions, so three times down reaches the new
  // one.
  run({keys::down, keys::down, keys::down, replaceWith("Four"), keys::enter, keys::esc});
  EXPECT_EQ(position(0), "1  of  4");
  EXPECT_EQ(field(1), padded("Two", 70));
  EXPECT_EQ(view(1).active, std::string(13, ' '));
  EXPECT_EQ(position(3), "4  of  4");
  EXPECT_EQ(field(3), padded(" Blank header", 70));
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Two", "Three", "Four"}));
  // After the save the headers are loaded again: back at header 1, one more slot.
  EXPECT_EQ(position(t.keys.shots().size() - 1), "1  of  5");
  EXPECT_EQ(field(t.keys.shots().size() - 1), padded("One", 70));
}

TEST_F(HeaderEditor, OnlyEnterStoresAnEdit) {
  const std::string before = records({"One", "Two", "Three"});
  t.writeFile(hdrFile, before);
  run({keys::down, replaceWith("Changed"), keys::up, keys::down, keys::esc});
  // Down is read at 0, Ctrl-Backspace at 1, the seven letters at 2 to 8, up at 9 and down at 10,
  // so index 11 shows the second header after coming back to it.
  EXPECT_EQ(field(11), padded("Two", 70));  // the edit was discarded
  EXPECT_EQ(t.readFile(hdrFile), before);
  // The count shows that no rewrite was even begun; equal file contents alone could also come from
  // writing the same bytes again.
  EXPECT_EQ(t.files.calls(FileOp::OpenReplacement), 0);
}

TEST_F(HeaderEditor, EnterOnAChangedHeaderRewritesItInPlace) {
  t.writeFile(hdrFile, records({"One", "Two", "Three"}));
  run({keys::down, replaceWith("Changed"), keys::enter, keys::esc});
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Changed", "Three"}));  // no record added
  EXPECT_EQ(position(t.keys.shots().size() - 1), "1  of  4");
  EXPECT_EQ(t.listing(), hdrFile);  // no scratch file left behind
}

TEST_F(HeaderEditor, EnterOnABlankedHeaderStoresTheBlankHeader) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  run({keys::down, keys::ctrlBackspace, keys::enter, keys::esc});
  // An emptied header is stored as the text of the blank header, not as 70 blanks, and the record
  // keeps its place.
  EXPECT_EQ(t.readFile(hdrFile), records({"One", " Blank header"}));
}

TEST_F(HeaderEditor, EnterOnAnUnchangedHeaderSavesNothingAndGoesBackToHeaderOne) {
  t.writeFile(hdrFile, records({"One", "Two", "Three"}));
  // Enter on an unchanged header still returns to header 1 but skips the rewrite.
  run({keys::down, keys::down, keys::enter, keys::esc});
  EXPECT_EQ(position(2), "3  of  4");
  EXPECT_EQ(position(3), "1  of  4");
  EXPECT_EQ(field(3), padded("One", 70));
  EXPECT_EQ(t.files.calls(FileOp::OpenReplacement), 0);
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Two", "Three"}));
}

TEST_F(HeaderEditor, F5MakesTheDisplayedHeaderActiveAndSavesAtOnce) {
  t.writeFile(hdrFile, records({"One", "Two", "Three"}));
  run({keys::down, keys::down, keys::f5, keys::esc});
  // The two records change places and the others stay where they are. Moving the third to the
  // front would have given Three, One, Two.
  EXPECT_EQ(t.readFile(hdrFile), records({"Three", "Two", "One"}));
  EXPECT_EQ(position(3), "1  of  4");
  EXPECT_EQ(view(3).active, "ACTIVE HEADER");
  EXPECT_EQ(field(3), padded("Three", 70));
}

TEST_F(HeaderEditor, F5OnTheActiveHeaderDoesNothing) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  run({keys::f5, keys::esc});
  EXPECT_EQ(position(1), "1  of  3");
  // Header 1 is already the active one, so there is nothing to exchange and the file is not
  // rewritten.
  EXPECT_EQ(t.files.calls(FileOp::OpenReplacement), 0);
}

TEST_F(HeaderEditor, UpAndDownWrapAroundBothEnds) {
  t.writeFile(hdrFile, records({"One", "Two", "Three"}));
  // PgDn and PgUp act like down and up. The positions run 1, 4, 1, 4, 3, and the slot for a new
  // header takes part in the wrap.
  run({keys::up, keys::pgDn, keys::pgUp, keys::up, keys::esc});
  EXPECT_EQ(position(1), "4  of  4");
  EXPECT_EQ(field(1), padded(" Blank header", 70));
  EXPECT_EQ(position(2), "1  of  4");
  EXPECT_EQ(position(3), "4  of  4");
  EXPECT_EQ(position(4), "3  of  4");
  EXPECT_EQ(field(4), padded("Three", 70));
}

TEST_F(HeaderEditor, TwentyHeadersHaveNoNewHeaderSlot) {
  t.writeFile(hdrFile, numbered(20));
  // Twenty headers are the limit, so the count shows no extra slot and going up from header 1
  // lands on a stored header.
  run({keys::up, keys::down, keys::up, replaceWith("Last"), keys::enter, keys::esc});
  EXPECT_EQ(position(0), "1  of  20");
  EXPECT_EQ(position(1), "20  of  20");
  EXPECT_EQ(field(1), padded("Header 20", 70));
  EXPECT_EQ(position(2), "1  of  20");
  std::string expected = numbered(20);
  // Header 20 starts at byte 19 * 70 = 1330.
  expected.replace(19 * 70, 70, padded("Last", 70));
  EXPECT_EQ(t.readFile(hdrFile), expected);
}

// Records past the 20th are never shown, but a save keeps them as they were; so is a
// last record cut short.
TEST_F(HeaderEditor, RecordsTheEditorDoesNotShowSurviveASave) {
  const std::string extra = padded("Header 21", 70) + padded("Header 22", 70) + "cut short";
  t.writeFile(hdrFile, numbered(20) + extra);
  run({keys::down, keys::down, keys::f5, keys::esc});
  EXPECT_EQ(position(0), "1  of  20");
  std::string expected = numbered(20);
  // F5 on the third header swaps bytes 0 to 69 with bytes 140 to 209.
  expected.replace(0, 70, padded("Header 3", 70)).replace(140, 70, padded("Header 1", 70));
  EXPECT_EQ(t.readFile(hdrFile), expected + extra);
}

TEST_F(HeaderEditor, ARecordCutShortIsNotAHeaderButIsKept) {
  t.writeFile(hdrFile, records({"One", "Two"}) + "Thr");
  run({keys::down, replaceWith("Second"), keys::enter, keys::esc});
  // Two whole records and the slot for a new one make three; the three stray bytes are not
  // counted.
  EXPECT_EQ(position(0), "1  of  3");
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Second"}) + "Thr");
}

TEST_F(HeaderEditor, ANewHeaderTakesThePlaceOfARecordCutShort) {
  t.writeFile(hdrFile, records({"One"}) + "Tw");
  run({keys::down, replaceWith("Two"), keys::enter, keys::esc});
  // The new record is written at byte 70, right where the stray bytes began, and the file ends up
  // at exactly 140 bytes.
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Two"}));
}

TEST_F(HeaderEditor, BytesThatAreNotPrintableShowAsBlanks) {
  // The explicit length of 7 is needed because the text contains a zero byte, and the literal is
  // split because the C would be read as part of the hex escape.
  std::string damaged = padded(std::string("A\0B\x0c" "C\r\n", 7), 70);
  t.writeFile(hdrFile, damaged);
  run({keys::esc});
  EXPECT_EQ(field(0), padded("A B C", 70));
}

TEST_F(HeaderEditor, EraseAllAsksAndDeletesTheFileOnY) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  run({keys::f4, "y", keys::esc});
  EXPECT_EQ(trimmed(view(1).position), "All headers will be deleted Y/N");
  EXPECT_EQ(view(1).active, std::string(13, ' '));
  // The call count is what proves the deletion, since the load that follows creates an empty file
  // again.
  EXPECT_EQ(t.files.calls(FileOp::Remove), 1);
  EXPECT_EQ(position(2), "1  of  1");
  EXPECT_EQ(field(2), padded(" Blank header", 70));
  EXPECT_EQ(t.readFile(hdrFile), "");
}

TEST_F(HeaderEditor, EraseAllOnNKeepsEverythingAndGoesBackToHeaderOne) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  // The x neither confirms nor refuses, so the question stays up until the n.
  run({keys::down, keys::f4, "x", "n", keys::esc});
  EXPECT_EQ(position(4), "1  of  3");
  EXPECT_EQ(field(4), padded("One", 70));
  // The question cleared rows 17 to 22; the ruler comes back with the next load only.
  EXPECT_EQ(t.text(19, 4, 72), std::string(72, ' '));
  EXPECT_EQ(t.text(20, 4, 72), std::string(72, ' '));
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Two"}));
  EXPECT_EQ(t.files.calls(FileOp::Remove), 0);
}

TEST_F(HeaderEditor, EraseAllWithNothingStoredDoesNotAsk) {
  // With no stored header F4 goes straight back to reading keys, so the Esc leaves the editor
  // rather than answering a question.
  run({keys::f4, keys::esc});
  EXPECT_EQ(position(1), "1  of  1");
  EXPECT_EQ(t.files.calls(FileOp::Remove), 0);
}

// F1 puts the placeholder at the left end: the sample prints the date right before the
// text, the worksheet page the date, a blank and the text.
TEST_F(HeaderEditor, DateAtTheLeftEndInTheSampleAndOnThePage) {
  // F1 leaves the cursor behind the placeholder, so the typed text follows it directly. F3 comes
  // before Enter, so the sample prints text that is not stored yet.
  run({keys::f1, "Quiz", keys::f3, keys::enter, keys::esc});
  EXPECT_EQ(t.printer.bytes(), crlf + crlf + "      " + padded("12-21-2026Quiz", 70) + crlf +
                                   "      ###-1" + crlf + crlf);
  EXPECT_EQ(t.readFile(hdrFile), records({"@DATE----|Quiz"}));
  EXPECT_EQ(loadActiveHeader(app), padded("12-21-2026 Quiz", 70));
}

TEST_F(HeaderEditor, DateAtTheRightEndInTheSampleAndOnThePage) {
  t.writeFile(hdrFile, records({"One"}));
  run({keys::f2, "Name", keys::f3, keys::enter, keys::esc});
  // The placeholder and the date are both 10 characters long, so the date fills characters 61 to
  // 70 without moving the text.
  const std::string stored = padded("Name", 60) + "@DATE----|";
  const std::string dated = padded("Name", 60) + "12-21-2026";
  EXPECT_EQ(t.printer.bytes(), crlf + crlf + "      " + dated + crlf + "      ###-1" + crlf + crlf);
  EXPECT_EQ(t.readFile(hdrFile), stored);
  EXPECT_EQ(loadActiveHeader(app), dated);
}

TEST_F(HeaderEditor, TheSampleOfABlankHeaderIsAnEmptyHeader) {
  run({keys::f3, keys::esc});
  // The words shown for a blank header are not printed; only the indent of six blanks remains of
  // that line.
  EXPECT_EQ(t.printer.bytes(), crlf + crlf + "      " + crlf + "      ###-1" + crlf + crlf);
}

TEST_F(HeaderEditor, AnAbandonedSaveLeavesTheEditorAndTheFileAsItWas) {
  const std::string before = records({"One", "Two"});
  t.writeFile(hdrFile, before);
  t.files.fail(FileOp::Write, IoError::DiskFull);
  // The Esc answers the fault prompt, and giving up the save also ends the editor, so no further
  // key is needed.
  run({keys::down, replaceWith("X"), keys::enter, keys::esc});
  EXPECT_EQ(t.readFile(hdrFile), before);
  EXPECT_EQ(t.listing(), hdrFile);
  EXPECT_EQ(int(app.abortFlag), 1);
}

TEST_F(HeaderEditor, ASaveRetriedAfterTheFaultGoesThrough) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  t.files.fail(FileOp::Write, IoError::DiskFull);
  // The r repeats the write, which succeeds as the fault occurs once. The editor then goes on, so
  // a separate Esc is needed to leave.
  run({keys::down, replaceWith("X"), keys::enter, "r", keys::esc});
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "X"}));
  EXPECT_EQ(position(5), "1  of  3");
}

// Headers on a disk shared read-only are shown and paged through without a prompt (a
// missing file is no error either); only saving a change meets the protection.
TEST_F(HeaderEditor, AReadOnlyDiskShowsItsHeadersAndRefusesOnlyASave) {
  t.writeFile(hdrFile, records({"One", "Two"}));
  t.files.writeProtect();
  t.keys.press(keys::down);
  t.keys.press(keys::ctrlBackspace).type("Changed").press(keys::enter);
  t.keys.check([&] { EXPECT_EQ(t.text(25, 19, 16), " DISK PROTECTED "); });
  t.keys.press(keys::esc);
  // The keys are queued above by hand because the check has to sit between two of them, which
  // run() cannot do; the empty script just starts the editor.
  run({});
  EXPECT_EQ(position(0), "1  of  3");
  EXPECT_EQ(field(0), padded("One", 70));
  EXPECT_EQ(field(1), padded("Two", 70));
  EXPECT_EQ(t.readFile(hdrFile), records({"One", "Two"}));
  EXPECT_EQ(t.listing(), hdrFile);
}

TEST_F(HeaderEditor, AReadOnlyDiskWithoutAFileShowsABlankHeader) {
  t.files.writeProtect();
  run({keys::esc});
  EXPECT_EQ(position(0), "1  of  1");
  EXPECT_EQ(field(0), padded(" Blank header", 70));
  // Without protection a load creates the missing file; here nothing may be created, and the
  // editor still opens.
  EXPECT_EQ(t.listing(), "");
}

TEST_F(HeaderEditor, AnAbandonedLoadLeavesAtOnce) {
  t.files.fail(FileOp::Open, IoError::DiskNotReady);
  // The single Esc answers the disk prompt, and the editor returns without ever showing a header.
  run({keys::esc});
  EXPECT_NE(t.row(25).find("DISK NOT READY"), std::string::npos);
  EXPECT_EQ(int(app.abortFlag), 1);
  EXPECT_FALSE(t.fileExists(hdrFile));
}

}  // namespace
