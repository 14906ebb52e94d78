// Copying a stretch of one file into another: the bytes land at their own places, runs of
// zero bytes are skipped but for the last piece, a source that has become shorter ends the
// copy, and a statement given up ends it with false.
#include "shell/file_copy.h"

#include <gtest/gtest.h>

#include "shell/error_recovery.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

constexpr std::int64_t chunk = 64 * 1024;

std::string pattern(std::int64_t n, char first) {
  std::string s;
  for (std::int64_t i = 0; i < n; ++i) s += char(first + i % 23);
  return s;
}

struct Copied {
  bool ok = false;
  std::string target;
  int writes = 0;
};

// Copies `bytes` bytes from offset `from` of SOURCE.DAT to offset `to` of a TARGET.DAT that
// already holds `before`, every statement handled quietly.
Copied copy(TestPlatform& t, const std::string& source, std::int64_t from, std::int64_t to,
            std::int64_t bytes, const std::string& before = "") {
  t.writeFile("SOURCE.DAT", source);
  t.writeFile("TARGET.DAT", before);
  FileId in = 0, out = 0;
  EXPECT_EQ(t.app.files.open("SOURCE.DAT", FileMode::Read, in), IoError::Ok);
  EXPECT_EQ(t.app.files.open("TARGET.DAT", FileMode::ReadWrite, out), IoError::Ok);
  const int writesBefore = t.files.calls(FileOp::Write);
  const FileStatement run = [&](const std::function<IoError()>& op) { return quietly(t.app, op); };
  Copied c;
  c.ok = copyFileRange(t.app, run, in, from, out, to, bytes);
  c.writes = t.files.calls(FileOp::Write) - writesBefore;
  t.app.files.close(in);
  t.app.files.close(out);
  c.target = t.readFile("TARGET.DAT");
  return c;
}

TEST(CopyFileRange, PutsTheBytesAtTheirPlacesAndSkipsZeroRunsButTheLast) {
  const std::string data = pattern(chunk, 'a'), zeros(std::size_t(chunk), '\0');
  struct Case {
    const char* what;
    std::string source;
    std::int64_t from, to, bytes;
    std::string before;
    std::string target;
    int writes;
  };
  const Case cases[] = {
      {"a stretch moved to another offset", "HEADER" + pattern(100, 'k'), 6, 3, 100, "xyz",
       "xyz" + pattern(100, 'k'), 1},
      {"more than one chunk", pattern(chunk + 10, 'a'), 0, 0, chunk + 10, "",
       pattern(chunk + 10, 'a'), 2},
      {"a zero chunk between two others is not written", data + zeros + data, 0, 0, 3 * chunk, "",
       data + zeros + data, 2},
      {"zeros at the end are written, so the file is as long", data + zeros, 0, 0, 2 * chunk, "",
       data + zeros, 2},
      {"a source shorter than asked ends the copy where it ends", pattern(50, 'a'), 10, 0, 100, "",
       pattern(50, 'a').substr(10), 1},
      {"its last short piece is written though all zeros", data + std::string(30, '\0'), 0, 0,
       3 * chunk, "", data + std::string(30, '\0'), 2},
      {"nothing past the source's end", "abc", 3, 0, 10, "keep", "keep", 0},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    const Copied got = copy(t, c.source, c.from, c.to, c.bytes, c.before);
    EXPECT_TRUE(got.ok) << c.what;
    EXPECT_EQ(got.target, c.target) << c.what;
    EXPECT_EQ(got.writes, c.writes) << c.what;
  }
}

TEST(CopyFileRange, AStatementGivenUpEndsTheCopyWithFalse) {
  for (FileOp op : {FileOp::Seek, FileOp::Read, FileOp::Write}) {
    TestPlatform t;
    t.files.fail(op, IoError::DiskMediaError, 1, 1);  // the second of its kind
    const Copied got = copy(t, pattern(2 * chunk, 'a'), 0, 0, 2 * chunk);
    EXPECT_FALSE(got.ok) << int(op);
    EXPECT_EQ(t.app.abortFlag, AbortFlag::Abandoned) << int(op);
    EXPECT_LT(got.target.size(), std::size_t(2 * chunk)) << int(op);
  }
}

}  // namespace
