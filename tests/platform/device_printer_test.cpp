// The device or file backend of the line printer (NUMBRAX2_PRINTER with a "/").
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system_printer.h"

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
  ASSERT_EQ(printer->write(setPage), 0);
  ASSERT_EQ(printer->write("line\r\n\f"), 0);
  ASSERT_EQ(printer->endJob(), 0);
  EXPECT_EQ(contents(device), "already there|" + setPage + "line\r\n\f");
  ASSERT_EQ(printer->write(every), 0);
  ASSERT_EQ(printer->endJob(), 0);
  EXPECT_EQ(contents(device), "already there|" + setPage + "line\r\n\f" + every);
}

TEST_F(DevicePrinterTest, UnreachableDeviceIsNotReadyUntilItIsThere) {
  const fs::path device = dir_ / "missing" / "lp0";
  auto printer = makeDevicePrinter(device.string());
  EXPECT_EQ(printer->write("A"), 25);
  EXPECT_EQ(printer->endJob(), 0);
  fs::create_directories(device.parent_path());
  EXPECT_EQ(printer->write("A"), 0);  // the retried byte
  EXPECT_EQ(printer->endJob(), 0);
  EXPECT_EQ(contents(device), "A");
}

}  // namespace
