// Load, backup and delete of data files with real folders as drives and injected faults.
#include <gtest/gtest.h>

#include <filesystem>

#include "fileutil/file_utility.h"
#include "headers/headers.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

// Filler for the tests that compare a file byte by byte before and after a copy. Tests that look
// into the formats table build real records with formatImage instead.
const std::string formats2 = std::string(142, 'F');  // two 71-byte records

// Takes 58 columns of row 15 starting at column 11, so a position found in the result lies 11
// columns further right on the screen: index 21 is column 32.
std::string row15(const TestPlatform& t) { return t.text(15, 11, 58); }

// Keys and checks are queued before fileUtility runs. A check is carried out during the run, once
// the keys queued before it have been read, so it sees the screen as it stands while the utility
// waits for the next key. The second argument chooses the operation: 1 loads from the drive, 2
// backs up to it and 3 deletes.
TEST(FileUtility, LoadOfAFileTheDriveLacksShowsFileNotFoundAndEscEnds) {
  TestPlatform t;
  t.makeDrive('A');
  t.writeFile("NUMBRAX2.DAT", formats2);
  t.keys.press("f").check([&] {
    // Centring counts only "Load", the file name and "from": 4 + 12 + 4 = 20 characters, which
    // gives column 10 + 24 / 2 = 22. The name therefore starts at column 27, where the colour
    // changes.
    EXPECT_EQ(t.text(15, 10 + (44 - 20) / 2, 36), "Load NUMBRAX2.DAT from which drive ?");
    EXPECT_EQ(t.colorsAt(15, 26, 1), "03");
    EXPECT_EQ(t.colorsAt(15, 27, 1), "13") << "the file name in blue";
    EXPECT_EQ(t.text(25, 1, 80), "   <Esc> - exit" + std::string(65, ' '));
  });
  t.keys.press("a").check([&] {
    EXPECT_EQ(t.text(25, 19, 16), " FILE NOT FOUND ");
    EXPECT_EQ(row15(t).find("Accessing Drive"), 21u);
  });
  t.keys.press(keys::esc);
  fileUtility(t.app, 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), formats2);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  // Esc at a disk error message leaves abortFlag set, while a run that recovers and finishes
  // leaves it at 0.
  EXPECT_EQ(int(t.app.abortFlag), 1);
}

// The message comes straight after the drive letter, before any question about copying, so an
// empty source can't replace a good backup.
TEST(FileUtility, ZeroLengthSourceCopiesNothing) {
  TestPlatform t;
  t.makeDrive('B');
  t.writeFile("B:NUMBRAX2.HDR", "old copy");
  t.writeFile("NUMBRAX2.HDR", "");
  t.keys.press({"h", "b"}).check([&] {
    EXPECT_EQ(t.text(15, 23, 34), " No data in file on current drive ");
    EXPECT_EQ(t.colorsAt(15, 23, 1), "74");
  });
  // Neither "y" nor Enter may end the utility here: if one did, the keys after it would be left
  // over and exhausted() would fail.
  t.keys.press({"y", keys::enter, keys::esc});
  fileUtility(t.app, 2);
  EXPECT_EQ(t.readFile("B:NUMBRAX2.HDR"), "old copy");
  EXPECT_TRUE(t.keys.exhausted());
}

// For a load the source is on the chosen drive, so the message gives its letter, where a backup
// says "current drive". The local file must not be opened for writing before the source is known
// to hold data.
TEST(FileUtility, LoadOfAnEmptyFileNamesTheDrive) {
  TestPlatform t;
  t.makeDrive('C');
  t.writeFile("C:NUMBRAX2.PRC", "");
  t.keys.press({"c", "c"}).check([&] {
    EXPECT_EQ(t.text(15, 25, 29), " No data in file on drive :C ");
  });
  t.keys.press(keys::esc);
  fileUtility(t.app, 1);
  EXPECT_FALSE(t.fileExists("NUMBRAX2.PRC")) << "asking created no file";
}

// Two separate questions guard a backup: the first confirms the copy, and the second appears only
// because the drive already holds a file of that name. Both answers to the second are run on a
// fresh platform, and the source must stay the same in each.
TEST(FileUtility, BackupOverAnExistingCopyAsksFirst) {
  for (bool overwrite : {false, true}) {
    TestPlatform t;
    t.makeDrive('A');
    t.writeFile("NUMBRAX2.DAT", formats2);
    t.writeFile("A:NUMBRAX2.DAT", "an older copy");
    t.keys.press({"f", "a"}).check([&] {
      EXPECT_EQ(t.text(15, 10 + (33 - 2 - 1 - 12) / 2, 43),
                "NUMBRAX2.DAT will be copied to drive A: Y/N");
    });
    t.keys.press("y").check([&] {
      // The 13 left over is odd, so the division drops the half: 10 + 13 / 2 = 16. That column
      // holds the leading blank of the message, which already has the warning colour.
      EXPECT_EQ(t.text(15, 10 + (26 - 1 - 12) / 2, 47),
                " NUMBRAX2.DAT exists on drive A: Overwrite Y/N ");
      EXPECT_EQ(t.colorsAt(15, 16, 1), "74");
    });
    // The "x" must count as no answer at all. Taken as yes it would break the run that answers
    // "n", and taken as no it would break the run that answers "Y".
    t.keys.press({"x", overwrite ? "Y" : "n"});
    fileUtility(t.app, 2);
    EXPECT_EQ(t.readFile("A:NUMBRAX2.DAT"), overwrite ? formats2 : "an older copy");
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), formats2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path("A:")),
                            std::filesystem::directory_iterator{}),
              1)
        << "no temporary file is left on the drive";
  }
}

// The first "y" agrees to the copy and the second to replacing the local file. K is the last drive
// letter that the question takes.
TEST(FileUtility, LoadIntoAnExistingFileAsksToOverwrite) {
  TestPlatform t;
  t.makeDrive('K');
  t.writeFile("K:NUMBRAX2.HDR", "headers from K");
  t.writeFile("NUMBRAX2.HDR", "local headers");
  t.keys.press({"h", "k", "y"}).check([&] {
    EXPECT_EQ(t.text(15, 10 + (27 - 12) / 2, 45), " NUMBRAX2.HDR already exists - Overwrite Y/N ");
  });
  t.keys.press("y");
  fileUtility(t.app, 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.HDR"), "headers from K");
}

TEST(FileUtility, CopyOntoItselfIsRefusedWithTheFileIntact) {
  TestPlatform t;
  // Makes drive A a link to the program's own folder, so source and target have different names
  // but are one file. The last character of the drive's path is cut off to get the name of the
  // link itself.
  std::filesystem::create_directory_symlink(t.path(""),
                                            t.path("A:").substr(0, t.path("A:").size() - 1));
  t.writeFile("NUMBRAX2.DAT", formats2);
  // The second "y" is needed because the target is found to exist, being the source. Opening it
  // for writing at that point would empty the data before it was read, so the intact content below
  // is the point of the test.
  t.keys.press({"f", "a", "y", "y"}).check([&] {
    EXPECT_EQ(t.text(25, 22, 41), " YOU ARE TRYING TO COPY A FILE TO ITSELF ");
  });
  t.keys.press({keys::enter, keys::esc});
  fileUtility(t.app, 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), formats2);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
}

TEST(FileUtility, DriveQuestionTakesOnlyTheLettersAToKInEitherCase) {
  TestPlatform t;
  t.makeDrive('B');
  t.writeFile("NUMBRAX2.PRC", "custom");
  // L is the first letter past the range. The five keys from "5" to F1 must leave the question
  // open, so that "b" is the first one to choose a drive and "y" answers the copy question.
  t.keys.press({"c", "5", "L", "l", "z", keys::f1, "b", "y"});
  fileUtility(t.app, 2);
  EXPECT_EQ(t.readFile("B:NUMBRAX2.PRC"), "custom");
}

TEST(FileUtility, AMissingDriveFolderIsDiskNotReadyUntilItIsCreated) {
  TestPlatform t;
  // The check does more than look: it creates the drive and its file while the message is waiting,
  // as if a disk were put in. It has to happen inside the run, because the drive must be missing
  // at the first attempt.
  t.keys.press({"h", "d"}).check([&] {
    EXPECT_EQ(t.text(25, 19, 16), " DISK NOT READY ");
    t.makeDrive('D');
    t.writeFile("D:NUMBRAX2.HDR", "from the stick");
  });
  // Enter tries the same drive again without asking for its letter, so the next thing on the
  // screen is the copy question for D.
  t.keys.press(keys::enter).check([&] {
    EXPECT_NE(t.text(15, 11, 58).find("NUMBRAX2.HDR will be copied from drive D: Y/N"),
              std::string::npos);
  });
  t.keys.press("y");
  fileUtility(t.app, 1);
  EXPECT_EQ(t.readFile("NUMBRAX2.HDR"), "from the stick");
  EXPECT_EQ(int(t.app.abortFlag), 0);
}

TEST(FileUtility, ADiskThatFillsPartWayLeavesTheOldCopyIntact) {
  TestPlatform t;
  t.makeDrive('A');
  // Large enough to need more than one write, so that the fault strikes after part of the data has
  // gone out.
  const std::string big(200000, 'x');
  t.writeFile("NUMBRAX2.DAT", big);
  t.writeFile("A:NUMBRAX2.DAT", "the old backup");
  t.files.fail(FileOp::Write, IoError::DiskFull, 1, 1);
  t.keys.press({"f", "a", "y", "y"}).check([&] {
    EXPECT_EQ(t.text(25, 19, 14), " DISK IS FULL ");
  });
  t.keys.press(keys::esc);
  fileUtility(t.app, 2);
  // The old backup survives because the new data doesn't go straight into it. The single entry
  // counted next shows that the unfinished part is removed as well.
  EXPECT_EQ(t.readFile("A:NUMBRAX2.DAT"), "the old backup");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path("A:")),
                          std::filesystem::directory_iterator{}),
            1);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), big) << "the source is never changed";
}

TEST(FileUtility, ARetriedWriteContinuesTheCopy) {
  TestPlatform t;
  t.makeDrive('A');
  const std::string big(100000, 'y');
  t.writeFile("NUMBRAX2.DAT", big);
  // Only one key is queued for the message, so the failed write has to succeed when it is
  // repeated. The comparison at the end then shows that the retry neither loses nor doubles a
  // piece of the 100000 bytes.
  t.files.fail(FileOp::Write, IoError::PermissionDenied, 1, 2);
  t.keys.press({"f", "a", "y"}).check([&] { EXPECT_EQ(t.text(25, 19, 16), " DISK PROTECTED "); });
  t.keys.press(" ");
  fileUtility(t.app, 2);
  EXPECT_EQ(t.readFile("A:NUMBRAX2.DAT"), big);
}

TEST(FileUtility, ClosingTheSourceAfterTheCopyIsGuarded) {
  // The first close of the source is the emptiness check; the second ends the copy.
  for (bool retry : {true, false}) {
    TestPlatform t;
    t.makeDrive('A');
    WorksheetFormat f;
    f.formatName = padded("Fourth grade", 20);
    f.settings.problemType = padded("Division", 15);
    t.writeFile("A:NUMBRAX2.DAT", formatImage(f));
    // Marks the table as loaded while it is still empty, so a count of 1 afterwards can only come
    // from reading the copied file.
    t.app.formats.formatsLoaded = true;
    // The fault is tied to the source's name, so closing the file being written doesn't use it up.
    t.files.fail(FileOp::Close, IoError::DiskMediaError, 1, 1, "A:NUMBRAX2.DAT");
    t.keys.press({"f", "a", "y"}).check([&] {
      EXPECT_EQ(t.text(25, 19, 18), " DISK MEDIA ERROR ");
    });
    t.keys.press(retry ? keys::enter : keys::esc);
    fileUtility(t.app, 1);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), formatImage(f)) << "the copy was complete";
    EXPECT_EQ(t.app.formats.formatCount, retry ? 1 : 0)
        << "an abandoned close ends the utility before the table is read again";
    EXPECT_EQ(int(t.app.abortFlag), retry ? 0 : 1);
    EXPECT_TRUE(t.keys.exhausted());
  }
}

// Three runs share one platform: "n" keeps the file, "y" removes it, and a further "y" meets a
// file that is already gone. The question is asked even then, and the missing file is reported
// only after the answer.
TEST(FileUtility, DeleteAsksAndRemovesTheFile) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HDR", std::string(70, 'h'));
  t.keys.press("h").check([&] {
    EXPECT_EQ(t.text(15, 10 + (37 - 12) / 2, 35), " NUMBRAX2.HDR will be deleted: Y/N ");
    EXPECT_EQ(t.text(25, 1, 80), std::string(80, ' '));
  });
  t.keys.press("n");
  fileUtility(t.app, 3);
  EXPECT_TRUE(t.fileExists("NUMBRAX2.HDR"));

  t.keys.press({"h", "y"});
  fileUtility(t.app, 3);
  EXPECT_FALSE(t.fileExists("NUMBRAX2.HDR"));

  t.keys.press({"h", "y"}).check([&] { EXPECT_EQ(t.text(25, 19, 16), " FILE NOT FOUND "); });
  t.keys.press(keys::esc);
  fileUtility(t.app, 3);
}

// The deleted file held two 70-character headers. An editor still working from them would show the
// first one and a count of 2, not one blank header.
TEST(FileUtility, AfterDeletingTheHeadersTheEditorStartsWithABlankHeader) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.HDR", padded("Mrs. Smith's class", 70) + padded("Room 12", 70));
  t.keys.press({"h", "y"});
  fileUtility(t.app, 3);
  // Queued after fileUtility has used up its keys, so this check belongs to the first key that
  // editHeaders waits for.
  t.keys.check([&] {
    EXPECT_EQ(t.text(18, 6, 13), " Blank header");
    EXPECT_EQ(t.text(22, 35, 10), " 1  of  1 ");
  });
  t.keys.press(keys::esc);
  editHeaders(t.app);
}

TEST(FileUtility, EscInTheFileTypeListEndsAtOnce) {
  TestPlatform t;
  t.keys.press(keys::esc);
  fileUtility(t.app, 2);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.text(14, 10, 1), " ") << "no message box";
}

TEST(FileUtility, ATypedNameWithAFolderInItIsABadFileName) {
  TestPlatform t;
  t.makeDrive('A');
  t.writeFile("A:secret", "not to be read");
  // "u" opens a field for a free file name, filled in beforehand with "Filename.ext". The tests
  // empty it with Ctrl+Backspace before they type.
  t.keys.press("u").check([&] { EXPECT_EQ(t.text(20, 33, 12), "Filename.ext"); });
  // The name is refused right after Enter, before a drive is asked for, so no path built from it
  // reaches the disk.
  t.keys.press(keys::ctrlBackspace).type("../drives/A").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(25, 19, 15), " BAD FILE NAME ");
  });
  t.keys.press(keys::esc);
  fileUtility(t.app, 1);
  EXPECT_EQ(t.listing(), "");
  EXPECT_TRUE(t.keys.exhausted());
}

TEST(FileUtility, ATypedNameIsCopiedAsTyped) {
  TestPlatform t;
  t.makeDrive('A');
  t.writeFile("LESSON.TXT", "fractions");
  t.keys.press("u").press(keys::ctrlBackspace).type("LESSON.TXT").press(keys::enter).check([&] {
    EXPECT_EQ(t.text(20, 5, 70), std::string(70, ' ')) << "the editor's rows are cleared";
    EXPECT_EQ(t.text(15, 10 + (44 - 18) / 2, 34), "Backup LESSON.TXT to which drive ?");
  });
  t.keys.press({"a", "y"});
  fileUtility(t.app, 2);
  EXPECT_EQ(t.readFile("A:LESSON.TXT"), "fractions");
}

TEST(FileUtility, TheDriveQuestionIsCentredForNamesOfEveryLength) {
  struct Case {
    int operation;
    std::string name, question;
  };
  const Case cases[] = {
      {1, "A.TXT", "Load A.TXT from which drive ?"},          // 13 letters counted: odd
      {1, "AB.TXT", "Load AB.TXT from which drive ?"},        // 14: even
      {2, "A.TXT", "Backup A.TXT to which drive ?"},          // 13
      {2, "LESSON.TX", "Backup LESSON.TX to which drive ?"},  // 17
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.makeDrive('A');
    t.writeFile("A:" + c.name, "x");
    t.writeFile(c.name, "x");
    // For "Load A.TXT from which drive ?" this is 29 - 16 = 13, and the column is 10 + 31 / 2 =
    // 25. One more letter gives 14 and 10 + 30 / 2 = 25 again, so odd and even lengths round
    // differently.
    const int counted = int(c.question.size()) - 16;  // without the blanks and " which drive ?"
    const int column = 10 + (44 - counted) / 2;
    t.keys.press("u").press(keys::ctrlBackspace).type(c.name).press(keys::enter).check([&] {
      EXPECT_EQ(t.text(15, column, int(c.question.size())), c.question) << c.name;
      // A blank just left of the question catches a text that starts a column early.
      EXPECT_EQ(t.text(15, column - 1, 1), " ") << c.name;
    });
    t.keys.press(keys::esc);
    fileUtility(t.app, c.operation);
  }
}

TEST(FileUtility, TheFormatsTableFollowsALoadedFormatsFile) {
  TestPlatform t;
  t.makeDrive('A');
  WorksheetFormat f;
  f.formatName = padded("Fifth grade", 20);
  f.settings.problemType = padded("Addition", 15);
  t.writeFile("A:NUMBRAX2.DAT", formatImage(f) + formatImage(f));
  t.app.formats.formatsLoaded = true;  // an earlier, empty table with a change pending
  t.app.formats.tableChanged = TableChange::ListPending;
  t.keys.press({"f", "a", "y"});
  fileUtility(t.app, 1);
  EXPECT_EQ(t.app.formats.formatCount, 2);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear) << "the table now is the file";
  // Entries are numbered from 1, so this is the second and last record of the file.
  EXPECT_EQ(t.app.formats.entries[2].formatName, padded("Fifth grade", 20));

  t.keys.press({"f", "y"});
  fileUtility(t.app, 3);
  EXPECT_EQ(t.app.formats.formatCount, 0) << "after a delete the table comes back empty";
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "") << "and a new empty file exists";

  t.writeFile("NUMBRAX2.DAT", formatImage(f));
  t.keys.press({"f", "a", "y", "y"});
  // The drive still holds the copy with two records, hence the second "y". The local file has one
  // record now, so a reload would show as a count of 1.
  fileUtility(t.app, 2);
  EXPECT_EQ(t.app.formats.formatCount, 0) << "a backup reloads nothing";
}

TEST(FileUtility, PlainFileNames) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Besides folder separators of either kind, the names refused are those with a drive letter, the
  // two folder names made of dots, and the empty name.
  const Case cases[] = {
      {"Filename.ext", true}, {"LESSON1.TXT", true}, {"a", true},   {"../x", false},
      {"/etc/passwd", false}, {"sub/file", false},   {"..", false}, {".", false},
      {"a\\b", false},        {"A:FILE", false},     {"", false}};
  for (const Case& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
