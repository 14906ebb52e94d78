// One copy of the program per working folder: a lock held on the folder for the whole run.
#pragma once
#include <string>

namespace numbrax2 {

class FolderLock {
 public:
  // Takes the lock of `dir` without waiting. The system gives it back when the program
  // ends, however it ends, so a crash never keeps a folder locked.
  explicit FolderLock(const std::string& dir = ".");
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether another copy of the program is running in the folder. A folder that cannot be
  // locked at all (a file system without locks) is not taken for a busy one.
  bool busy() const { return busy_; }

  // Why this copy does not start when the folder is busy, for the refusal of the start.
  static std::string busyMessage();

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace numbrax2
