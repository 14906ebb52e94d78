/*
 * Forwards calls to the wrapped files, while `writing_` holds the ids openReplacement granted, the
 * only ones write accepts.
 */
#include "batch/read_only_files.h"

namespace numbrax2 {

IoError ReadOnlyFiles::open(const std::string& name, FileMode mode, FileId& file) {
  if (mode != FileMode::Read) return IoError::PermissionDenied;
  return files_.open(name, mode, file);
}

IoError ReadOnlyFiles::close(FileId file) {
  // Dropped even if the close fails, so a later file given the same id cannot inherit write
  // access.
  writing_.erase(file);
  return files_.close(file);
}

IoError ReadOnlyFiles::write(FileId file, std::string_view bytes) {
  if (!writing_.count(file)) return IoError::PermissionDenied;
  return files_.write(file, bytes);
}

IoError ReadOnlyFiles::openReplacement(const std::string& name, FileId& file) {
  // The match is exact: another spelling of the output's path is refused.
  if (output_.empty() || name != output_) return IoError::PermissionDenied;
  const IoError code = files_.openReplacement(name, file);
  if (code == IoError::Ok) writing_.insert(file);
  return code;
}

IoError ReadOnlyFiles::commitReplacement(FileId file) {
  const IoError code = files_.commitReplacement(file);
  // After a failed commit the id stays writable until abandoned or closed.
  if (code == IoError::Ok) writing_.erase(file);
  return code;
}

IoError ReadOnlyFiles::abandonReplacement(FileId file) {
  writing_.erase(file);
  return files_.abandonReplacement(file);
}

}  // namespace numbrax2
