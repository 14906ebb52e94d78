// The device or file backend of the line printer (NUMBRAX2_PRINTER with a "/").
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/system_printer.h"
#include "support/io_error_print.h"

using namespace numbrax2;

namespace fs = std::filesystem;

namespace {

class DevicePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/numbrax2-device-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string contents(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir_;
};

TEST_F(DevicePrinterTest, BytesAreAppendedUnchangedTaskAfterTask) {
  const fs::path device = dir_ / "lp0";
  std::ofstream(device, std::ios::binary) << "already there|";
  ::setenv("NUMBRAX2_PRINTER", device.c_str(), 1);
  auto printer = makeSystemPrinter();
  ::unsetenv("NUMBRAX2_PRINTER");

  std::string every;
  for (int b = 0; b < 256; ++b) every += char(b);
  const std::string setPage = std::string("\x1b" "C") + '\0' + "B";
  ASSERT_EQ(printer->write(setPage), IoError::Ok);
  ASSERT_EQ(printer->write("line\r\n\f"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  EXPECT_EQ(contents(device), "already there|" + setPage + "line\r\n\f");
  ASSERT_EQ(printer->write(every), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  EXPECT_EQ(contents(device), "already there|" + setPage + "line\r\n\f" + every);
}

TEST_F(DevicePrinterTest, UnreachableDeviceIsNotReadyUntilItIsThere) {
  const fs::path device = dir_ / "missing" / "lp0";
  auto printer = makeDevicePrinter(device.string());
  EXPECT_EQ(printer->write("A"), IoError::PrinterNotReady);
  EXPECT_EQ(printer->endJob({}), IoError::Ok);
  fs::create_directories(device.parent_path());
  EXPECT_EQ(printer->write("A"), IoError::Ok);  // the retried byte
  EXPECT_EQ(printer->endJob({}), IoError::Ok);
  EXPECT_EQ(contents(device), "A");
}

// A printer reached through a pipe (a spooler reading a named pipe): when its reader has
// gone, the printer is not ready; the program goes on.
TEST_F(DevicePrinterTest, PipeWithoutItsReaderIsNotReady) {
  const fs::path pipe = dir_ / "spool";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto printer = makeDevicePrinter(pipe.string());
  ASSERT_EQ(printer->write("A"), IoError::Ok);
  char got = 0;
  ASSERT_EQ(::read(reader, &got, 1), 1);
  EXPECT_EQ(got, 'A');
  ::close(reader);
  EXPECT_EQ(printer->write("B"), IoError::PrinterNotReady);
  EXPECT_EQ(printer->endJob({}), IoError::Ok);
}

// Nobody reads the pipe yet: the printer is not ready at once, it does not wait for a
// reader; once one is there, the retried bytes go through.
TEST_F(DevicePrinterTest, PipeNobodyReadsIsNotReadyUntilSomeoneDoes) {
  const fs::path pipe = dir_ / "spool";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  auto printer = makeDevicePrinter(pipe.string());
  auto first = std::async(std::launch::async, [&] { return printer->write("A"); });
  if (first.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // Let the waiting open go so that the test can end.
    const int release = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    first.wait();
    ::close(release);
    FAIL() << "the write waited for a reader";
  }
  EXPECT_EQ(first.get(), IoError::PrinterNotReady);

  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(printer->write("AB"), IoError::Ok);
  char got[3] = {};
  ASSERT_EQ(::read(reader, got, 2), 2);
  EXPECT_STREQ(got, "AB");
  EXPECT_EQ(printer->endJob({}), IoError::Ok);
  ::close(reader);
}

}  // namespace
