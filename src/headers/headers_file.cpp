#include "headers/headers_file.h"

#include <cstdint>

#include "shell/error_recovery.h"
#include "worksheet/format_record.h"

namespace {
constexpr RecoveryProfile profile = RecoveryProfile::MWSSUB3;
}

bool loadHeaders(App& app, HeaderTable& table) {
  table = HeaderTable{};
  FileId file = 0;
  if (!guarded(app, profile, [&] {
        return app.files.open(header::fileName, FileMode::ReadWrite, file);
      }))
    return false;
  std::int64_t length = 0;
  std::string bytes;
  bool read = guarded(app, profile, [&] { return app.files.length(file, length); }) &&
              guarded(app, profile, [&] { return app.files.seek(file, 0); }) &&
              guarded(app, profile, [&] {
                bytes.clear();
                return app.files.read(file, std::size_t(length), bytes);
              });
  bool closed = read && guarded(app, profile, [&] { return app.files.close(file); });
  if (!closed) {
    app.files.close(file);
    return false;
  }

  table.onDisk = bytes;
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
  if (table.onDisk.size() > image.size()) image += table.onDisk.substr(image.size());
  return image;
}

bool saveHeaders(App& app, const HeaderTable& table) {
  const std::string image = headersImage(table);
  FileId file = 0;
  if (!guarded(app, profile, [&] { return app.files.openReplacement(header::fileName, file); }))
    return false;
  if (guarded(app, profile, [&] { return app.files.write(file, image); }) &&
      guarded(app, profile, [&] { return app.files.commitReplacement(file); }))
    return true;
  app.files.abandonReplacement(file);
  return false;
}

bool eraseHeaders(App& app) {
  return guarded(app, profile, [&] { return app.files.remove(header::fileName); });
}
