// The file system as the program sees it: files in the current directory and on drives
// A to K, each operation answering IoError::Ok or one of the program's error codes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace numbrax2 {

enum class FileMode {
  Read,       // an existing file, read from the start
  Write,      // created, or emptied when it exists
  Append,     // created when missing; writes go to the end
  ReadWrite,  // created when missing, never emptied; reads and writes at the position
  Update,     // an existing file, never created or emptied; reads and writes at the position
};

using FileId = int;  // 0 is no file

// Names are plain file names in the current directory, or "X:name" for drive X (A to K,
// either case). Every call answers IoError::Ok or an error code.
class Files {
 public:
  virtual ~Files() = default;

  virtual IoError open(const std::string& name, FileMode mode, FileId& file) = 0;
  // A data file supplied with the program (printer database, help text): the current
  // directory's copy when there is one, else the one installed with the program.
  virtual IoError openSupplied(const std::string& name, FileId& file) = 0;
  // Closing 0 or an unknown id does nothing and succeeds.
  virtual IoError close(FileId file) = 0;
  virtual IoError length(FileId file, std::int64_t& bytes) = 0;
  virtual IoError seek(FileId file, std::int64_t offset) = 0;
  // Up to `count` bytes from the position; fewer (or none) at the end of the file.
  virtual IoError read(FileId file, std::size_t count, std::string& bytes) = 0;
  // The next line without its carriage return and line feed; `atEnd` when none is left.
  // An overlong line is cut at a length no screen reaches, and the rest of it passed over.
  virtual IoError readLine(FileId file, std::string& line, bool& atEnd) = 0;
  virtual IoError write(FileId file, std::string_view bytes) = 0;
  // Makes what was written to the file durable on the disk.
  virtual IoError flush(FileId file) = 0;

  virtual IoError remove(const std::string& name) = 0;
  // Renames in one step, replacing `to` when it exists, and makes it durable.
  virtual IoError rename(const std::string& from, const std::string& to) = 0;
  // Whether two names denote the same file (same device and inode); false when either
  // does not exist.
  virtual IoError sameFile(const std::string& a, const std::string& b, bool& same) = 0;
  // Whether the file exists, and its length if it does, without opening or creating it.
  virtual IoError probe(const std::string& name, bool& exists, std::int64_t& bytes) = 0;

  // A file that replaces `name` as a whole: written to a temporary file beside it, then
  // made durable and renamed over `name` by commitReplacement. Until then `name` is
  // untouched. A failed commit keeps the temporary file so that it can be retried;
  // abandonReplacement (or closing it) removes it, so none is left behind.
  virtual IoError openReplacement(const std::string& name, FileId& file) = 0;
  virtual IoError commitReplacement(FileId file) = 0;
  virtual IoError abandonReplacement(FileId file) = 0;

  // A new, empty file of its own, open for writing: whatever held the name before (a file
  // left behind, a link) is removed first, and the file is then created exclusively, never
  // through a link, so nothing it is given can reach another file.
  virtual IoError openFresh(const std::string& name, FileId& file) = 0;

  // Closes every open file (quietly, ignoring failures).
  virtual void closeAll() = 0;
};

// Opens a data file the program keeps (formats, headers, custom printer) for reading only:
// loading asks for no more, so a file or folder shared read-only loads like any other. A
// missing file is created empty where the folder allows it; where it does not, there is
// simply nothing to load (`file` stays 0, and the answer is Ok).
inline IoError openToLoad(Files& files, const std::string& name, FileId& file) {
  file = 0;
  const IoError code = files.open(name, FileMode::Read, file);
  if (code != IoError::FileNotFound) return code;
  file = 0;
  if (files.open(name, FileMode::ReadWrite, file) != IoError::Ok) file = 0;
  return IoError::Ok;
}

}  // namespace numbrax2
