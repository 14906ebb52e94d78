#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace numbrax2 {

// The lock is an advisory one on the folder itself, so no lock file is left in it.
FolderLock::FolderLock(const std::string& dir) {
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int done;
  do done = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (done != 0 && errno == EINTR);
  if (done != 0) {
    busy_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FolderLock::busyMessage() {
  return "another copy of the program is running in this folder; " "end it first, or start this one in another folder";
}

}  // namespace numbrax2
