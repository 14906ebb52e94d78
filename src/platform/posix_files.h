// The file system of the machine: the current directory, drive folders A to K and the
// folder of the data files supplied with the program.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/files.h"

namespace numbrax2 {

struct DiskLayout {
  std::string currentDir;                     // "" is the process's current directory
  std::function<std::string(char)> driveDir;  // the folder of drive 'A' to 'K'
  std::string suppliedDir;                    // where the supplied data files are installed
  // Whether stale temporary files are removed. A run that works beside a copy of the
  // program holding the folder open (one from the command line) leaves them to that copy.
  bool sweepStale = true;
};

// Drives from NUMBRAX2_DRIVE_<letter>, else $XDG_DATA_HOME/numbrax2/drives/<letter>
// (~/.local/share/... by default); supplied files from share/numbrax2 beside the program
// (build tree) or under its installation prefix.
DiskLayout systemDiskLayout();

// The program's error code for an operating system error number.
IoError classifyErrno(int error);

// Whether a file name has the form of the temporary file that a replacement is written to.
bool isReplacementTemporary(const std::string& name);

class PosixFiles : public Files {
 public:
  // Characters of a line that readLine keeps; a longer line is cut there. No screen shows
  // as many, and no printer function needs them.
  static constexpr std::size_t maxLineLength = 64 * 1024;

  // Removes the stale temporary files of the working folder (see removeStaleTemporaries)
  // at once; those of any other folder go the first time an operation names a file there.
  // With layout.sweepStale false none are removed.
  explicit PosixFiles(DiskLayout layout);
  ~PosixFiles() override;

  IoError open(const std::string& name, FileMode mode, FileId& file) override;
  IoError openSupplied(const std::string& name, FileId& file) override;
  IoError close(FileId file) override;
  IoError length(FileId file, std::int64_t& bytes) override;
  IoError seek(FileId file, std::int64_t offset) override;
  IoError read(FileId file, std::size_t count, std::string& bytes) override;
  IoError readLine(FileId file, std::string& line, bool& atEnd) override;
  IoError write(FileId file, std::string_view bytes) override;
  IoError flush(FileId file) override;
  IoError remove(const std::string& name) override;
  IoError rename(const std::string& from, const std::string& to) override;
  IoError sameFile(const std::string& a, const std::string& b, bool& same) override;
  IoError probe(const std::string& name, bool& exists, std::int64_t& bytes) override;
  IoError openReplacement(const std::string& name, FileId& file) override;
  IoError commitReplacement(FileId file) override;
  IoError abandonReplacement(FileId file) override;
  IoError openFresh(const std::string& name, FileId& file) override;
  void closeAll() override;

  // The path that a program name denotes, or an error code.
  IoError resolve(const std::string& name, std::string& path) const;

 private:
  struct OpenFile {
    int fd = -1;
    std::string buffer;      // bytes read ahead of the position
    std::size_t taken = 0;   // how much of `buffer` has been handed out
    std::string tempPath;    // replacement: the temporary file
    std::string targetPath;  // replacement: the file it replaces
  };
  // resolve, and the first time the run names a file in a folder, its stale temporary
  // files removed.
  IoError locate(const std::string& name, std::string& path);
  // Removes the stale temporary files of `dir` the first time it is asked to, or `again`.
  void sweep(const std::string& dir, bool again = false);
  IoError openPath(const std::string& path, FileMode mode, FileId& file);
  OpenFile* find(FileId file);
  IoError dropReadAhead(OpenFile& f);
  IoError fill(OpenFile& f, bool& atEnd);
  IoError skipLine(OpenFile& f);
  IoError passLine(OpenFile& f, std::size_t lineFeed, std::size_t length, bool atFileEnd);
  // Removes the temporary files in `dir` that copies of the program left when they were
  // ended in the middle of a replacement; those of a running copy are locked and stay.
  void removeStaleTemporaries(const std::string& dir);

  DiskLayout layout_;
  std::map<FileId, OpenFile> open_;
  FileId nextId_ = 1;
  // Folders whose stale temporary files are gone, by device and inode: a drive's folder on
  // which a disk is mounted later in the run is another folder.
  std::set<std::pair<std::uint64_t, std::uint64_t>> swept_;
};

}  // namespace numbrax2
