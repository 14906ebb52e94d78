#include "headers/headers_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/text.h"
#include "shell/error_recovery.h"

namespace numbrax2 {

namespace {

constexpr RecoveryProfile profile = RecoveryProfile::MWSSUB3;
// What the file holds past the records the editor writes is copied from the old file to
// the new one this many bytes at a time, so a file of any size takes little memory.
constexpr std::int64_t copyChunk = 64 * 1024;

bool run(App& app, const std::function<IoError()>& operation) {
  return guarded(app, profile, operation);
}

// Opens the file for reading only: showing the headers asks for no more, so a file or
// folder shared read-only opens like any other. A missing file is created empty where the
// folder allows it; where it does not, there is simply nothing to show (`file` stays 0).
IoError openToLoad(Files& files, FileId& file) {
  file = 0;
  IoError code = files.open(header::fileName, FileMode::Read, file);
  if (code != IoError::FileNotFound) return code;
  file = 0;
  if (files.open(header::fileName, FileMode::ReadWrite, file) != IoError::Ok) file = 0;
  return IoError::Ok;
}

bool allZero(const std::string& bytes) {
  // Each byte equal to the next and the first one zero: all of them are.
  return bytes.empty() ||
         (bytes[0] == 0 && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0);
}

// Copies the bytes from `from` to `to` of `source` to the same places of `target`, a chunk
// at a time, each read and written at its own place so that a retried statement starts
// where it should. A chunk of zero bytes other than the last is not written: the target
// reads as zeros there all the same, and a sparse file stays sparse.
bool copyTail(App& app, FileId source, FileId target, std::int64_t from, std::int64_t to) {
  for (std::int64_t at = from; at < to;) {
    const std::int64_t take = std::min(copyChunk, to - at);
    std::string chunk;
    if (!run(app, [&] {
          if (IoError code = app.files.seek(source, at); code != IoError::Ok) return code;
          return app.files.read(source, std::size_t(take), chunk);
        }))
      return false;
    if (chunk.empty()) break;  // the old file has become shorter: nothing more to keep
    const bool last = at + std::int64_t(chunk.size()) == to;
    if (last || !allZero(chunk)) {
      if (!run(app, [&] {
            if (IoError code = app.files.seek(target, at); code != IoError::Ok) return code;
            return app.files.write(target, chunk);
          }))
        return false;
    }
    at += std::int64_t(chunk.size());
  }
  return true;
}

}  // namespace

bool loadHeaders(App& app, HeaderTable& table) {
  table = HeaderTable{};
  FileId file = 0;
  if (!run(app, [&] { return openToLoad(app.files, file); })) return false;
  // Only the records the editor shows are read; the rest of a longer file stays in it.
  std::int64_t length = 0;
  std::string bytes;
  constexpr std::int64_t shown = std::int64_t(header::maxHeaders) * header::width;
  bool read = !file || (run(app, [&] { return app.files.length(file, length); }) &&
                        run(app, [&] { return app.files.seek(file, 0); }) && run(app, [&] {
                          bytes.clear();
                          return app.files.read(file, std::size_t(std::min(length, shown)), bytes);
                        }));
  bool closed = read && (!file || run(app, [&] { return app.files.close(file); }));
  if (!closed) {
    app.files.close(file);
    return false;
  }

  table.onDiskLength = length;
  int records = int(bytes.size() / header::width);
  table.stored = records < header::maxHeaders ? records : header::maxHeaders;
  for (int k = 1; k <= table.stored; ++k)
    table.slot[k] = printable(bytes.substr(std::size_t(k - 1) * header::width, header::width));
  table.count = table.hasNewSlot() ? table.stored + 1 : table.stored;
  for (int k = table.stored + 1; k <= table.count; ++k)
    table.slot[k] = padded(header::blankHeader, header::width);
  table.current = 1;
  return true;
}

std::string headersImage(const HeaderTable& table) {
  std::string image;
  for (int k = 1; k <= table.count; ++k)
    if (!table.isNewSlot(k) || k == table.current) image += padded(table.slot[k], header::width);
  return image;
}

bool saveHeaders(App& app, const HeaderTable& table) {
  const std::string image = headersImage(table);
  // The file being replaced is opened for writing first: this is where a file or folder
  // shared read-only is reported, before anything is written. It is also where the bytes
  // past the written records are copied from.
  bool exists = false;
  std::int64_t bytes = 0;
  FileId old = 0;
  if (!run(app, [&] { return app.files.probe(header::fileName, exists, bytes); }) ||
      (exists &&
       !run(app, [&] { return app.files.open(header::fileName, FileMode::ReadWrite, old); })))
    return false;
  const std::int64_t keep = old ? table.onDiskLength : 0;

  FileId file = 0;
  if (!run(app, [&] { return app.files.openReplacement(header::fileName, file); })) {
    app.files.close(old);
    return false;
  }
  const bool written = run(app, [&] { return app.files.write(file, image); }) &&
                       (keep <= std::int64_t(image.size()) ||
                        copyTail(app, old, file, std::int64_t(image.size()), keep)) &&
                       run(app, [&] { return app.files.commitReplacement(file); });
  app.files.close(old);
  if (written) return true;
  app.files.abandonReplacement(file);
  return false;
}

bool eraseHeaders(App& app) {
  return guarded(app, profile, [&] { return app.files.remove(header::fileName); });
}

}  // namespace numbrax2
