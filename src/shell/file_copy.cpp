#include "shell/file_copy.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace numbrax2 {

namespace {

constexpr std::int64_t copyChunk = 64 * 1024;

bool allZero(const std::string& bytes) {
  // Each byte equal to the next and the first one zero: all of them are.
  return bytes.empty() ||
         (bytes[0] == 0 && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0);
}

}  // namespace

bool copyFileRange(App& app, const FileStatement& run, FileId source, std::int64_t from,
                   FileId target, std::int64_t to, std::int64_t bytes) {
  for (std::int64_t done = 0; done < bytes;) {
    const std::int64_t take = std::min(copyChunk, bytes - done);
    std::string chunk;
    if (!run([&] {
          if (IoError code = app.files.seek(source, from + done); code != IoError::Ok) return code;
          return app.files.read(source, static_cast<std::size_t>(take), chunk);
        }))
      return false;
    if (chunk.empty()) break;  // the source has become shorter: nothing more to carry
    const auto got = static_cast<std::int64_t>(chunk.size());
    // The last piece is written even when it is all zeros, so the target is as long as
    // what was carried.
    const bool last = got < take || done + got == bytes;
    if (last || !allZero(chunk)) {
      if (!run([&] {
            if (IoError code = app.files.seek(target, to + done); code != IoError::Ok) return code;
            return app.files.write(target, chunk);
          }))
        return false;
    }
    done += got;
  }
  return true;
}

bool openWholeReplacement(App& app, const FileStatement& run, const std::string& name, FileId& old,
                          FileId& replacement) {
  bool exists = false;
  std::int64_t bytes = 0;
  old = 0;
  if (!run([&] { return app.files.probe(name, exists, bytes); }) ||
      (exists && !run([&] { return app.files.open(name, FileMode::ReadWrite, old); })))
    return false;
  if (run([&] { return app.files.openReplacement(name, replacement); })) return true;
  app.files.close(old);
  return false;
}

bool writeWholeReplacement(App& app, const FileStatement& run, FileId old, FileId replacement,
                           const std::string& records, std::int64_t keep) {
  const auto shown = static_cast<std::int64_t>(records.size());
  return run([&] { return app.files.write(replacement, records); }) &&
         (keep <= shown || copyFileRange(app, run, old, shown, replacement, shown, keep - shown)) &&
         run([&] { return app.files.commitReplacement(replacement); });
}

}  // namespace numbrax2
