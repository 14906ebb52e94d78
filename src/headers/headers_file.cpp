#include "headers/headers_file.h"

#include <algorithm>
#include <cstdint>

#include "core/text.h"
#include "shell/error_recovery.h"
#include "shell/file_copy.h"

namespace numbrax2 {

namespace {

constexpr RecoveryProfile profile = RecoveryProfile::MWSSUB3;

bool run(App& app, const std::function<IoError()>& operation) {
  return guarded(app, profile, operation);
}

}  // namespace

bool loadHeaders(App& app, HeaderTable& table) {
  table = HeaderTable{};
  FileId file = 0;
  if (!run(app, [&] { return openToLoad(app.files, header::fileName, file); })) return false;
  // Only the records the editor shows are read; the rest of a longer file stays in it.
  std::int64_t length = 0;
  std::string bytes;
  constexpr std::int64_t shown = header::maxHeaders * header::width;
  bool read = !file || (run(app, [&] { return app.files.length(file, length); }) &&
                        run(app, [&] { return app.files.seek(file, 0); }) && run(app, [&] {
                          bytes.clear();
                          return app.files.read(
                              file, static_cast<std::size_t>(std::min(length, shown)), bytes);
                        }));
  bool closed = read && (!file || run(app, [&] { return app.files.close(file); }));
  if (!closed) {
    app.files.close(file);
    return false;
  }

  table.onDiskLength = length;
  const int records = lengthOf(bytes) / header::width;
  table.stored = records < header::maxHeaders ? records : header::maxHeaders;
  for (int k = 1; k <= table.stored; ++k)
    table.slot[k] = printable(bytes.substr((k - 1) * header::width, header::width));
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
  // The bytes past the records the editor writes stay at their places in the new file.
  const auto shown = static_cast<std::int64_t>(image.size());
  const FileStatement statement = [&](const std::function<IoError()>& op) { return run(app, op); };
  const bool written =
      run(app, [&] { return app.files.write(file, image); }) &&
      (keep <= shown || copyFileRange(app, statement, old, shown, file, shown, keep - shown)) &&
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
