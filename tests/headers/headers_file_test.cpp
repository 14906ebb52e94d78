// Loading and saving NUMBRAX2.HDR below the editor: what is read and what a save keeps.
#include "headers/headers_file.h"

#include <gtest/gtest.h>

#include "core/format_record.h"
#include "support/sparse_file.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace {

std::string header(int k) { return padded("Header " + std::to_string(k), 70); }

// A huge file (2 GiB, mostly holes) loads as a short one does: only the 20 records the
// editor shows are read. A save copies everything after the records it writes from the old
// file unchanged, the cut record at the end included, and leaves the holes holes.
TEST(HeadersFile, HugeFileReadsOnlyTheShownRecordsAndASaveKeepsTheRest) {
  TestPlatform t;
  const std::int64_t length = (std::int64_t(2) << 30) + 33;
  const std::int64_t middle = (length / 70 / 2) * 70;
  const std::string path = t.path("NUMBRAX2.HDR");
  std::string first;
  for (int k = 1; k <= 21; ++k) first += header(k);
  ASSERT_TRUE(sparse::make(
      path, length, {{0, first}, {middle, header(500)}, {length - 33, std::string(33, 'z')}}));
  HeaderTable table;
  ASSERT_TRUE(loadHeaders(t.app, table));
  EXPECT_LE(t.files.bytesRead(), 20 * 70);
  EXPECT_EQ(table.count, 20);
  EXPECT_EQ(table.slot[20], header(20));

  table.slot[2] = padded("Second", 70);
  ASSERT_TRUE(saveHeaders(t.app, table));
  EXPECT_EQ(t.listing(), "NUMBRAX2.HDR");
  EXPECT_EQ(sparse::length(path), length);
  EXPECT_EQ(sparse::readAt(path, 0, 210), header(1) + padded("Second", 70) + header(3));
  EXPECT_EQ(sparse::readAt(path, 1330, 140), header(20) + header(21));
  EXPECT_EQ(sparse::readAt(path, 1470, 70), std::string(70, '\0'));
  EXPECT_EQ(sparse::readAt(path, middle, 70), header(500));
  EXPECT_EQ(sparse::readAt(path, length - 34, 34), '\0' + std::string(33, 'z'));
  EXPECT_LT(sparse::allocated(path), std::int64_t(64) << 20);
}

}  // namespace
