/*
 * Runs PosixFiles on real files and checks two things: the IoError a call returns and what the
 * disk holds afterwards, read back through TestPlatform and not through the object under test. A
 * typical test plants files, pipes or links with TestPlatform, drives PosixFiles through a FileId,
 * then compares contents and folder listings. Disk faults are provoked with kernel limits and
 * sparse files, which are process-wide or large, so helper objects undo the limits when their
 * scope ends. Replacement files are followed from opening to commit or abandonment, and then from
 * the side of a later program run that finds the leftovers. The last test checks the
 * fault-injecting wrapper that otherwise just lends out its real PosixFiles.
 */
#include "platform/posix_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "support/test_platform.h"

using namespace numbrax2;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- error classification

struct ErrnoCase {
  int error;
  IoError code;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in the name and failure
// text of a case; without it a case would be shown as raw bytes.
void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << "errno " << c.error; }

class Classification : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(Classification, GivesTheProgramsCode) {
  EXPECT_EQ(classifyErrno(GetParam().error), GetParam().code);
}

// Several system errors fold into one program code, for example ENOSPC, EDQUOT and EFBIG into
// DiskFull. The last two rows, EPIPE and 0, both give PathFileAccess, so even an errno of zero
// comes out as an error and not as Ok.
INSTANTIATE_TEST_SUITE_P(
    Table, Classification,
    ::testing::Values(
        ErrnoCase{ENOENT, IoError::FileNotFound}, ErrnoCase{ENOTDIR, IoError::PathNotFound},
        ErrnoCase{ENOSPC, IoError::DiskFull}, ErrnoCase{EDQUOT, IoError::DiskFull},
        ErrnoCase{EFBIG, IoError::DiskFull}, ErrnoCase{ENAMETOOLONG, IoError::BadFileName},
        ErrnoCase{EINVAL, IoError::BadFileName}, ErrnoCase{EISDIR, IoError::BadFileName},
        ErrnoCase{ENXIO, IoError::DeviceUnavailable}, ErrnoCase{ENODEV, IoError::DeviceUnavailable},
        ErrnoCase{EACCES, IoError::PermissionDenied}, ErrnoCase{EPERM, IoError::PermissionDenied},
        ErrnoCase{EROFS, IoError::PermissionDenied}, ErrnoCase{EIO, IoError::DiskMediaError},
        ErrnoCase{EMFILE, IoError::TooManyFiles}, ErrnoCase{EEXIST, IoError::FileExists},
        ErrnoCase{EXDEV, IoError::RenameAcrossDisks}, ErrnoCase{EBADF, IoError::BadFileNumber},
        ErrnoCase{ENOMEM, IoError::OutOfMemory}, ErrnoCase{ENOMEDIUM, IoError::DiskNotReady},
        ErrnoCase{EPIPE, IoError::PathFileAccess}, ErrnoCase{0, IoError::PathFileAccess}));

// ---------------------------------------------------------------- the files of a folder

class PosixFilesTest : public ::testing::Test {
 protected:
  TestPlatform t;
  // Bound to the PosixFiles inside the wrapper t.files, so these tests bypass fault injection. It
  // must be declared after t, because members are initialised in declaration order.
  PosixFiles& files = t.files.real();

  // Uses EXPECT and not ASSERT because the ASSERT macros return without a value and so do not
  // compile in a function that returns a string. The read asks for at most 1 MiB; a longer file
  // would come back cut.
  std::string readAll(const std::string& name) {
    FileId f = 0;
    EXPECT_EQ(files.open(name, FileMode::Read, f), IoError::Ok);
    std::string bytes;
    EXPECT_EQ(files.read(f, 1 << 20, bytes), IoError::Ok);
    EXPECT_EQ(files.close(f), IoError::Ok);
    return bytes;
  }
  // A failed ASSERT here leaves this helper but not the test that called it: the failure is
  // recorded and the caller carries on with its next line.
  void writeAll(const std::string& name, FileMode mode, const std::string& bytes) {
    FileId f = 0;
    ASSERT_EQ(files.open(name, mode, f), IoError::Ok);
    ASSERT_EQ(files.write(f, bytes), IoError::Ok);
    ASSERT_EQ(files.close(f), IoError::Ok);
  }
};

TEST_F(PosixFilesTest, OpenModesCreateEmptyAppendOrKeep) {
  writeAll("F.TXT", FileMode::Write, "first");
  writeAll("F.TXT", FileMode::Write, "new");
  EXPECT_EQ(t.readFile("F.TXT"), "new");  // writing empties the old content
  writeAll("F.TXT", FileMode::Append, "+more");
  EXPECT_EQ(t.readFile("F.TXT"), "new+more");
  writeAll("F.TXT", FileMode::ReadWrite, "N");
  EXPECT_EQ(t.readFile("F.TXT"), "New+more");  // read-write neither empties nor appends
  writeAll("F.TXT", FileMode::Update, "W");
  EXPECT_EQ(t.readFile("F.TXT"), "Wew+more");  // nor does an update
  // Read-write and append also create a file that is missing. Update does not, as the FileNotFound
  // case of the next test shows.
  writeAll("NEW.TXT", FileMode::ReadWrite, "x");
  writeAll("NEW2.TXT", FileMode::Append, "y");
  EXPECT_EQ(t.readFile("NEW.TXT") + t.readFile("NEW2.TXT"), "xy");
}

TEST_F(PosixFilesTest, OpenFailuresCarryTheirCodes) {
  fs::create_directories(t.path("SUB"));
  struct Case {
    std::string name;
    FileMode mode;
    IoError code;
  };
  // The kernel answers ENOENT both for a missing file and for a missing folder, and the table
  // above turns ENOENT into FileNotFound, so PathNotFound for NOFOLDER needs more than the errno.
  // The explicit length 3 keeps the zero byte and the B in the name; built from the bare literal,
  // the string would stop at "A". The name of 300 characters exceeds the usual limit of 255 bytes.
  for (const Case& c : {Case{"MISSING.TXT", FileMode::Read, IoError::FileNotFound},
                        Case{"MISSING.TXT", FileMode::Update, IoError::FileNotFound},
                        Case{"NOFOLDER/X.TXT", FileMode::Update, IoError::PathNotFound},
                        Case{"NOFOLDER/X.TXT", FileMode::Write, IoError::PathNotFound},
                        Case{"NOFOLDER/X.TXT", FileMode::Read, IoError::PathNotFound},
                        Case{"SUB", FileMode::Read, IoError::BadFileName},
                        Case{"SUB", FileMode::Write, IoError::BadFileName},
                        Case{"", FileMode::Read, IoError::BadFileName},
                        Case{std::string("A\0B", 3), FileMode::Write, IoError::BadFileName},
                        Case{std::string(300, 'N'), FileMode::Write, IoError::BadFileName}}) {
    FileId f = 0;
    EXPECT_EQ(files.open(c.name, c.mode, f), c.code) << c.name.substr(0, 20);
    // A failed open leaves the caller's number at 0, which later tests show can be passed to close
    // without harm.
    EXPECT_EQ(f, 0);
  }
  // The failed opens for writing must not have created anything beside the folder.
  EXPECT_EQ(t.listing(), "SUB");
}

// If an open waits for ever, the alarm ends the test instead of leaving it hanging.
class Watchdog {
 public:
  // SIGALRM ends the process by default after 30 seconds. A process has a single alarm, so the
  // destructor's alarm(0) cancels it, also when an ASSERT leaves the test early; otherwise it
  // would strike a later test.
  Watchdog() { ::alarm(30); }
  ~Watchdog() { ::alarm(0); }
};

// A named pipe or a device with a data file's name is refused at once, with a code the
// user can correct, by every call that would read, write, measure or replace it.
TEST_F(PosixFilesTest, ANamedPipeOrADeviceIsRefusedWithoutWaiting) {
  Watchdog watchdog;
  t.makeDrive('A');
  // Opening a pipe for reading or for writing normally blocks until somebody opens its other end,
  // and nobody does here.
  ASSERT_EQ(::mkfifo(t.path("NUMBRAX2.PDB").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(t.path("A:NUMBRAX2.DAT").c_str(), 0600), 0);
  // The device is reached through a link, so the kind of file has to be judged by what the link
  // leads to. Reading /dev/zero would never come to an end.
  ASSERT_EQ(::symlink("/dev/zero", t.path("NUMBRAX2.HLP").c_str()), 0);
  t.writeFile("PLAIN.DAT", "plain");
  for (const std::string name : {"NUMBRAX2.PDB", "A:NUMBRAX2.DAT", "NUMBRAX2.HLP"}) {
    for (FileMode mode : {FileMode::Read, FileMode::Write, FileMode::Append, FileMode::ReadWrite,
                          FileMode::Update}) {
      FileId f = 0;
      EXPECT_EQ(files.open(name, mode, f), IoError::DeviceUnavailable) << name << " " << int(mode);
      EXPECT_EQ(f, 0);
    }
    FileId f = 0;
    EXPECT_EQ(files.openReplacement(name, f), IoError::DeviceUnavailable) << name;
    bool exists = false, same = true;
    std::int64_t bytes = 0;
    EXPECT_EQ(files.probe(name, exists, bytes), IoError::DeviceUnavailable) << name;
    // The pipe or device is tried as first name, as second name, and beside a file that does not
    // exist: a missing partner must not turn the answer into a plain "not the same".
    EXPECT_EQ(files.sameFile(name, "PLAIN.DAT", same), IoError::DeviceUnavailable) << name;
    EXPECT_EQ(files.sameFile("PLAIN.DAT", name, same), IoError::DeviceUnavailable) << name;
    EXPECT_EQ(files.sameFile(name, "MISSING.DAT", same), IoError::DeviceUnavailable) << name;
  }
  FileId f = 0;
  EXPECT_EQ(files.openSupplied("NUMBRAX2.PDB", f), IoError::DeviceUnavailable);
  EXPECT_EQ(files.openSupplied("NUMBRAX2.HLP", f), IoError::DeviceUnavailable);
  struct stat st = {};
  // lstat looks at the directory entry itself, so a pipe that had been replaced by a regular file
  // or a link would be noticed.
  ASSERT_EQ(::lstat(t.path("A:NUMBRAX2.DAT").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
  EXPECT_EQ(t.listing(), "NUMBRAX2.HLP NUMBRAX2.PDB PLAIN.DAT");
  EXPECT_EQ(fs::directory_iterator(t.makeDrive('A'))->path().filename(), "NUMBRAX2.DAT");
}

TEST_F(PosixFilesTest, FixedRecordsAreReadAndRewrittenInPlace) {
  FileId f = 0;
  // Records here are five bytes long, so record number n, counted from zero, begins at byte 5 * n:
  // the B record at 5 and the appended D record at 15.
  ASSERT_EQ(files.open("REC.DAT", FileMode::ReadWrite, f), IoError::Ok);
  ASSERT_EQ(files.write(f, "AAAAABBBBBCCCCC"), IoError::Ok);
  std::int64_t bytes = 0;
  ASSERT_EQ(files.length(f, bytes), IoError::Ok);
  EXPECT_EQ(bytes, 15);
  std::string record;
  ASSERT_EQ(files.seek(f, 5), IoError::Ok);
  ASSERT_EQ(files.read(f, 5, record), IoError::Ok);
  EXPECT_EQ(record, "BBBBB");
  // The read moved the position from 5 to 10, so rewriting the same record needs a second seek.
  // Without it the small letters would land on the C record.
  ASSERT_EQ(files.seek(f, 5), IoError::Ok);
  ASSERT_EQ(files.write(f, "bbbbb"), IoError::Ok);
  ASSERT_EQ(files.seek(f, 15), IoError::Ok);
  ASSERT_EQ(files.write(f, "DDDDD"), IoError::Ok);  // a new record at the end
  ASSERT_EQ(files.seek(f, 0), IoError::Ok);
  // Asking for 100 bytes when 20 are left is not an error: the call returns Ok with the 20. At the
  // end of the file the next read is Ok too, with an empty result that replaces the old one.
  ASSERT_EQ(files.read(f, 100, record), IoError::Ok);
  EXPECT_EQ(record, "AAAAAbbbbbCCCCCDDDDD");
  ASSERT_EQ(files.read(f, 5, record), IoError::Ok);
  EXPECT_EQ(record, "");  // nothing past the end
  ASSERT_EQ(files.close(f), IoError::Ok);
  EXPECT_EQ(t.readFile("REC.DAT"), "AAAAAbbbbbCCCCCDDDDD");
}

// The file-size limit makes the kernel take part of a write and refuse the rest, as a
// filling disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process, so it is ignored before the limit is lowered. The
    // destructor goes the opposite way, limit first and handler second, so that no write meets the
    // low limit with the default handler back in place.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered; the hard limit stays, which lets an ordinary user raise the
    // soft one again. The limit holds for the whole process, including test output sent to a
    // regular file, so keep the scope of this object short.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(PosixFilesTest, AWriteThatFailsPartWayIsUndoneSoARetryLeavesNoPartialCopy) {
  for (FileMode mode : {FileMode::Write, FileMode::Append, FileMode::ReadWrite}) {
    // Each round starts from an empty file; otherwise the append round would add to the text of
    // the round before.
    t.writeFile("PART.TXT", "");
    FileId f = 0;
    ASSERT_EQ(files.open("PART.TXT", mode, f), IoError::Ok);
    ASSERT_EQ(files.write(f, "first line\r\n"), IoError::Ok);
    {
      // The first line fills 12 bytes and the second needs 30. With a limit of 20 the kernel takes
      // 8 bytes and refuses the rest, so the undo has to cut the file from 20 back to 12. The
      // retry then gives 42 bytes, with no fragment in between.
      FileSizeLimit limit(20);
      EXPECT_EQ(files.write(f, "a line too long for the disk\r\n"), IoError::DiskFull);
      EXPECT_EQ(t.readFile("PART.TXT"), "first line\r\n")
          << int(mode) << ": the partial bytes are gone";
    }
    ASSERT_EQ(files.write(f, "a line too long for the disk\r\n"), IoError::Ok)
        << "the retry, once there is room";
    ASSERT_EQ(files.close(f), IoError::Ok);
    EXPECT_EQ(t.readFile("PART.TXT"), "first line\r\na line too long for the disk\r\n")
        << int(mode);
  }
}

// In a process that has not set the signal aside itself, a write past the limit is a full
// disk too, and the program goes on.
TEST_F(PosixFilesTest, AWritePastTheFileSizeLimitIsADiskFullNotTheProgramsEnd) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child writes in this test's folder
  // Runs in the forked child that EXPECT_EXIT starts. The child can therefore lower the hard limit
  // as well, which an ordinary process cannot take back, without affecting the other tests.
  auto writePastTheLimit = [&] {
    // The default action is put back before PosixFiles is constructed, so surviving the write
    // depends on what PosixFiles does and not on a handler inherited from the test process.
    std::signal(SIGXFSZ, SIG_DFL);
    DiskLayout layout;
    layout.currentDir = t.path("");
    PosixFiles own(layout);
    rlimit limit{20, 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileId f = 0;
    IoError opened = own.open("BIG.TXT", FileMode::Write, f);
    // Of the 30 bytes 20 would fit. The one-byte write that follows succeeds only if those 20 were
    // taken back and the position returned to 0, since at position 20 the limit would refuse it
    // too.
    IoError first = own.write(f, std::string(30, 'a'));
    IoError again = own.write(f, "b");
    // _Exit skips destructors and exit handlers, so the child does not clean up the test folder
    // that the parent still reads. The three results travel back as the exit code, 0 meaning that
    // all were as expected.
    std::_Exit(opened == IoError::Ok && first == IoError::DiskFull && again == IoError::Ok ? 0 : 1);
  };
  EXPECT_EXIT(writePastTheLimit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(t.readFile("BIG.TXT"), "b") << "the refused write was undone";
}

TEST_F(PosixFilesTest, AFailedRecordWriteInsideTheFileGoesBackToItsPlace) {
  t.writeFile("REC.DAT", "AAAAABBBBB");
  FileId f = 0;
  ASSERT_EQ(files.open("REC.DAT", FileMode::ReadWrite, f), IoError::Ok);
  ASSERT_EQ(files.seek(f, 5), IoError::Ok);
  {
    // Writing ten bytes from position 5 would end at 15. The limit of 12 lets seven through: five
    // over the B record and two beyond the old end, which must be cut off again. Only the length
    // is checked at this point, not the five bytes inside the old file.
    FileSizeLimit limit(12);
    EXPECT_EQ(files.write(f, "bbbbbCCCCC"), IoError::DiskFull);
  }
  EXPECT_EQ(t.readFile("REC.DAT").size(), 10u) << "the file is back to its old length";
  // There is no seek before the retry, so the right final content also proves that the failed
  // write put the position back to 5.
  ASSERT_EQ(files.write(f, "bbbbbCCCCC"), IoError::Ok);
  ASSERT_EQ(files.close(f), IoError::Ok);
  EXPECT_EQ(t.readFile("REC.DAT"), "AAAAAbbbbbCCCCC");
}

TEST_F(PosixFilesTest, AWriteAfterAReadGoesToThePositionNotBehindTheReadAhead) {
  t.writeFile("RW.DAT", "abcdefgh");
  FileId f = 0;
  ASSERT_EQ(files.open("RW.DAT", FileMode::ReadWrite, f), IoError::Ok);
  std::string got;
  ASSERT_EQ(files.read(f, 2, got), IoError::Ok);
  // The read returned two bytes but may have fetched the whole small file from the system. The
  // write must still start at byte 2, and the next read must go on at byte 4 and give "ef".
  ASSERT_EQ(files.write(f, "XY"), IoError::Ok);
  ASSERT_EQ(files.read(f, 2, got), IoError::Ok);
  EXPECT_EQ(got, "ef");
  ASSERT_EQ(files.close(f), IoError::Ok);
  EXPECT_EQ(t.readFile("RW.DAT"), "abXYefgh");
}

TEST_F(PosixFilesTest, ANegativeSeekIsRefused) {
  t.writeFile("R.DAT", "abc");
  FileId f = 0;
  ASSERT_EQ(files.open("R.DAT", FileMode::Read, f), IoError::Ok);
  // The position must not go below zero; this is reported as IllegalFunction, not as an error of
  // the disk.
  EXPECT_EQ(files.seek(f, -1), IoError::IllegalFunction);
}

TEST_F(PosixFilesTest, OperationsOnAFileThatIsNotOpenReportABadFileNumber) {
  std::string bytes;
  std::int64_t length = 0;
  bool atEnd = false;
  EXPECT_EQ(files.read(42, 1, bytes), IoError::BadFileNumber);
  EXPECT_EQ(files.readLine(42, bytes, atEnd), IoError::BadFileNumber);
  EXPECT_EQ(files.write(42, "x"), IoError::BadFileNumber);
  EXPECT_EQ(files.length(42, length), IoError::BadFileNumber);
  // Unlike the other operations, closing a number that is not open succeeds. A caller may
  // therefore close without first checking whether its open worked, with f still at 0.
  EXPECT_EQ(files.close(42), IoError::Ok);
  EXPECT_EQ(files.close(0), IoError::Ok);
}

// Lines as text files hold them: ended by carriage return and line feed.
struct LinesCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.what; }

// Takes the parameter through WithParamInterface because PosixFilesTest already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class ReadLines : public PosixFilesTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(ReadLines, SplitsAtLineEndsAndSaysWhenNoneIsLeft) {
  const LinesCase& c = GetParam();
  t.writeFile("T.TXT", c.bytes);
  FileId f = 0;
  ASSERT_EQ(files.open("T.TXT", FileMode::Read, f), IoError::Ok);
  std::vector<std::string> got;
  // The bound makes a readLine that never reports the end fail the comparison instead of looping
  // for ever. Seeing the end takes one call more than there are lines, so a case should hold at
  // most nine.
  for (int guard = 0; guard < 10; ++guard) {
    std::string line;
    bool atEnd = false;
    ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
    // The end is reported by a call of its own, with an empty line. For "one\r\ntwo" the second
    // call gives "two" with atEnd still false, and the third sets it. That is how an empty line
    // differs from the end of the file.
    if (atEnd) {
      EXPECT_EQ(line, "");
      break;
    }
    got.push_back(line);
  }
  EXPECT_EQ(got, c.lines) << c.what;
}

// The line feed is then the first byte of the second block, so the carriage return cannot be
// judged until more has been read. Treating it as text would leave it at the end of the line.
const std::string longLine(4095, 'L');  // its carriage return ends the first 4096-byte block
// Exactly the greatest length that is returned whole; the cases below add one character or many to
// it to see where the cut begins.
const std::string longest(PosixFiles::maxLineLength, 'M');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLines,
    ::testing::Values(
        LinesCase{"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
        LinesCase{"a last line without its end", "one\r\ntwo", {"one", "two"}},
        LinesCase{"bare line feeds", "a\nb\n", {"a", "b"}},
        LinesCase{"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        LinesCase{"an empty file", "", {}},
        LinesCase{"a carriage return inside a line stays", "a\rb\r\n", {"a\rb"}},
        LinesCase{"a line end across two read blocks", longLine + "\r\nnext\r\n", {longLine, "next"}},
        LinesCase{"a line longer than a block", std::string(9000, 'z') + "\r\n",
                  {std::string(9000, 'z')}},
        LinesCase{"the longest line kept", longest + "\r\nnext\r\n", {longest, "next"}},
        LinesCase{"an overlong line is cut and the rest passed over",
                  longest + std::string(100000, 'x') + "\r\nnext\r\n", {longest, "next"}},
        LinesCase{"a line one character too long", longest + "x\r\nnext", {longest, "next"}},
        LinesCase{"an overlong last line without its end", longest + std::string(300000, 'x'),
                  {longest}}));
// clang-format on

// A file as large as the file system allows, holding no line end at all: its holes are
// passed over, not read.
TEST_F(PosixFilesTest, AHugeFileWithoutLineEndsGivesOneCutLine) {
  t.writeFile("NUMBRAX2.HLP", "");
  // Setting the length to 2 to the power of 40 stores no data; the file is one hole, which reads
  // as zero bytes. Reading through a terabyte would take far too long for a test.
  if (::truncate(t.path("NUMBRAX2.HLP").c_str(), off_t(1) << 40) != 0)
    GTEST_SKIP() << "this file system holds no file of a terabyte";
  FileId f = 0;
  ASSERT_EQ(files.openSupplied("NUMBRAX2.HLP", f), IoError::Ok);
  std::string line;
  bool atEnd = true;
  ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
  EXPECT_FALSE(atEnd);
  // The zero bytes of the hole count as ordinary characters, so the line is filled up to the
  // maximum with them. The remainder belongs to the same line, which is why the next call finds
  // the end.
  EXPECT_EQ(line, std::string(PosixFiles::maxLineLength, '\0'));
  ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
  EXPECT_TRUE(atEnd);
  EXPECT_EQ(files.close(f), IoError::Ok);
}

TEST_F(PosixFilesTest, LinesAndRecordsMixAfterASeek) {
  t.writeFile("M.TXT", "head\r\nbody\r\n");
  FileId f = 0;
  ASSERT_EQ(files.open("M.TXT", FileMode::Read, f), IoError::Ok);
  std::string line;
  bool atEnd = false;
  ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
  // readLine may have fetched "body" along with the first line. The seek has to discard that, or
  // the following read would not start at "head".
  ASSERT_EQ(files.seek(f, 0), IoError::Ok);
  ASSERT_EQ(files.read(f, 4, line), IoError::Ok);
  EXPECT_EQ(line, "head");
  // The read of four bytes stopped just before the carriage return, so the rest of that line is
  // empty. It counts as a line of its own, and "body" comes only with the next call.
  ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
  EXPECT_EQ(line, "");
  ASSERT_EQ(files.readLine(f, line, atEnd), IoError::Ok);
  EXPECT_EQ(line, "body");
}

TEST_F(PosixFilesTest, RemoveAndRename) {
  t.writeFile("A.TXT", "a");
  t.writeFile("B.TXT", "b");
  fs::create_directories(t.path("DIR"));
  EXPECT_EQ(files.rename("A.TXT", "C.TXT"), IoError::Ok);
  EXPECT_EQ(t.readFile("C.TXT"), "a");
  EXPECT_EQ(files.rename("C.TXT", "B.TXT"), IoError::Ok);  // replaces the old B.TXT
  EXPECT_EQ(t.readFile("B.TXT"), "a");
  EXPECT_EQ(files.rename("MISSING.TXT", "D.TXT"), IoError::FileNotFound);
  EXPECT_EQ(files.rename("B.TXT", "NOFOLDER/D.TXT"), IoError::PathNotFound);
  EXPECT_EQ(files.remove("B.TXT"), IoError::Ok);
  EXPECT_EQ(files.remove("B.TXT"), IoError::FileNotFound);
  EXPECT_EQ(files.remove("NOFOLDER/B.TXT"), IoError::PathNotFound);
  // A folder is left in place and reported as BadFileName, the code that the table gives for
  // EISDIR.
  EXPECT_EQ(files.remove("DIR"), IoError::BadFileName);
  EXPECT_EQ(t.listing(), "DIR");
}

TEST_F(PosixFilesTest, SameFileIsDecidedByDeviceAndInode) {
  t.makeDrive('B');
  t.writeFile("ONE.TXT", "same bytes");
  t.writeFile("TWO.TXT", "same bytes");
  t.writeFile("B:ONE.TXT", "same bytes");
  // A second name for the same inode. ONE.TXT, TWO.TXT and B:ONE.TXT have equal bytes but are
  // separate files, so comparing contents or bare names would give wrong answers. A hard link
  // needs both folders on one file system.
  ASSERT_EQ(::link(t.path("ONE.TXT").c_str(), t.path("B:LINK.TXT").c_str()), 0);
  struct Case {
    std::string a, b;
    bool same;
  };
  for (const Case& c : {Case{"ONE.TXT", "ONE.TXT", true}, Case{"ONE.TXT", "./ONE.TXT", true},
                        Case{"ONE.TXT", "B:LINK.TXT", true}, Case{"b:LINK.TXT", "ONE.TXT", true},
                        Case{"ONE.TXT", "TWO.TXT", false}, Case{"ONE.TXT", "B:ONE.TXT", false},
                        Case{"ONE.TXT", "NONE.TXT", false}, Case{"NONE.TXT", "NONE.TXT", false}}) {
    // Starts as the opposite of the expected answer, so a call that returned Ok without setting it
    // would fail.
    bool same = !c.same;
    EXPECT_EQ(files.sameFile(c.a, c.b, same), IoError::Ok) << c.a << " " << c.b;
    EXPECT_EQ(same, c.same) << c.a << " " << c.b;
  }
  bool same = true;
  // Drive C has no folder, and that is an error. A missing file on a drive that is there gives Ok
  // and false instead, even when both names are the same.
  EXPECT_EQ(files.sameFile("ONE.TXT", "C:ONE.TXT", same), IoError::DiskNotReady);
}

TEST_F(PosixFilesTest, DrivesAToKAreFolders) {
  for (char letter = 'A'; letter <= 'K'; ++letter) {
    const std::string name = std::string(1, letter) + ":F.TXT";
    FileId f = 0;
    // The same name is tried before and after the drive's folder is made, so DiskNotReady stands
    // for a missing folder and not for a bad letter. The letter L, outside the range, gives
    // DeviceUnavailable.
    EXPECT_EQ(files.open(name, FileMode::Write, f), IoError::DiskNotReady) << letter;
    t.makeDrive(letter);
    ASSERT_EQ(files.open(name, FileMode::Write, f), IoError::Ok) << letter;
    ASSERT_EQ(files.write(f, std::string(1, letter)), IoError::Ok);
    ASSERT_EQ(files.close(f), IoError::Ok);
    EXPECT_EQ(t.readFile(name), std::string(1, letter));
  }
  EXPECT_EQ(readAll("e:F.TXT"), "E");  // either case names the drive
  FileId f = 0;
  EXPECT_EQ(files.open("L:F.TXT", FileMode::Write, f), IoError::DeviceUnavailable);
  EXPECT_EQ(files.open("A:", FileMode::Write, f), IoError::BadFileName);
  EXPECT_EQ(files.open("A:NONE.TXT", FileMode::Read, f), IoError::FileNotFound);
  bool exists = true;
  std::int64_t bytes = 0;
  EXPECT_EQ(files.probe("A:F.TXT", exists, bytes), IoError::Ok);
  EXPECT_TRUE(exists);
  EXPECT_EQ(bytes, 1);
  // For probe a missing file is an answer and not a failure: the code is Ok and exists is false,
  // whereas open reports FileNotFound for the same name.
  EXPECT_EQ(files.probe("A:NONE.TXT", exists, bytes), IoError::Ok);
  EXPECT_FALSE(exists);
  EXPECT_EQ(t.listing(), "");  // nothing landed in the current directory
}

TEST_F(PosixFilesTest, ASuppliedFileIsTakenFromTheCurrentFolderFirst) {
  std::ofstream(t.suppliedDir() + "/NUMBRAX2.HLP") << "installed";
  auto readSupplied = [&](std::string& out) {
    FileId f = 0;
    IoError code = files.openSupplied("NUMBRAX2.HLP", f);
    // The text is read only after a successful open; on failure the caller's string keeps its
    // earlier content, so look at the code first.
    if (code == IoError::Ok) files.read(f, 100, out), files.close(f);
    return code;
  };
  std::string got;
  ASSERT_EQ(readSupplied(got), IoError::Ok);
  EXPECT_EQ(got, "installed");
  t.writeFile("NUMBRAX2.HLP", "local");
  ASSERT_EQ(readSupplied(got), IoError::Ok);
  EXPECT_EQ(got, "local");
  fs::remove(t.path("NUMBRAX2.HLP"));
  fs::remove(t.suppliedDir() + "/NUMBRAX2.HLP");
  EXPECT_EQ(readSupplied(got), IoError::FileNotFound);
  // The program copied to a folder of its own, without the folder of the supplied files.
  fs::remove_all(t.suppliedDir());
  // A missing supplied folder gives the same code as a missing file in it, not PathNotFound.
  EXPECT_EQ(readSupplied(got), IoError::FileNotFound);
}

// ---------------------------------------------------------------- replacing a file whole

TEST_F(PosixFilesTest, AReplacementLeavesTheOldFileUntilItIsCommitted) {
  t.writeFile("NUMBRAX2.DAT", "old");
  FileId f = 0;
  ASSERT_EQ(files.openReplacement("NUMBRAX2.DAT", f), IoError::Ok);
  ASSERT_EQ(files.write(f, "new content"), IoError::Ok);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "old");
  ASSERT_EQ(files.commitReplacement(f), IoError::Ok);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "new content");
  // The temporary file has gone from the folder as well; the commit leaves the final name and
  // nothing beside it.
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(files.abandonReplacement(f), IoError::Ok);  // too late: nothing happens
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "new content");
}

TEST_F(PosixFilesTest, AReplacementCreatesAMissingFile) {
  t.makeDrive('A');
  FileId f = 0;
  ASSERT_EQ(files.openReplacement("A:COPY.DAT", f), IoError::Ok);
  ASSERT_EQ(files.write(f, "copied"), IoError::Ok);
  ASSERT_EQ(files.commitReplacement(f), IoError::Ok);
  EXPECT_EQ(t.readFile("A:COPY.DAT"), "copied");
  EXPECT_EQ(fs::directory_iterator(t.makeDrive('A'))->path().filename(), "COPY.DAT");
}

TEST_F(PosixFilesTest, AnAbandonedOrClosedReplacementLeavesTheOldFileAndNoTemporaryFile) {
  // The three ways are an explicit abandon, an ordinary close and closing everything. The new
  // content takes the name through commitReplacement alone, so a caller that forgets the commit
  // loses its new data and keeps the old file.
  for (int way = 0; way < 3; ++way) {
    t.writeFile("NUMBRAX2.HDR", "old");
    FileId f = 0;
    ASSERT_EQ(files.openReplacement("NUMBRAX2.HDR", f), IoError::Ok);
    ASSERT_EQ(files.write(f, "half"), IoError::Ok);
    EXPECT_NE(t.listing(), "NUMBRAX2.HDR");  // the temporary file is beside it meanwhile
    if (way == 0) {
      EXPECT_EQ(files.abandonReplacement(f), IoError::Ok);
    } else if (way == 1) {
      EXPECT_EQ(files.close(f), IoError::Ok);
    } else {
      files.closeAll();
    }
    EXPECT_EQ(t.listing(), "NUMBRAX2.HDR") << way;
    EXPECT_EQ(t.readFile("NUMBRAX2.HDR"), "old");
  }
}

TEST_F(PosixFilesTest, AReplacementKeepsThePermissionsOfTheFileItReplaces) {
  t.writeFile("PRIVATE.DAT", "old");
  ASSERT_EQ(::chmod(t.path("PRIVATE.DAT").c_str(), 0600), 0);
  FileId f = 0;
  ASSERT_EQ(files.openReplacement("PRIVATE.DAT", f), IoError::Ok);
  ASSERT_EQ(files.write(f, "new"), IoError::Ok);
  ASSERT_EQ(files.commitReplacement(f), IoError::Ok);
  struct stat st = {};
  // The content was written to a different file that took over the name, so the permission bits
  // had to be carried across. The mask 0777 removes the file-type bits that st_mode also holds.
  ASSERT_EQ(::stat(t.path("PRIVATE.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PosixFilesTest, AReplacementCannotBeOpenedWhereNoFileCanBe) {
  fs::create_directories(t.path("SUB"));
  FileId f = 0;
  // These failures come when the replacement is opened, before any data has been written, and no
  // temporary file stays behind.
  EXPECT_EQ(files.openReplacement("SUB", f), IoError::BadFileName);
  EXPECT_EQ(files.openReplacement("NOFOLDER/X.DAT", f), IoError::PathNotFound);
  EXPECT_EQ(files.openReplacement("D:X.DAT", f), IoError::DiskNotReady);
  EXPECT_EQ(t.listing(), "SUB");
}

// ---------------------------------------------------------------- a fresh file

// Whatever held the name (a file, a read-only file, a link to a file or to nowhere) is
// removed, and the new file is written without reaching anything it pointed to.
TEST_F(PosixFilesTest, AFreshFileReplacesWhateverHeldItsNameWithoutWritingThroughIt) {
  enum Leftover { None, Plain, ReadOnly, Symbolic, Hard, Dangling };
  for (Leftover left : {None, Plain, ReadOnly, Symbolic, Hard, Dangling}) {
    t.writeFile("KEEP.TXT", "kept");
    if (left == Plain || left == ReadOnly) t.writeFile("TEMP.DAT", "old records");
    if (left == ReadOnly) {
      // A file with mode 0444 cannot be opened for writing by an ordinary user, but removing its
      // name depends on the permissions of the folder.
      ASSERT_EQ(::chmod(t.path("TEMP.DAT").c_str(), 0444), 0);
    }
    if (left == Symbolic) fs::create_symlink(t.path("KEEP.TXT"), t.path("TEMP.DAT"));
    if (left == Hard) fs::create_hard_link(t.path("KEEP.TXT"), t.path("TEMP.DAT"));
    if (left == Dangling) fs::create_symlink(t.path("NOWHERE.TXT"), t.path("TEMP.DAT"));
    FileId f = 0;
    ASSERT_EQ(files.openFresh("TEMP.DAT", f), IoError::Ok) << left;
    ASSERT_EQ(files.write(f, "new"), IoError::Ok);
    ASSERT_EQ(files.close(f), IoError::Ok);
    EXPECT_EQ(t.readFile("TEMP.DAT"), "new") << left;
    EXPECT_EQ(t.readFile("KEEP.TXT"), "kept") << left;
    EXPECT_FALSE(fs::is_symlink(t.path("TEMP.DAT"))) << left;
    // A count of 1 shows that TEMP.DAT no longer shares its inode with KEEP.TXT. The listing after
    // it covers the dangling link: writing through that would have created NOWHERE.TXT.
    EXPECT_EQ(fs::hard_link_count(t.path("TEMP.DAT")), 1u) << left;
    EXPECT_EQ(t.listing(), "KEEP.TXT TEMP.DAT") << left;
    fs::remove(t.path("TEMP.DAT"));
  }
  fs::create_directories(t.path("SUB"));
  FileId f = 0;
  // A folder is the exception: it is not removed to make room but refused.
  EXPECT_EQ(files.openFresh("SUB", f), IoError::BadFileName);
  EXPECT_EQ(files.openFresh("NOFOLDER/X.DAT", f), IoError::PathNotFound);
}

// A file read whole that memory cannot hold is refused before it is read.
TEST_F(PosixFilesTest, AWholeFileTooLargeForMemoryIsOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address checker ends the program on an allocation this large";
#endif
  // With mode 1 Linux grants an allocation of any size, so the refusal tested here would not
  // happen. Where the entry cannot be read the string stays empty and the test goes on.
  std::string overcommit;
  std::ifstream("/proc/sys/vm/overcommit_memory") >> overcommit;
  if (overcommit == "1") GTEST_SKIP() << "this system grants any allocation, and fails it later";
  t.writeFile("NUMBRAX2.HDR", "");
  // The file is a hole of 2 to the power of 42 bytes, which takes up no such space on the disk.
  if (::truncate(t.path("NUMBRAX2.HDR").c_str(), off_t(1) << 42) != 0)
    GTEST_SKIP() << "this file system holds no file of four terabytes";
  FileId f = 0;
  ASSERT_EQ(files.open("NUMBRAX2.HDR", FileMode::ReadWrite, f), IoError::Ok);
  std::int64_t length = 0;
  ASSERT_EQ(files.length(f, length), IoError::Ok);
  std::string bytes = "unchanged";
  EXPECT_EQ(files.read(f, std::size_t(length), bytes), IoError::OutOfMemory);
  // The refusal leaves the caller's buffer as it was, unlike a read at the end of a file, which
  // empties it.
  EXPECT_EQ(bytes, "unchanged");
  EXPECT_EQ(files.close(f), IoError::Ok);
}

// ---------------------------------------------------------------- stale temporary files

TEST(ReplacementTemporaryName, IsTheProgramsOwnForm) {
  struct Case {
    std::string name;
    bool temporary;
  };
  // The accepted form is a dot, a name that is not empty, ".numbrax2-" and then exactly six
  // letters or digits. The rejected names each break one part: no marker, nothing before the
  // marker, no leading dot, five characters, a hyphen among the six, or seven characters.
  for (const Case& c :
       {Case{".NUMBRAX2.HDR.numbrax2-a1B2c3", true}, Case{".X.numbrax2-ZZZZZZ", true},
        Case{".NUMBRAX2.HDR.a1B2c3", false},  // a dot name the user chose
        Case{".HIDDEN", false}, Case{".numbrax2-a1B2c3", false},
        Case{"NUMBRAX2.HDR.numbrax2-a1B2c3", false}, Case{".X.numbrax2-a1B2c", false},
        Case{".X.numbrax2-a1B-c3", false}, Case{".X.numbrax2-a1B2c3d", false}}) {
    EXPECT_EQ(isReplacementTemporary(c.name), c.temporary) << c.name;
  }
}

// A copy of the program ended in the middle of a replacement leaves its temporary file;
// the next copy that works in that folder removes it, and nothing else.
class StaleTemporaries : public PosixFilesTest {
 protected:
  // A temporary file as an ended copy leaves it: made by this user, with nobody's lock.
  void leave(const std::string& name, const std::string& bytes = "half a copy") {
    t.writeFile(name, bytes);
  }
  // A temporary file that a running copy holds (its own open file, locked).
  int hold(const std::string& name) {
    t.writeFile(name, "being written");
    // A flock lock belongs to the open file and not to the process, so this separate open
    // conflicts with a lock that PosixFiles tries on the same file, although both are in one
    // process. Closing the returned descriptor, which is the caller's task, releases the lock.
    int fd = ::open(t.path(name).c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
  }
  std::string driveListing(char letter) {
    // The set puts the names in order, since a directory iterator gives them in no particular one.
    // Names with a leading dot are included, so leftovers show up.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(t.makeDrive(letter)))
      names.insert(entry.path().filename().string());
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
  }
};

TEST_F(StaleTemporaries, AreRemovedBeforeAReplacementInTheirFolder) {
  leave(".NUMBRAX2.HDR.numbrax2-AAAAAA");
  leave(".NUMBRAX2.DAT.numbrax2-BBBBBB");
  const int held = hold(".NUMBRAX2.PRC.numbrax2-CCCCCC");
  leave(".HIDDEN.TXT");  // the user's own files with a leading dot
  leave(".NUMBRAX2.HDR.DDDDDD");
  fs::create_directories(t.path(".SUB.numbrax2-EEEEEE"));  // not a file
  ASSERT_EQ(::symlink("PLAIN", t.path(".LINK.numbrax2-FFFFFF").c_str()), 0);
  FileId f = 0;
  // The files object already existed when the leftovers were planted, so they cannot have been
  // cleared at its start: opening the replacement has to do it. The two unlocked files go; the
  // locked one, the names of another form, the folder and the link stay.
  ASSERT_EQ(files.openReplacement("NUMBRAX2.HDR", f), IoError::Ok);
  ASSERT_EQ(files.write(f, "new"), IoError::Ok);
  ASSERT_EQ(files.commitReplacement(f), IoError::Ok);
  EXPECT_EQ(t.listing(), std::string(".HIDDEN.TXT .LINK.numbrax2-FFFFFF .NUMBRAX2.HDR.DDDDDD ") +
                             ".NUMBRAX2.PRC.numbrax2-CCCCCC .SUB.numbrax2-EEEEEE NUMBRAX2.HDR");
  EXPECT_EQ(t.readFile(".NUMBRAX2.PRC.numbrax2-CCCCCC"), "being written");
  ::close(held);
}

TEST_F(StaleTemporaries, AreRemovedWhenTheProgramFirstOpensAFileOnTheirDrive) {
  t.makeDrive('A');
  t.writeFile("A:NUMBRAX2.DAT", "formats");
  leave("A:.NUMBRAX2.DAT.numbrax2-AAAAAA", std::string(100000, 'x'));
  // Opening for reading is enough to clear the drive, and the file asked for still reads
  // correctly.
  EXPECT_EQ(readAll("A:NUMBRAX2.DAT"), "formats");
  EXPECT_EQ(driveListing('A'), "NUMBRAX2.DAT");
}

// A start that opens no file at all still clears the working folder.
TEST_F(StaleTemporaries, AreRemovedFromTheWorkingFolderAtStart) {
  leave(".NUMBRAX2.DAT.numbrax2-AAAAAA");
  leave(".WEEK1.PDF.numbrax2-BBBBBB", "%PDF-1.5 half");
  const int held = hold(".NUMBRAX2.HDR.numbrax2-CCCCCC");
  leave("TEMP.DAT", "the formats file's own scratch file");
  DiskLayout layout;
  layout.currentDir = t.path("");
  // The constructor alone does the clearing, before any operation is called. TEMP.DAT stays
  // because its name has not the temporary form, and the held file because of its lock.
  PosixFiles started(layout);
  EXPECT_EQ(t.listing(), ".NUMBRAX2.HDR.numbrax2-CCCCCC TEMP.DAT");
  ::close(held);
}

// A run beside a copy of the program that has the folder open leaves every temporary
// file where it is, at its start and when it writes a replacement there.
TEST_F(StaleTemporaries, StayWhenTheLayoutSaysNotToSweep) {
  leave(".NUMBRAX2.DAT.numbrax2-AAAAAA");
  leave(".WEEK1.PDF.numbrax2-BBBBBB", "%PDF-1.5 half");
  DiskLayout layout;
  layout.currentDir = t.path("");
  // Clearing is the default, as the tests that leave this field alone show. Turning it off spares
  // the leftovers of others only: the temporary file of this object's own replacement is still
  // gone after the commit.
  layout.sweepStale = false;
  PosixFiles beside(layout);
  FileId f = 0;
  ASSERT_EQ(beside.openReplacement("WEEK2.PDF", f), IoError::Ok);
  ASSERT_EQ(beside.write(f, "%PDF"), IoError::Ok);
  ASSERT_EQ(beside.commitReplacement(f), IoError::Ok);
  EXPECT_EQ(t.listing(), ".NUMBRAX2.DAT.numbrax2-AAAAAA .WEEK1.PDF.numbrax2-BBBBBB WEEK2.PDF");
}

// Whatever the run first does on a drive, asking whether a file is there included, clears
// that drive's folder; a drive the run never uses is left alone.
TEST_F(StaleTemporaries, AreRemovedTheFirstTimeTheRunNamesAFileOnTheirDrive) {
  struct Case {
    const char* what;
    std::function<void(PosixFiles&)> touch;
  };
  const Case cases[] = {
      {"probe",
       [](PosixFiles& f) {
         bool exists = false;
         std::int64_t bytes = 0;
         f.probe("A:NUMBRAX2.HDR", exists, bytes);
       }},
      {"sameFile",
       [](PosixFiles& f) {
         bool same = false;
         // The first name is a missing file in the working folder, yet drive A must be cleared all
         // the same, because the second name lies there.
         f.sameFile("NUMBRAX2.HDR", "A:NUMBRAX2.HDR", same);
       }},
      {"remove", [](PosixFiles& f) { f.remove("A:MISSING.TXT"); }},
      {"rename", [](PosixFiles& f) { f.rename("A:MISSING.TXT", "A:OTHER.TXT"); }},
      {"open",
       [](PosixFiles& f) {
         FileId id = 0;
         f.open("A:MISSING.TXT", FileMode::Read, id);
       }},
  };
  for (const Case& c : cases) {
    t.makeDrive('A');
    t.makeDrive('B');
    leave("A:.NUMBRAX2.HDR.numbrax2-AAAAAA", std::string(1000, 'x'));
    leave("B:.NUMBRAX2.HDR.numbrax2-BBBBBB");
    DiskLayout layout;
    layout.currentDir = t.path("");
    layout.driveDir = [&](char letter) { return t.makeDrive(letter); };
    // A new object in each round makes the operation under test the first one to name drive A.
    // Constructing it clears the working folder but no drive, which the check before the touch
    // confirms.
    PosixFiles started(layout);
    EXPECT_EQ(driveListing('A'), ".NUMBRAX2.HDR.numbrax2-AAAAAA") << c.what << ": before";
    // The results are ignored, since the files named do not exist and several of these calls fail.
    // The clearing must not depend on success.
    c.touch(started);
    EXPECT_EQ(driveListing('A'), "") << c.what;
    EXPECT_EQ(driveListing('B'), ".NUMBRAX2.HDR.numbrax2-BBBBBB") << c.what;
  }
}

// A disk put into a drive's folder during the run (a stick mounted there) is another folder:
// it is cleared the first time the run uses it, though the folder was cleared before.
TEST_F(StaleTemporaries, AreRemovedFromADiskThatCameIntoTheDrivesFolderLater) {
  const std::string folder = t.makeDrive('A');
  bool exists = false;
  std::int64_t bytes = 0;
  ASSERT_EQ(files.probe("A:NUMBRAX2.HDR", exists, bytes), IoError::Ok);
  // The new folder has the same path but another inode, so remembering cleared folders by path or
  // letter would miss it. The old one is moved aside and not deleted, because a deleted folder's
  // inode number could be given to the new one.
  fs::rename(folder, folder + ".before");
  fs::create_directories(folder);
  leave("A:.NUMBRAX2.HDR.numbrax2-AAAAAA");
  ASSERT_EQ(files.probe("A:NUMBRAX2.HDR", exists, bytes), IoError::Ok);
  EXPECT_EQ(driveListing('A'), "");
}

// Two copies of the program (two working folders) share drive A: the second one's
// replacement there leaves the first one's temporary file alone.
TEST_F(StaleTemporaries, ARunningCopysTemporaryFileStays) {
  t.makeDrive('A');
  FileId first = 0, second = 0;
  ASSERT_EQ(files.openReplacement("A:NUMBRAX2.DAT", first), IoError::Ok);
  ASSERT_EQ(files.write(first, "first copy"), IoError::Ok);
  DiskLayout layout;
  layout.currentDir = t.path("");
  layout.driveDir = [&](char letter) { return t.makeDrive(letter); };
  PosixFiles other(layout);
  // At this point the first object still has its temporary file open in the same folder, under a
  // name of the form that gets cleared. It must survive this sweep, or the first object's commit
  // below would have nothing to put in place.
  ASSERT_EQ(other.openReplacement("A:NUMBRAX2.HDR", second), IoError::Ok);
  ASSERT_EQ(other.commitReplacement(second), IoError::Ok);
  ASSERT_EQ(files.commitReplacement(first), IoError::Ok);
  EXPECT_EQ(t.readFile("A:NUMBRAX2.DAT"), "first copy");
  EXPECT_EQ(driveListing('A'), "NUMBRAX2.DAT NUMBRAX2.HDR");
}

// ---------------------------------------------------------------- the test double

TEST(FaultyFilesTest, FailsTheNthOperationOfAKindAndThenWorks) {
  TestPlatform t;
  // Works on the wrapper itself and not on real(). With the arguments 2 and 1 the first write to
  // OUT.TXT passes, the second and third fail with DiskFull, and the fourth passes again.
  t.files.fail(FileOp::Write, IoError::DiskFull, 2, 1, "OUT.TXT");
  FileId f = 0;
  ASSERT_EQ(t.files.open("OUT.TXT", FileMode::Write, f), IoError::Ok);
  EXPECT_EQ(t.files.write(f, "1"), IoError::Ok);
  EXPECT_EQ(t.files.write(f, "2"), IoError::DiskFull);
  EXPECT_EQ(t.files.write(f, "3"), IoError::DiskFull);
  EXPECT_EQ(t.files.write(f, "4"), IoError::Ok);
  // Calls that were made to fail are counted too. They write nothing, so the file ends up as "14".
  EXPECT_EQ(t.files.calls(FileOp::Write), 4);
  ASSERT_EQ(t.files.close(f), IoError::Ok);
  EXPECT_EQ(t.readFile("OUT.TXT"), "14");
}

}  // namespace
