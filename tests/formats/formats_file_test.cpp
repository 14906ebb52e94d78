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
