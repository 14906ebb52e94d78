#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

using namespace numbrax2;

namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "numbrax2-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // What a second process finds when it asks for the folder: 1 busy, 0 free (it then keeps
  // the lock until it ends, killed without any clean-up of its own when `crash` is set).
  int otherProcess(bool crash = false) {
    pid_t child = ::fork();
    if (child == 0) {
      FolderLock lock(dir);
      if (crash && !lock.busy()) ::kill(::getpid(), SIGKILL);
      std::_Exit(lock.busy() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string dir;
};

TEST_F(FolderLockTest, ASecondCopyInTheFolderFindsItBusyUntilTheFirstEnds) {
  {
    FolderLock first(dir);
    EXPECT_FALSE(first.busy());
    EXPECT_EQ(otherProcess(), 1);
    fs::create_directories(dir + "/other");
    FolderLock elsewhere(dir + "/other");
    EXPECT_FALSE(elsewhere.busy()) << "another folder is free";
  }
  EXPECT_EQ(otherProcess(), 0);
  EXPECT_EQ(fs::directory_iterator(dir + "/other"), fs::directory_iterator())
      << "no lock file is left";
}

TEST_F(FolderLockTest, ACopyThatCrashesLeavesTheFolderFree) {
  EXPECT_EQ(otherProcess(true), -1);
  FolderLock next(dir);
  EXPECT_FALSE(next.busy());
}

TEST_F(FolderLockTest, AMissingFolderIsNotBusy) {
  FolderLock lock(dir + "/missing");
  EXPECT_FALSE(lock.busy());
}

}  // namespace
