// The files as a task from the command line sees them: it may run while a copy of the
// program has the folder open, so it reads the program's files and changes none of them.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/files.h"

namespace numbrax2 {

// Everything is read as usual; nothing is made, changed or removed, except the one file
// the task writes, and that only whole, through a replacement. Whatever else would change
// the disk (a data file created when missing, say) is refused as write-protected, as on a
// folder shared read-only.
class ReadOnlyFiles : public Files {
 public:
  // `output`: the name of the file the task writes; "" for none.
  ReadOnlyFiles(Files& files, std::string output) : files_(files), output_(std::move(output)) {}

  IoError open(const std::string& name, FileMode mode, FileId& file) override;
  IoError openSupplied(const std::string& name, FileId& file) override {
    return files_.openSupplied(name, file);
  }
  IoError close(FileId file) override;
  IoError length(FileId file, std::int64_t& bytes) override { return files_.length(file, bytes); }
  IoError seek(FileId file, std::int64_t offset) override { return files_.seek(file, offset); }
  IoError read(FileId file, std::size_t count, std::string& bytes) override {
    return files_.read(file, count, bytes);
  }
  IoError readLine(FileId file, std::string& line, bool& atEnd) override {
    return files_.readLine(file, line, atEnd);
  }
  IoError write(FileId file, std::string_view bytes) override;
  IoError flush(FileId file) override { return files_.flush(file); }
  IoError remove(const std::string&) override { return IoError::PermissionDenied; }
  IoError rename(const std::string&, const std::string&) override {
    return IoError::PermissionDenied;
  }
  IoError sameFile(const std::string& a, const std::string& b, bool& same) override {
    return files_.sameFile(a, b, same);
  }
  IoError probe(const std::string& name, bool& exists, std::int64_t& bytes) override {
    return files_.probe(name, exists, bytes);
  }
  IoError openReplacement(const std::string& name, FileId& file) override;
  IoError commitReplacement(FileId file) override;
  IoError abandonReplacement(FileId file) override;
  IoError openFresh(const std::string&, FileId&) override { return IoError::PermissionDenied; }
  void closeAll() override {
    files_.closeAll();
    writing_.clear();
  }

 private:
  Files& files_;
  std::string output_;
  std::set<FileId> writing_;  // the replacements of the output file that are open
};

}  // namespace numbrax2
