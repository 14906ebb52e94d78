#include "formats/formats_file.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace fixtures;

namespace {

const std::string pleaseWait = std::string(34, ' ') + "PLEASE WAIT" + std::string(35, ' ');

TEST(LoadFormats, NoFileCreatesAnEmptyOneAndAnEmptyTable) {
  TestPlatform t;
  loadFormats(t.app);
  EXPECT_EQ(t.app.abortFlag, 0);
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

TEST(LoadFormats, AbandonedOpenOrReadLeavesTableUnloaded) {
  struct Case {
    FileOp op;
    int skip;
  } cases[] = {{FileOp::Open, 0}, {FileOp::Length, 0}, {FileOp::Read, 1}, {FileOp::Close, 0}};
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
    t.app.formats.formatCount = 7;  // whatever the table held before
    t.files.fail(c.op, ioerr::diskNotReady, 1, c.skip, "NUMBRAX2.DAT");
    t.keys.press(keys::esc);
    loadFormats(t.app);
    EXPECT_EQ(t.app.abortFlag, 1);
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
  t.files.fail(FileOp::Read, ioerr::diskMediaError, 1, 1);
  t.keys.press("x");
  loadFormats(t.app);
  EXPECT_EQ(t.app.abortFlag, 0);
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

TEST(SaveFormats, FileDeletedFromOutsideIsWrittenAgain) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  loadFormats(t.app);
  std::remove(t.path("NUMBRAX2.DAT").c_str());
  t.app.formats.tableChanged = TableChange::ListPending;
  saveFormats(t.app);
  EXPECT_EQ(t.app.abortFlag, 0);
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
      {"open", FileOp::Open, 0},   {"first write", FileOp::Write, 0},
      {"third write", FileOp::Write, 2}, {"flush", FileOp::Flush, 0},
      {"close", FileOp::Close, 0}, {"rename", FileOp::Rename, 0},
  };
  const std::string old = image(numbered(2, "Old"));
  for (const Case& c : cases) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", old);
    setTable(t.app, numbered(5));
    t.app.formats.tableChanged = TableChange::ListPending;
    t.files.fail(c.op, ioerr::diskFull, 1, c.skip);
    t.keys.press(keys::esc);
    saveFormats(t.app);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old) << c.step;
    EXPECT_EQ(t.listing(), "NUMBRAX2.DAT") << c.step;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending) << c.step;
    EXPECT_EQ(tableOf(t.app), numbered(5)) << c.step;
    EXPECT_TRUE(t.keys.exhausted()) << c.step;
    // Only an abandoned close returns at once with the flag still up; every other step
    // goes on to close the files, which clears it.
    EXPECT_EQ(t.app.abortFlag, c.op == FileOp::Close ? 1 : 0) << c.step;

    // The next rewrite writes the whole table.
    saveFormats(t.app);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(5))) << c.step;
  }
}

TEST(SaveFormats, RetriedStepShowsPromptAndCompletes) {
  TestPlatform t;
  setTable(t.app, numbered(3));
  t.app.formats.tableChanged = TableChange::SavePending;
  t.files.fail(FileOp::Rename, ioerr::diskNotReady, 1);
  t.keys.press(keys::enter);
  saveFormats(t.app);
  EXPECT_EQ(t.app.abortFlag, 0);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
}

// Files whose `tornAt`-th read or write (counted from 1) gets only its first `tornBytes`
// bytes through and then fails, as a disk that fills up or a bad sector does halfway
// through a record. Everything else goes to the test platform's files.
class TornFiles : public Files {
 public:
  TornFiles(Files& inner, FileOp op, int tornAt, int code)
      : inner_(inner), op_(op), tornAt_(tornAt), code_(code) {}
  static constexpr std::size_t tornBytes = 30;

  int open(const std::string& n, FileMode m, FileId& f) override { return inner_.open(n, m, f); }
  int openSupplied(const std::string& n, FileId& f) override { return inner_.openSupplied(n, f); }
  int close(FileId f) override { return inner_.close(f); }
  int length(FileId f, std::int64_t& b) override { return inner_.length(f, b); }
  int seek(FileId f, std::int64_t o) override { return inner_.seek(f, o); }
  int read(FileId f, std::size_t count, std::string& bytes) override {
    if (op_ == FileOp::Read && ++count_ == tornAt_) {
      std::string part;
      inner_.read(f, tornBytes, part);
      return code_;
    }
    return inner_.read(f, count, bytes);
  }
  int readLine(FileId f, std::string& l, bool& e) override { return inner_.readLine(f, l, e); }
  int write(FileId f, std::string_view bytes) override {
    if (op_ == FileOp::Write && ++count_ == tornAt_) {
      inner_.write(f, bytes.substr(0, tornBytes));
      return code_;
    }
    return inner_.write(f, bytes);
  }
  int flush(FileId f) override { return inner_.flush(f); }
  int remove(const std::string& n) override { return inner_.remove(n); }
  int rename(const std::string& a, const std::string& b) override { return inner_.rename(a, b); }
  int sameFile(const std::string& a, const std::string& b, bool& s) override {
    return inner_.sameFile(a, b, s);
  }
  int probe(const std::string& n, bool& e, std::int64_t& b) override { return inner_.probe(n, e, b); }
  int openReplacement(const std::string& n, FileId& f) override { return inner_.openReplacement(n, f); }
  int commitReplacement(FileId f) override { return inner_.commitReplacement(f); }
  int abandonReplacement(FileId f) override { return inner_.abandonReplacement(f); }
  void closeAll() override { inner_.closeAll(); }

 private:
  Files& inner_;
  FileOp op_;
  int tornAt_;
  int code_;
  int count_ = 0;
};

// A retried record goes to its own place in the file, whatever the failed attempt got
// through, so no record is shifted.
TEST(SaveFormats, RetryAfterAWriteFailedHalfwayLeavesNoStrayBytes) {
  TestPlatform t;
  TornFiles torn(t.files, FileOp::Write, 3, ioerr::diskFull);
  App app{t.screen, t.keys, t.printer, torn, t.clock, t.random};
  t.writeFile("NUMBRAX2.DAT", image(numbered(2, "Old")));
  setTable(app, numbered(5));
  app.formats.tableChanged = TableChange::ListPending;
  t.keys.check([&] { EXPECT_EQ(t.text(25, 19, 14), " DISK IS FULL "); });
  t.keys.press("x");
  saveFormats(app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(app.abortFlag, 0);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(5)));
  EXPECT_EQ(app.formats.tableChanged, TableChange::Clear);
}

TEST(LoadFormats, RetryAfterAReadFailedHalfwayLoadsEveryRecordWhole) {
  TestPlatform t;
  TornFiles torn(t.files, FileOp::Read, 2, ioerr::diskMediaError);
  App app{t.screen, t.keys, t.printer, torn, t.clock, t.random};
  t.writeFile("NUMBRAX2.DAT", image(numbered(4)));
  t.keys.press("x");
  loadFormats(app);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(app.abortFlag, 0);
  EXPECT_TRUE(app.formats.formatsLoaded);
  EXPECT_EQ(tableOf(app), numbered(4));
}

TEST(SaveFormats, QuietRewriteGivesUpWithoutPrompt) {
  TestPlatform t;
  const std::string old = image(numbered(2, "Old"));
  t.writeFile("NUMBRAX2.DAT", old);
  setTable(t.app, numbered(3));
  t.app.formats.tableChanged = TableChange::ListPending;
  t.files.fail(FileOp::Write, ioerr::diskFull, 1, 1);
  rewriteFormats(t.app, true);  // no key is scripted: any prompt would fail the test
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), old);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.text(25, 1, 80), std::string(80, ' '));

  rewriteFormats(t.app, true);
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
}

}  // namespace
