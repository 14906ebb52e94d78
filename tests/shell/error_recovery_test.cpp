/*
 * Drives the prompts that a failed file or printer operation puts on row 25, and checks the answer
 * that goes back to the caller. The tests put a TestPlatform into a known state and queue its
 * keys, because the prompt reads them while the call under test runs. They then call
 * recoverFromError directly, or reach it through guarded or runScreen, and compare row 25, its
 * colours, the abort flag and the number of attempts. The quiet and end-the-task variants are
 * checked for the opposite: row 25 has to stay untouched. Tables of cases hold the differences
 * between profiles, and each case gets a platform of its own, so no flag, key or screen text
 * carries over.
 */
#include "shell/error_recovery.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/keys.h"
#include "shell/screen_kit.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

using P = RecoveryProfile;

// Builds the form that colorsAt is compared with: one pair per column and a blank between pairs,
// so colorRun("71", 3) gives "71 71 71". A count of 0 gives an empty string.
std::string colorRun(const std::string& pair, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + pair;
  return out;
}

// Row 25 full of a marker, so that a prompt that falls short of column 80 shows.
void markRow25(TestPlatform& t) {
  writeAt(t.app, 25, 1, std::string(80, '#'), colors::black, colors::green);
}

// Row 25's start: 3 blanks, "<Esc> - exit ", then `blanks` blanks.
std::string lead(int blanks) { return "   <Esc> - exit " + std::string(std::size_t(blanks), ' '); }

// Puts a readable profile name into failure output. The switch has no default, so a compiler that
// checks enum switches can point at it when a profile is added.
const char* nameOf(P p) {
  switch (p) {
    case P::MWSSUB3: return "MWSSUB3";
    case P::FORMAT3: return "FORMAT3";
    case P::PRINT: return "PRINT";
    case P::NUMBRAX2: return "NUMBRAX2";
    case P::FORMAT2: return "FORMAT2";
    case P::CAL: return "CAL";
    case P::MENUS3: return "MENUS3";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "?";
}

// ---------------------------------------------------------------- correctable prompt

struct CorrectableCase {
  IoError code;
  // Includes the blank on either side, because those two blanks are painted red together with the
  // words.
  std::string message;
  // Blanks needed after the fixed closing words to reach column 80. The lead takes 18 columns and
  // the closing words 40, so this is 22 less the message length: 14 characters for " DISK IS FULL
  // " leave 8.
  int trailingBlanks;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct. Without it a failing case would be listed as raw bytes.
void PrintTo(const CorrectableCase& c, std::ostream* os) { *os << "code " << c.code; }

class CorrectablePrompt : public ::testing::TestWithParam<CorrectableCase> {};

// Covers the Esc answer to a prompt that offers a retry; the retry answer has a test of its own
// below.
TEST_P(CorrectablePrompt, NamesTheProblemAndFillsRow25) {
  const CorrectableCase& c = GetParam();
  TestPlatform t;
  markRow25(t);
  t.keys.press(keys::esc);
  EXPECT_EQ(recoverFromError(t.app, c.code, P::MWSSUB3), Recovery::Abandon);
  // lead(2) is 16 fixed characters plus 2 blanks, which puts the message at column 19. For the
  // full disk the sum is 18 + 14 + 40 + 8 = 80.
  const std::string expected = lead(2) + c.message + "   correct problem - any key to continue" +
                               std::string(std::size_t(c.trailingBlanks), ' ');
  // Checks the table itself: a wrong blank count in a case fails here, before it can look like a
  // fault of the screen.
  EXPECT_EQ(expected.size(), 80u);
  EXPECT_EQ(t.text(25, 1, 80), expected);
  // Last column of the red part, counting from 1. " DISK IS FULL " covers columns 19 to 32, so
  // messageEnd is 32 and the closing part is the 48 columns from 33 to 80.
  const int messageEnd = 18 + int(c.message.size());
  EXPECT_EQ(t.colorsAt(25, 1, 18), colorRun("71", 18));
  EXPECT_EQ(t.colorsAt(25, 19, int(c.message.size())), colorRun("74", int(c.message.size())));
  EXPECT_EQ(t.colorsAt(25, messageEnd + 1, 80 - messageEnd), colorRun("71", 80 - messageEnd));
  // The text comparison reads just 80 columns and would still match if the prompt were 81 long, so
  // the cut bytes have to be counted separately.
  EXPECT_EQ(t.screen.bytesCut(), 0) << "a blank too many would fall past column 80";
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

// Two printer codes share one message. MWSSUB3 serves for the whole table because it accepts a
// retry for every code listed here.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, CorrectablePrompt,
    ::testing::Values(CorrectableCase{IoError::PrinterNotReady, " PRINTER NOT READY ", 3},
                      CorrectableCase{IoError::OutOfPaper, " PRINTER NOT READY ", 3},
                      CorrectableCase{IoError::FileNotFound, " FILE NOT FOUND ", 6},
                      CorrectableCase{IoError::DiskFull, " DISK IS FULL ", 8},
                      CorrectableCase{IoError::BadFileName, " BAD FILE NAME ", 7},
                      CorrectableCase{IoError::DeviceUnavailable, " DEVICE UNAVAILABLE ", 2},
                      CorrectableCase{IoError::PermissionDenied, " DISK PROTECTED ", 6},
                      CorrectableCase{IoError::DiskNotReady, " DISK NOT READY ", 6},
                      CorrectableCase{IoError::DiskMediaError, " DISK MEDIA ERROR ", 4},
                      CorrectableCase{IoError::PathNotFound, " PATH NOT FOUND ", 6},
                      CorrectableCase{IoError::HelpFileEmpty, " HELP FILE EMPTY ", 5}));

TEST(ErrorRecovery, AnyKeyButEscRetriesAndShowsPleaseWait) {
  // A printable character, Enter, an arrow and a function key stand for the keys other than Esc,
  // so both plain and extended keys are tried.
  for (const std::string& key : {std::string("a"), keys::enter, keys::up, keys::f1}) {
    TestPlatform t;
    // Starts from a set flag, so that the 0 expected below proves the retry clears it and does not
    // merely leave it alone.
    t.app.abortFlag = AbortFlag::Abandoned;
    t.keys.press(key);
    EXPECT_EQ(recoverFromError(t.app, IoError::DiskNotReady, P::PRINT), Recovery::Retry);
    EXPECT_EQ(int(t.app.abortFlag), 0);
    // 34 blanks, 11 letters and 35 blanks make 80, so the words begin at column 35 and the bar
    // replaces the whole prompt.
    EXPECT_EQ(t.text(25, 1, 80), std::string(34, ' ') + "PLEASE WAIT" + std::string(35, ' '));
    EXPECT_EQ(t.colorsAt(25, 1, 80), colorRun("13", 80));
    EXPECT_EQ(t.text(25, 35, 11), "PLEASE WAIT");
    EXPECT_EQ(t.screen.bytesCut(), 0) << "the bar ends at column 80";
  }
}

// Which codes each profile lets the user correct.
struct ListCase {
  P profile;
  IoError code;
  // True when this profile offers a retry for this code. The same code can differ between
  // profiles: an empty help file is correctable in MWSSUB3 but not in FORMAT3.
  bool correctable;
};

void PrintTo(const ListCase& c, std::ostream* os) {
  *os << nameOf(c.profile) << " code " << c.code;
}

class CorrectableList : public ::testing::TestWithParam<ListCase> {};

// Tells the two prompts apart by what they do with a plain "x": one takes it as the answer and
// returns, the other goes on waiting for Esc.
TEST_P(CorrectableList, DecidesBetweenTheRetryAndTheEscOnlyPrompt) {
  const ListCase& c = GetParam();
  TestPlatform t;
  t.keys.press("x");  // retries a correctable code, ignored by the Esc-only prompt
  // Queued only where it will be read. With a correctable code the call returns after the "x", and
  // a leftover Esc would fail the check for an exhausted script at the end.
  if (!c.correctable) t.keys.press(keys::esc);
  Recovery r = recoverFromError(t.app, c.code, c.profile);
  if (c.correctable) {
    EXPECT_EQ(r, Recovery::Retry);
    EXPECT_EQ(t.text(25, 35, 11), "PLEASE WAIT");
    EXPECT_EQ(t.screen.bytesCut(), 0) << "the bar ends at column 80";
  } else {
    EXPECT_EQ(r, Recovery::Abandon);
    // Compares 36 characters and stops before the punctuation, since some profiles go on with two
    // blanks and a number sign and others with a colon.
    EXPECT_EQ(t.text(25, 22, 36), " AN UNANTICIPATED ERROR HAS OCCURRED");
  }
  // Pins the number of keys read: one for a retry, two for the other prompt. A code wrongly
  // offered a retry would leave the Esc behind.
  EXPECT_TRUE(t.keys.exhausted());
}

// Picks codes on both sides of the border for the profiles instead of listing every pair.
// NUMBRAX2, for example, retries a media error but not a bad file name.
INSTANTIATE_TEST_SUITE_P(Profiles, CorrectableList,
                         ::testing::Values(ListCase{P::MWSSUB3, IoError::HelpFileEmpty, true},
                                           ListCase{P::MWSSUB3, IoError::BadFileName, true},
                                           ListCase{P::FORMAT3, IoError::PathNotFound, true},
                                           ListCase{P::FORMAT3, IoError::HelpFileEmpty, false},
                                           ListCase{P::PRINT, IoError::PrinterNotReady, true},
                                           ListCase{P::PRINT, IoError::FileAlreadyOpen, false},
                                           ListCase{P::NUMBRAX2, IoError::BadFileName, false},
                                           ListCase{P::NUMBRAX2, IoError::PathNotFound, false},
                                           ListCase{P::NUMBRAX2, IoError::DiskMediaError, true},
                                           ListCase{P::FORMAT2, IoError::DeviceUnavailable, true},
                                           ListCase{P::FORMAT2, IoError::FileNotFound, false},
                                           ListCase{P::CAL, IoError::DeviceUnavailable, false},
                                           ListCase{P::MENUS3, IoError::PrinterNotReady, false},
                                           ListCase{P::MWSSUB3, IoError::PathFileAccess, false}));

// ---------------------------------------------------------------- Esc-only prompts

TEST(ErrorRecovery, CopyOntoItselfHasItsOwnEscOnlyPromptInTheFileUtilities) {
  TestPlatform t;
  markRow25(t);
  // Three keys that must have no effect come before the Esc; Enter and the arrow show that a retry
  // cannot be chosen here.
  t.keys.press({"a", keys::enter, keys::down, keys::esc});
  EXPECT_EQ(recoverFromError(t.app, IoError::FileAlreadyOpen, P::MWSSUB3), Recovery::Abandon);
  EXPECT_TRUE(t.keys.exhausted());
  // lead(5) fills columns 1 to 21, the message takes the 41 from 22 to 62, and 18 blanks fill 63
  // to 80. The colour checks below use the same three stretches.
  EXPECT_EQ(t.text(25, 1, 80), lead(5) + std::string(" YOU ARE TRYING TO COPY A FILE TO ITSELF ") +
                                   std::string(18, ' '));
  EXPECT_EQ(t.colorsAt(25, 1, 21), colorRun("71", 21));
  EXPECT_EQ(t.colorsAt(25, 22, 41), colorRun("74", 41));
  EXPECT_EQ(t.colorsAt(25, 63, 18), colorRun("71", 18));
  EXPECT_EQ(t.screen.bytesCut(), 0) << "a blank too many would fall past column 80";
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

struct UnexpectedCase {
  P profile;
  IoError code;
  std::string text;  // from column 22, the red part
  // The abort flag as a number before and after the prompt. CAL and MENUS3 leave it as it was,
  // even at 3, while the other profiles in the table turn 0 into 1.
  int flagBefore, flagAfter;
};

void PrintTo(const UnexpectedCase& c, std::ostream* os) {
  *os << nameOf(c.profile) << " code " << c.code;
}

class UnexpectedPrompt : public ::testing::TestWithParam<UnexpectedCase> {};

TEST_P(UnexpectedPrompt, ShowsTheNumberIgnoresAllButEscAndFillsRow25) {
  const UnexpectedCase& c = GetParam();
  TestPlatform t;
  markRow25(t);
  // The cast lets a case start from any number, which is how a flag of 3 can be shown to survive.
  t.app.abortFlag = AbortFlag(c.flagBefore);
  t.keys.press({"y", keys::enter, keys::f10, keys::esc});
  EXPECT_EQ(recoverFromError(t.app, c.code, c.profile), Recovery::Abandon);
  EXPECT_TRUE(t.keys.exhausted());
  const int red = int(c.text.size());
  // Columns left after the 21 of the lead and the red text. For code 55 the red text has 43
  // characters, which leaves 16.
  const int tail = 80 - 21 - red;
  EXPECT_EQ(t.text(25, 1, 80), lead(5) + c.text + std::string(std::size_t(tail), ' '));
  // The second way to the same figure: the red text is 41 characters plus the digits of the code,
  // so the tail is 18 less the digits, 17 for code 5 and 15 for code 100. It fails when a case's
  // text and code do not belong together.
  EXPECT_EQ(tail, 18 - int(std::to_string(int(c.code)).size()));
  EXPECT_EQ(t.colorsAt(25, 1, 21), colorRun("71", 21));
  EXPECT_EQ(t.colorsAt(25, 22, red), colorRun("74", red));
  EXPECT_EQ(t.colorsAt(25, 22 + red, tail), colorRun("71", tail));
  EXPECT_EQ(t.screen.bytesCut(), 0) << "a blank too many would fall past column 80";
  EXPECT_EQ(int(t.app.abortFlag), c.flagAfter);
}

// The cases cover one, two and three digits, and both forms of the sentence: two blanks before the
// number sign in MWSSUB3, FORMAT3, NUMBRAX2 and PRINT, a colon in FORMAT2, CAL and MENUS3.
INSTANTIATE_TEST_SUITE_P(
    Forms, UnexpectedPrompt,
    ::testing::Values(UnexpectedCase{P::MWSSUB3, IoError::IllegalFunction,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED  # 5 ", 0, 1},
                      UnexpectedCase{P::FORMAT3, IoError::FileAlreadyOpen,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED  # 55 ", 0, 1},
                      UnexpectedCase{P::NUMBRAX2, IoError::BadFileName,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED  # 64 ", 0, 1},
                      UnexpectedCase{P::PRINT, IoError(100),
                                     " AN UNANTICIPATED ERROR HAS OCCURRED  # 100 ", 0, 1},
                      UnexpectedCase{P::FORMAT2, IoError::SubscriptOutOfRange,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED: # 9 ", 0, 1},
                      UnexpectedCase{P::CAL, IoError::PathFileAccess,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED: # 75 ", 0, 0},
                      UnexpectedCase{P::CAL, IoError::IllegalFunction,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED: # 5 ", 1, 1},
                      UnexpectedCase{P::MENUS3, IoError(123),
                                     " AN UNANTICIPATED ERROR HAS OCCURRED: # 123 ", 3, 3},
                      UnexpectedCase{P::MENUS3, IoError::FileAlreadyOpen,
                                     " AN UNANTICIPATED ERROR HAS OCCURRED: # 55 ", 0, 0}));

// What each named code shows: in the help and file utilities (MWSSUB3, which retries every
// code that has a message) its message, or for a code without one the unanticipated-error
// prompt with its number; and in the calendar, which only reports, its number.
TEST(ErrorRecovery, EveryNamedCodeShowsItsMessageAndItsNumber) {
  struct Case {
    IoError code;
    // Written out and not computed from the code, so a changed enumerator value fails the test.
    std::string number;
    int column;          // where the red part starts in MWSSUB3
    std::string prompt;  // the red part
  };
  // The two-blank form that MWSSUB3 uses; the calendar's form with a colon is put together inside
  // the loop.
  const std::string unanticipated = " AN UNANTICIPATED ERROR HAS OCCURRED  # ";
  const std::vector<Case> cases = {
      {IoError::IllegalFunction, "5", 22, unanticipated + "5 "},
      {IoError::Overflow, "6", 22, unanticipated + "6 "},
      {IoError::OutOfMemory, "7", 22, unanticipated + "7 "},
      {IoError::SubscriptOutOfRange, "9", 22, unanticipated + "9 "},
      {IoError::PrinterNotReady, "25", 19, " PRINTER NOT READY "},
      {IoError::OutOfPaper, "27", 19, " PRINTER NOT READY "},
      {IoError::BadFileNumber, "52", 22, unanticipated + "52 "},
      {IoError::FileNotFound, "53", 19, " FILE NOT FOUND "},
      {IoError::FileAlreadyOpen, "55", 22, " YOU ARE TRYING TO COPY A FILE TO ITSELF "},
      {IoError::FileExists, "58", 22, unanticipated + "58 "},
      {IoError::DiskFull, "61", 19, " DISK IS FULL "},
      {IoError::BadFileName, "64", 19, " BAD FILE NAME "},
      {IoError::TooManyFiles, "67", 22, unanticipated + "67 "},
      {IoError::DeviceUnavailable, "68", 19, " DEVICE UNAVAILABLE "},
      {IoError::PermissionDenied, "70", 19, " DISK PROTECTED "},
      {IoError::DiskNotReady, "71", 19, " DISK NOT READY "},
      {IoError::DiskMediaError, "72", 19, " DISK MEDIA ERROR "},
      {IoError::RenameAcrossDisks, "74", 22, unanticipated + "74 "},
      {IoError::PathFileAccess, "75", 22, unanticipated + "75 "},
      {IoError::PathNotFound, "76", 19, " PATH NOT FOUND "},
      {IoError::HelpFileEmpty, "99", 19, " HELP FILE EMPTY "},
  };
  for (const Case& c : cases) {
    // The expectations sit in a loop, so without this trace a failure would not say which code it
    // belongs to.
    SCOPED_TRACE(::testing::PrintToString(c.code));
    TestPlatform files;
    files.keys.press(keys::esc);
    recoverFromError(files.app, c.code, P::MWSSUB3);
    EXPECT_EQ(files.text(25, c.column, int(c.prompt.size())), c.prompt);

    // A second platform, because the first has used up its Esc and still shows the other prompt on
    // row 25.
    TestPlatform calendar;
    calendar.keys.press(keys::esc);
    recoverFromError(calendar.app, c.code, P::CAL);
    // The calendar shows the number even for codes that have a message of their own in MWSSUB3, so
    // one pattern fits the whole table.
    const std::string reported = " AN UNANTICIPATED ERROR HAS OCCURRED: # " + c.number + " ";
    EXPECT_EQ(calendar.text(25, 22, int(reported.size())), reported);
  }
}

TEST(ErrorRecovery, ProfilesHideTheCursorOrLeaveItAsItWas) {
  // The bool is the cursor state expected after the prompt. The cursor is switched on first, so
  // true means the profile left it alone and false that it was hidden.
  const std::vector<std::pair<P, bool>> stays = {
      {P::MWSSUB3, true},  {P::FORMAT3, false}, {P::PRINT, false}, {P::NUMBRAX2, false},
      {P::FORMAT2, false}, {P::CAL, false},     {P::MENUS3, true}};
  for (auto [profile, visible] : stays) {
    TestPlatform t;
    t.screen.showCursor(true);
    // Esc ends either kind of prompt, so one script serves all seven profiles.
    t.keys.press(keys::esc);
    recoverFromError(t.app, IoError::IllegalFunction, profile);
    EXPECT_EQ(t.screen.cursorVisible(), visible) << nameOf(profile);
  }
}

// ---------------------------------------------------------------- guarded operations

TEST(Guarded, RetrySucceedsOnceTheFaultIsCleared) {
  TestPlatform t;
  t.makeDrive('A');
  // The file really exists, so the second attempt can succeed once the single injected fault is
  // used up.
  t.writeFile("A:DATA.TXT", "hello");
  t.files.fail(FileOp::Open, IoError::DiskNotReady, 1);  // the drive door was open once
  t.app.abortFlag = AbortFlag::Abandoned;
  FileId file = 0;
  t.keys.press("r");
  // The operation stores the file id through a reference, so the id read from below is the one
  // from the successful attempt. ASSERT stops the test here if there is none.
  ASSERT_TRUE(guarded(t.app, P::MWSSUB3,
                      [&] { return t.app.files.open("A:DATA.TXT", FileMode::Read, file); }));
  EXPECT_EQ(int(t.app.abortFlag), 0);
  // One failed attempt and one repeat: the operation is run again as a whole after the key.
  EXPECT_EQ(t.files.calls(FileOp::Open), 2);
  std::string bytes;
  // Asking for 10 bytes of a 5-byte file still counts as Ok and returns the 5 that are there.
  ASSERT_EQ(t.files.read(file, 10, bytes), IoError::Ok);
  EXPECT_EQ(bytes, "hello");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(Guarded, APersistentFaultBringsThePromptBackUntilEsc) {
  TestPlatform t;
  t.files.fail(FileOp::Open, IoError::DiskNotReady, FaultyFiles::forever);
  FileId file = 0;
  // Two retries and then Esc. Each key answers one prompt, so three attempts are expected below.
  t.keys.press({"a", keys::enter, keys::esc});
  EXPECT_FALSE(
      guarded(t.app, P::PRINT, [&] { return t.app.files.open("X.TXT", FileMode::Write, file); }));
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_EQ(t.files.calls(FileOp::Open), 3);
  EXPECT_EQ(file, 0);
  EXPECT_FALSE(t.fileExists("X.TXT"));  // the abandoned open left nothing behind
  // After Esc the last prompt stays on row 25; no PLEASE WAIT bar replaces it as it does after a
  // retry.
  EXPECT_EQ(t.text(25, 19, 16), " DISK NOT READY ");
}

TEST(Guarded, APrinterRetryPrintsTheBytesOnce) {
  TestPlatform t;
  // Two failures, each answered with Enter, so the third write is the first to succeed.
  t.printer.fail(IoError::OutOfPaper, 2);
  t.keys.press({keys::enter, keys::enter});
  EXPECT_TRUE(guarded(t.app, P::PRINT, [&] { return t.app.printer.write("line\r\n"); }));
  EXPECT_EQ(t.printer.bytes(), "line\r\n");
  // Counts attempts, the failed ones included, while bytes() above holds only what was accepted.
  // Both are needed to show that a failed write leaves no partial line to be doubled.
  EXPECT_EQ(t.printer.writes(), 3);
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(Guarded, StartsFromAClearFlag) {
  TestPlatform t;
  // A flag left over from an earlier operation. If guarded kept it, a success would look like an
  // abandoned task to code that tests the flag.
  t.app.abortFlag = AbortFlag::Abandoned;
  EXPECT_TRUE(guarded(t.app, P::FORMAT3, [] { return IoError::Ok; }));
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(Guarded, AnUnexpectedFailureIsNeverRetried) {
  TestPlatform t;
  int runs = 0;
  // If the "a" were taken as a retry, runs would reach 2.
  t.keys.press({"a", keys::esc});
  EXPECT_FALSE(guarded(t.app, P::MWSSUB3, [&] {
    ++runs;
    return IoError::PathFileAccess;
  }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

// Under CAL the flag does not report the failure, so the false result is the one sign a caller has
// that the operation did not succeed.
TEST(Guarded, AReportOnlyProfileAbandonsWithTheFlagLeftClear) {
  TestPlatform t;
  int runs = 0;
  t.keys.press(keys::esc);
  EXPECT_FALSE(guarded(t.app, P::CAL, [&] {
    ++runs;
    return IoError::DiskNotReady;
  }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_EQ(t.text(25, 22, 39), " AN UNANTICIPATED ERROR HAS OCCURRED: #");
}

// A task run without prompts: the failure ends it at once, named as the prompt names it,
// with nothing drawn and no key read (the script is empty: a read would fail the test).
TEST(EndTask, AFailureThrowsThePromptsMessageInsteadOfThePrompt) {
  struct Case {
    IoError code;
    P profile;
    // The prompt's words without the blanks around them and with the double blank before the
    // number sign made single: "OCCURRED  # 64" becomes "OCCURRED # 64". The colon form keeps its
    // colon.
    std::string message;
  };
  // The profile still chooses the wording: a full disk has its own message under PRINT but only a
  // number under FORMAT2.
  const Case cases[] = {
      {IoError::PrinterNotReady, P::PRINT, "PRINTER NOT READY"},
      {IoError::OutOfPaper, P::PRINT, "PRINTER NOT READY"},
      {IoError::DiskFull, P::PRINT, "DISK IS FULL"},
      {IoError::BadFileName, P::FORMAT3, "BAD FILE NAME"},
      {IoError::PermissionDenied, P::PRINT, "DISK PROTECTED"},
      {IoError::BadFileName, P::NUMBRAX2, "AN UNANTICIPATED ERROR HAS OCCURRED # 64"},
      {IoError::FileAlreadyOpen, P::MWSSUB3, "YOU ARE TRYING TO COPY A FILE TO ITSELF"},
      {IoError::FileAlreadyOpen, P::PRINT, "AN UNANTICIPATED ERROR HAS OCCURRED # 55"},
      {IoError::TooManyFiles, P::PRINT, "AN UNANTICIPATED ERROR HAS OCCURRED # 67"},
      {IoError::DeviceUnavailable, P::FORMAT2, "DEVICE UNAVAILABLE"},
      {IoError::DiskFull, P::FORMAT2, "AN UNANTICIPATED ERROR HAS OCCURRED: # 61"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.app.recovery = RecoveryPolicy::EndTask;
    markRow25(t);
    // Taken after the marker is drawn, so that anything written to row 25 on the way to the
    // exception shows as a difference.
    const std::string before = t.row(25);
    try {
      guarded(t.app, c.profile, [&] { return c.code; });
      // Reached only when guarded returns normally, which under this policy would let the task
      // continue after a failure.
      ADD_FAILURE() << c.message << ": the task went on";
    } catch (const TaskFailed& failed) {
      EXPECT_EQ(failed.code, c.code);
      EXPECT_EQ(failed.message, c.message);
    }
    EXPECT_EQ(t.row(25), before) << c.message;
    // The same text has to come from failureMessage when it is called directly, without a failing
    // operation.
    EXPECT_EQ(failureMessage(c.code, c.profile), c.message);
  }
}

TEST(Quietly, AFailureIsAbandonedAtOnceWithNothingShown) {
  TestPlatform t;
  markRow25(t);
  t.files.fail(FileOp::Open, IoError::FileNotFound, FaultyFiles::forever);
  FileId file = 0;
  EXPECT_FALSE(
      quietly(t.app, [&] { return t.app.files.open("NUMBRAX2.PRN", FileMode::Read, file); }));
  // The caller still learns of the failure through the flag and the false result; only the prompt
  // is left out.
  EXPECT_EQ(int(t.app.abortFlag), 1);
  EXPECT_EQ(t.files.calls(FileOp::Open), 1);
  EXPECT_EQ(t.text(25, 1, 80), std::string(80, '#'));
  // The fault was set to last forever, so it has to be removed before the same open can succeed
  // and show that success clears the flag again.
  t.files.clearFaults();
  t.writeFile("NUMBRAX2.PRN", "x");
  EXPECT_TRUE(
      quietly(t.app, [&] { return t.app.files.open("NUMBRAX2.PRN", FileMode::Read, file); }));
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

// ---------------------------------------------------------------- failures inside a screen

TEST(RunScreen, AnExceptionIsReportedWithTheScreensProfileAndTheProgramGoesOn) {
  struct Case {
    P profile;
    // Holds exceptions of different types in one table; rethrowing restores the original type,
    // which decides the number shown.
    std::exception_ptr failure;
    std::string text;
  };
  // The type of the exception selects the code: out_of_range gives 9, bad_alloc 7 and
  // runtime_error 5. The profile selects only the form of the sentence.
  const std::vector<Case> cases = {
      {P::MWSSUB3, std::make_exception_ptr(std::out_of_range("x")),
       " AN UNANTICIPATED ERROR HAS OCCURRED  # 9 "},
      {P::MENUS3, std::make_exception_ptr(std::runtime_error("x")),
       " AN UNANTICIPATED ERROR HAS OCCURRED: # 5 "},
      {P::PRINT, std::make_exception_ptr(std::bad_alloc()),
       " AN UNANTICIPATED ERROR HAS OCCURRED  # 7 "},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.keys.press({"a", keys::esc});
    runScreen(t.app, c.profile, [&] { std::rethrow_exception(c.failure); });  // returns
    EXPECT_EQ(t.text(25, 22, int(c.text.size())), c.text) << nameOf(c.profile);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

TEST(RunScreen, ClosesTheFilesTheScreenLeftOpenSoNoTemporaryFileStays) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", "old");
  t.keys.press(keys::esc);
  runScreen(t.app, P::FORMAT3, [&] {
    FileId file = 0;
    // The new contents are written aside, and the exception arrives before the replacement is
    // finished. The old file must therefore survive with its old text.
    t.app.files.openReplacement("NUMBRAX2.DAT", file);
    t.app.files.write(file, "half");
    throw std::length_error("too long");
  });
  // The listing would also name a temporary file, so a single name proves that the half-written
  // one is gone.
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "old");
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

TEST(RunScreen, AScreenThatEndsNormallyShowsNothing) {
  TestPlatform t;
  markRow25(t);
  bool ran = false;
  // No key is queued, so a screen that returns normally must not lead to a prompt waiting for one.
  runScreen(t.app, P::MWSSUB3, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(t.text(25, 1, 80), std::string(80, '#'));
}

}  // namespace
