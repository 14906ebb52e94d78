// Large files for the tests without the disk space: a file of a given length made with
// ftruncate (holes that read as zeros), with a few pieces of data written at chosen places,
// and ways to read back a piece at an offset and to see how much of a file is on the disk.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sparse {

struct Piece {
  std::int64_t offset;
  std::string bytes;
};

inline bool make(const std::string& path, std::int64_t length, const std::vector<Piece>& pieces) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::ftruncate(fd, off_t(length)) == 0;
  for (const Piece& p : pieces)
    ok = ok &&
         ::pwrite(fd, p.bytes.data(), p.bytes.size(), off_t(p.offset)) == ssize_t(p.bytes.size());
  return ::close(fd) == 0 && ok;
}

inline std::string readAt(const std::string& path, std::int64_t offset, std::size_t count) {
  std::string out(count, '\0');
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  ssize_t n = ::pread(fd, out.data(), count, off_t(offset));
  ::close(fd);
  out.resize(n < 0 ? 0 : std::size_t(n));
  return out;
}

inline std::int64_t length(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 ? std::int64_t(st.st_size) : -1;
}

// Bytes the file takes on the disk (its holes take none).
inline std::int64_t allocated(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 ? std::int64_t(st.st_blocks) * 512 : -1;
}

}  // namespace sparse
