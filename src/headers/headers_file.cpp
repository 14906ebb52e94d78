/*
 * Moves headers between the file and a HeaderTable in fixed 70-byte records, with no separators
 * between them. A load fills the table and notes the file's full length; a save turns the table
 * back into bytes and passes that length on, so the table saved must come from a load of the same
 * file. File steps run under one recovery profile, and a false result ends the operation.
 */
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
  // Reset before the file is touched, so a failed load leaves no earlier headers behind.
  table = HeaderTable{};
  FileId file = 0;
  if (!run(app, [&] { return openToLoad(app.files, header::fileName, file); })) return false;
  // Only the records the editor shows are read; the rest of a longer file stays in it.
  std::int64_t length = 0;
  std::string bytes;
  constexpr std::int64_t shown = header::maxHeaders * header::width;
  // A zero file id skips every step, leaving length 0 and no records.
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
  // Whole records only: 150 bytes give 2, and the last 10 bytes are not shown.
  const int records = lengthOf(bytes) / header::width;
  table.stored = records < header::maxHeaders ? records : header::maxHeaders;
  for (int k = 1; k <= table.stored; ++k)
    table.slot[k] = printable(bytes.substr((k - 1) * header::width, header::width));
  // With 3 stored, count is 4 and slot 4 is blank; with 20, count stays 20.
  table.count = table.hasNewSlot() ? table.stored + 1 : table.stored;
  for (int k = table.stored + 1; k <= table.count; ++k)
    table.slot[k] = padded(header::blankHeader, header::width);
  table.current = 1;
  return true;
}

std::string headersImage(const HeaderTable& table) {
  std::string image;
  // With 3 stored, saving from slot 2 gives 210 bytes, from slot 4 280.
  for (int k = 1; k <= table.count; ++k)
    if (!table.isNewSlot(k) || k == table.current) image += padded(table.slot[k], header::width);
  return image;
}

bool saveHeaders(App& app, const HeaderTable& table) {
  const FileStatement statement = [&](const std::function<IoError()>& op) { return run(app, op); };
  FileId old = 0, file = 0;
  if (!openWholeReplacement(app, statement, header::fileName, old, file)) return false;
  // The bytes past the records the editor writes stay at their places in the new file.
  const bool written = writeWholeReplacement(app, statement, old, file, headersImage(table),
                                             old ? table.onDiskLength : 0);
  app.files.close(old);
  if (written) return true;
  app.files.abandonReplacement(file);
  return false;
}

bool eraseHeaders(App& app) {
  return guarded(app, profile, [&] { return app.files.remove(header::fileName); });
}

}  // namespace numbrax2
