#include "formats/formats_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/sparse_file.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

const std::string pleaseWait = std::string(34, ' ') + "PLEASE WAIT" + std::string(35, ' ');

TEST(LoadFormats, NoFileCreatesAnEmptyOneAndAnEmptyTable) {
  TestPlatform t;
  loadFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_TRUE(t.app.formats.formatsLoaded);
  EXPECT_EQ(t.app.formats.formatCount, 0);
  ASSERT_TRUE(t.fileExists("NUMBRAX2.DAT"));
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "");
  EXPECT_EQ(t.text(25, 1, 80), pleaseWait);
  EXPECT_EQ(t.colorsAt(25, 35, 1), "13");
  EXPECT_FALSE(t.screen.cursorVisible());
}

TEST(LoadFormats, CountsOnlyWholeRecords) {
  const auto two = numbered(2);
  struct Case {
    std::size_t bytes;
    int count;
  } cases[] = {{0, 0}, {70, 0}, {71, 1}, {141, 1}, {142, 2}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", image(two).substr(0, c.bytes));
    loadFormats(t.app);
    EXPECT_EQ(t.app.formats.formatCount, c.count) << c.bytes << " bytes";
    for (int i = 1; i <= c.count; ++i) EXPECT_EQ(t.app.formats.entries[i], two[i - 1]);
  }
}

TEST(LoadFormats, LongFileShowsHundredAndRewriteKeepsTheRest) {
  TestPlatform t;
  const auto all = numbered(150);
  t.writeFile("NUMBRAX2.DAT", image(all));
  loadFormats(t.app);
  ASSERT_EQ(t.app.formats.formatCount, 100);
  EXPECT_EQ(t.app.formats.entries[100], all[99]);

  // A change to the table, then the rewrite: the 50 records past the 100th follow unchanged.
  t.app.formats.entries[1].formatName = padded("Changed", 20);
  t.app.formats.tableChanged = TableChange::ListPending;
  saveFormats(t.app);
  auto expected = all;
  expected[0].formatName = padded("Changed", 20);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(expected));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
}

// The records past the 100th stay in the file and follow the table wherever a later
// rewrite puts its end: after a format is deleted and after one is added again.
TEST(LoadFormats, RecordsPastTheHundredthFollowTheTableThroughEveryRewrite) {
  TestPlatform t;
  auto all = numbered(150);
  t.writeFile("NUMBRAX2.DAT", image(all) + "cut");
  loadFormats(t.app);
  auto rewrite = [&] {
    t.app.formats.tableChanged = TableChange::ListPending;
    saveFormats(t.app);
    EXPECT_EQ(int(t.app.abortFlag), 0);
  };
  FormatTable& table = t.app.formats;
  for (int i = 5; i < 100; ++i) table.entries[std::size_t(i)] = table.entries[std::size_t(i) + 1];
  table.formatCount = 99;
  all.erase(all.begin() + 4);
  rewrite();
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(all));

  table.formatCount = 100;
  table.entries[100] = format("Added");
  all.insert(all.begin() + 99, format("Added"));
  rewrite();
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(all));
  rewrite();
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(all));
}

// A huge file (2 GiB, mostly holes) loads as a short one does: only the 100 records the
// table holds are read. The rewrite copies every record past them over unchanged, drops
// the cut record at the end as the count rule does, and leaves the holes holes.
TEST(LoadFormats, HugeFileReadsOnlyTheTableAndItsRewriteCopiesTheRest) {
  TestPlatform t;
  const auto f = numbered(150);
  const std::int64_t records = (std::int64_t(2) << 30) / 71;
  const std::int64_t middle = records / 2;
  const std::string path = t.path("NUMBRAX2.DAT");
  ASSERT_TRUE(sparse::make(path, records * 71 + 30,
                           {{0, image({f.begin(), f.begin() + 101})},
                            {(middle - 1) * 71, formatImage(f[120])},
                            {(records - 1) * 71, formatImage(f[149])},
                            {records * 71, std::string(30, 'x')}}));
  loadFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  ASSERT_EQ(t.app.formats.formatCount, 100);
  EXPECT_EQ(tableOf(t.app), std::vector<WorksheetFormat>(f.begin(), f.begin() + 100));
  EXPECT_LE(t.files.bytesRead(), 100 * 71);

  t.app.formats.entries[1].formatName = padded("Changed", 20);
  t.app.formats.tableChanged = TableChange::ListPending;
  saveFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(sparse::length(path), records * 71);
  auto shown = std::vector<WorksheetFormat>(f.begin(), f.begin() + 100);
  shown[0].formatName = padded("Changed", 20);
  EXPECT_EQ(sparse::readAt(path, 0, 7100), image(shown));
  EXPECT_EQ(sparse::readAt(path, 7100, 71), formatImage(f[100]));
  EXPECT_EQ(sparse::readAt(path, 7100 + 71, 71), std::string(71, '\0'));
  EXPECT_EQ(sparse::readAt(path, (middle - 1) * 71, 71), formatImage(f[120]));
  EXPECT_EQ(sparse::readAt(path, (records - 1) * 71, 71), formatImage(f[149]));
  EXPECT_LT(sparse::allocated(path), std::int64_t(64) << 20);
}

TEST(LoadFormats, AbandonedOpenOrReadLeavesTableUnloaded) {
  struct Case {
    FileOp op;
    int skip;
  } cases[] = {{FileOp::Open, 0}, {FileOp::Length, 0}, {FileOp::Read, 1}, {FileOp::Close, 0}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
    t.app.formats.formatCount = 7;  // whatever the table held before
    t.files.fail(c.op, IoError::DiskNotReady, 1, c.skip, "NUMBRAX2.DAT");
    t.keys.press(keys::esc);
    loadFormats(t.app);
    EXPECT_EQ(int(t.app.abortFlag), 1);
    EXPECT_FALSE(t.app.formats.formatsLoaded);
    if (c.op != FileOp::Close) {
      EXPECT_EQ(t.app.formats.formatCount, 7);
    }
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  }
}

TEST(LoadFormats, RetriedReadCompletesTheLoad) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  t.files.fail(FileOp::Read, IoError::DiskMediaError, 1, 1);
  t.keys.press("x");
  loadFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_TRUE(t.app.formats.formatsLoaded);
  EXPECT_EQ(tableOf(t.app), numbered(3));
}

TEST(SaveFormats, WritesTheTableAndLeavesNoScratchFile) {
  TestPlatform t;
  setTable(t.app, numbered(4));
  t.app.formats.tableChanged = TableChange::SavePending;
  saveFormats(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(4)));
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
  EXPECT_EQ(t.text(25, 1, 80), pleaseWait);
}

TEST(SaveFormats, EmptyTableGivesEmptyFile) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(2)));
  setTable(t.app, {});
  saveFormats(t.app);
  ASSERT_TRUE(t.fileExists("NUMBRAX2.DAT"));
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), "");
}

TEST(SaveFormats, LeftOverScratchFileAddsNothing) {
  TestPlatform t;
  t.writeFile("TEMP.DAT", image(numbered(50, "Old")));
  setTable(t.app, numbered(30));
  saveFormats(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(30)));
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
}

// A TEMP.DAT left behind as a link is removed, never written through: the file it points
// to keeps its bytes (or, for a link to nowhere, is not created), and NUMBRAX2.DAT is a
// file of its own.
TEST(SaveFormats, ScratchFileLeftAsALinkIsReplacedNotWrittenThrough) {
  enum Link { Symbolic, Hard, Dangling };
  struct Case {
    const char* what;
    Link link;
  } cases[] = {{"symbolic link", Symbolic}, {"hard link", Hard}, {"link to nowhere", Dangling}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("KEEP.TXT", "a letter to keep");
    const std::string target = t.path(c.link == Dangling ? "NOWHERE.TXT" : "KEEP.TXT");
    if (c.link == Hard)
      fs::create_hard_link(target, t.path("TEMP.DAT"));
    else
      fs::create_symlink(target, t.path("TEMP.DAT"));
    setTable(t.app, numbered(3));
    t.app.formats.tableChanged = TableChange::SavePending;
    saveFormats(t.app);
    EXPECT_EQ(int(t.app.abortFlag), 0) << c.what;
    EXPECT_EQ(t.readFile("KEEP.TXT"), "a letter to keep") << c.what;
    EXPECT_EQ(t.listing(), "KEEP.TXT NUMBRAX2.DAT") << c.what;
    EXPECT_FALSE(fs::is_symlink(t.path("NUMBRAX2.DAT"))) << c.what;
    EXPECT_EQ(fs::hard_link_count(t.path("NUMBRAX2.DAT")), 1u) << c.what;
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3))) << c.what;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear) << c.what;
  }
}

// A formats file on a disk shared read-only loads without a prompt (there is only reading
// to do, and a missing one is no error either); only writing a change meets the
// protection, and the change stays in memory to be written later.
TEST(LoadFormats, ReadOnlyDiskLoadsWithoutAPrompt) {
  for (int stored : {3, -1}) {
    TestPlatform t;
    if (stored >= 0) t.writeFile("NUMBRAX2.DAT", image(numbered(stored)));
    t.files.writeProtect();
    loadFormats(t.app);  // no key is scripted: any prompt would fail the test
    EXPECT_EQ(int(t.app.abortFlag), 0) << stored;
    EXPECT_TRUE(t.app.formats.formatsLoaded) << stored;
    EXPECT_EQ(tableOf(t.app), numbered(stored < 0 ? 0 : stored)) << stored;
    EXPECT_EQ(t.listing(), stored < 0 ? "" : "NUMBRAX2.DAT") << stored;
  }
}

TEST(SaveFormats, ReadOnlyDiskIsReportedWhenAChangeIsWritten) {
  TestPlatform t;
  const std::string old = image(numbered(2));
  t.writeFile("NUMBRAX2.DAT", old);
  t.files.writeProtect();
  loadFormats(t.app);
  ASSERT_TRUE(t.app.formats.formatsLoaded);
  t.app.formats.entries[3] = format("New");
  t.app.formats.formatCount = 3;
  t.app.formats.tableChanged = TableChange::SavePending;
  t.keys.check([&] { EXPECT_EQ(t.text(25, 19, 16), " DISK PROTECTED "); });
  t.keys.press(keys::esc);
  saveFormats(t.app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::SavePending);

  t.files.writeProtect(false);
  saveFormats(t.app);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old + formatImage(format("New")));
}

TEST(SaveFormats, FileDeletedFromOutsideIsWrittenAgain) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  loadFormats(t.app);
  std::remove(t.path("NUMBRAX2.DAT").c_str());
  t.app.formats.tableChanged = TableChange::ListPending;
  saveFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
}

// Whatever step of the rewrite is abandoned, the old file stays whole and the table in
// memory stays pending, to be written again.
TEST(SaveFormats, AbandonedStepLeavesOldFileAndPendingTable) {
  struct Case {
    const char* step;
    FileOp op;
    int skip;
  } cases[] = {
      {"open", FileOp::Open, 0},         {"first write", FileOp::Write, 0},
      {"third write", FileOp::Write, 2}, {"flush", FileOp::Flush, 0},
      {"close", FileOp::Close, 0},       {"rename", FileOp::Rename, 0},
  };
  const std::string old = image(numbered(2, "Old"));
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", old);
    setTable(t.app, numbered(5));
    t.app.formats.tableChanged = TableChange::ListPending;
    t.files.fail(c.op, IoError::DiskFull, 1, c.skip);
    t.keys.press(keys::esc);
    saveFormats(t.app);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old) << c.step;
    EXPECT_EQ(t.listing(), "NUMBRAX2.DAT") << c.step;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending) << c.step;
    EXPECT_EQ(tableOf(t.app), numbered(5)) << c.step;
    EXPECT_TRUE(t.keys.exhausted()) << c.step;
    // Only an abandoned close returns at once with the flag still up; every other step
    // goes on to close the files, which clears it.
    EXPECT_EQ(int(t.app.abortFlag), c.op == FileOp::Close ? 1 : 0) << c.step;

    // The next rewrite writes the whole table.
    saveFormats(t.app);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(5))) << c.step;
  }
}

TEST(SaveFormats, RetriedStepShowsPromptAndCompletes) {
  TestPlatform t;
  setTable(t.app, numbered(3));
  t.app.formats.tableChanged = TableChange::SavePending;
  t.files.fail(FileOp::Rename, IoError::DiskNotReady, 1);
  t.keys.press(keys::enter);
  saveFormats(t.app);
  EXPECT_EQ(int(t.app.abortFlag), 0);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
}

// Files whose `tornAt`-th read or write (counted from 1) gets only its first `tornBytes`
// bytes through and then fails, as a disk that fills up or a bad sector does halfway
// through a record. Everything else goes to the test platform's files.
// clang-format off
class TornFiles : public Files {
 public:
  TornFiles(Files& inner, FileOp op, int tornAt, IoError code)
      : inner_(inner), op_(op), tornAt_(tornAt), code_(code) {}
  static constexpr std::size_t tornBytes = 30;

  IoError open(const std::string& n, FileMode m, FileId& f) override { return inner_.open(n, m, f); }
  IoError openSupplied(const std::string& n, FileId& f) override { return inner_.openSupplied(n, f); }
  IoError close(FileId f) override { return inner_.close(f); }
  IoError length(FileId f, std::int64_t& b) override { return inner_.length(f, b); }
  IoError seek(FileId f, std::int64_t o) override { return inner_.seek(f, o); }
  IoError read(FileId f, std::size_t count, std::string& bytes) override {
    if (op_ == FileOp::Read && ++count_ == tornAt_) {
      std::string part;
      inner_.read(f, tornBytes, part);
      return code_;
    }
    return inner_.read(f, count, bytes);
  }
  IoError readLine(FileId f, std::string& l, bool& e) override { return inner_.readLine(f, l, e); }
  IoError write(FileId f, std::string_view bytes) override {
    if (op_ == FileOp::Write && ++count_ == tornAt_) {
      inner_.write(f, bytes.substr(0, tornBytes));
      return code_;
    }
    return inner_.write(f, bytes);
  }
  IoError flush(FileId f) override { return inner_.flush(f); }
  IoError remove(const std::string& n) override { return inner_.remove(n); }
  IoError rename(const std::string& a, const std::string& b) override { return inner_.rename(a, b); }
  IoError sameFile(const std::string& a, const std::string& b, bool& s) override {
    return inner_.sameFile(a, b, s);
  }
  IoError probe(const std::string& n, bool& e, std::int64_t& b) override { return inner_.probe(n, e, b); }
  IoError openReplacement(const std::string& n, FileId& f) override { return inner_.openReplacement(n, f); }
  IoError commitReplacement(FileId f) override { return inner_.commitReplacement(f); }
  IoError abandonReplacement(FileId f) override { return inner_.abandonReplacement(f); }
  IoError openFresh(const std::string& n, FileId& f) override { return inner_.openFresh(n, f); }
  void closeAll() override { inner_.closeAll(); }

 private:
  Files& inner_;
  FileOp op_;
  int tornAt_;
  IoError code_;
  int count_ = 0;
};
// clang-format on

// A retried record goes to its own place in the file, whatever the failed attempt got
// through, so no record is shifted.
TEST(SaveFormats, RetryAfterAWriteFailedHalfwayLeavesNoStrayBytes) {
  TestPlatform t;
  TornFiles torn(t.files, FileOp::Write, 3, IoError::DiskFull);
  App app{t.screen, t.keys, t.printer, torn, t.clock, t.random};
  t.writeFile("NUMBRAX2.DAT", image(numbered(2, "Old")));
  setTable(app, numbered(5));
  app.formats.tableChanged = TableChange::ListPending;
  t.keys.check([&] { EXPECT_EQ(t.text(25, 19, 14), " DISK IS FULL "); });
  t.keys.press("x");
  saveFormats(app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(int(app.abortFlag), 0);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(5)));
  EXPECT_EQ(app.formats.tableChanged, TableChange::Clear);
}

TEST(LoadFormats, RetryAfterAReadFailedHalfwayLoadsEveryRecordWhole) {
  TestPlatform t;
  TornFiles torn(t.files, FileOp::Read, 2, IoError::DiskMediaError);
  App app{t.screen, t.keys, t.printer, torn, t.clock, t.random};
  t.writeFile("NUMBRAX2.DAT", image(numbered(4)));
  t.keys.press("x");
  loadFormats(app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(int(app.abortFlag), 0);
  EXPECT_TRUE(app.formats.formatsLoaded);
  EXPECT_EQ(tableOf(app), numbered(4));
}

TEST(SaveFormats, QuietRewriteGivesUpWithoutPrompt) {
  TestPlatform t;
  const std::string old = image(numbered(2, "Old"));
  t.writeFile("NUMBRAX2.DAT", old);
  setTable(t.app, numbered(3));
  t.app.formats.tableChanged = TableChange::ListPending;
  t.files.fail(FileOp::Write, IoError::DiskFull, 1, 1);
  rewriteFormats(t.app, true);  // no key is scripted: any prompt would fail the test
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.text(25, 1, 80), std::string(80, ' '));

  rewriteFormats(t.app, true);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
}

}  // namespace
