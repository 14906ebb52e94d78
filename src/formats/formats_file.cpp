#include "formats/formats_file.h"

#include <string>
#include <vector>

#include "shell/error_recovery.h"
#include "shell/screen_kit.h"

namespace {

constexpr int recordSize = WorksheetFormat::recordSize;

// One statement of the formats file, guarded with the saved formats' profile, or given up
// at once without a prompt when the program is being ended.
bool statement(App& app, bool quiet, const std::function<int()>& operation) {
  if (quiet) return quietly(app, operation);
  return guarded(app, RecoveryProfile::FORMAT3, operation);
}

// Where record n (from 1) starts. Each record is read and written at its own place, so a
// statement tried again after a failure that got part of a record through starts at the
// record's first byte again instead of shifting every record after it.
std::int64_t recordOffset(std::int64_t n) { return (n - 1) * recordSize; }

// Reads the records of an open formats file; false when a read was abandoned.
bool readRecords(App& app, FileId file, std::int64_t records, FormatTable& into) {
  for (std::int64_t n = 1; n <= records; ++n) {
    std::string image;
    if (!guarded(app, RecoveryProfile::FORMAT3, [&] {
          if (int code = app.files.seek(file, recordOffset(n))) return code;
          return app.files.read(file, recordSize, image);
        }))
      return false;
    if (n <= FormatTable::capacity)
      into.entries[std::size_t(n)] = formatFromImage(image);
    else
      into.overflowRecords.push_back(image);
  }
  return true;
}

}  // namespace

void loadFormats(App& app) {
  app.screen.showCursor(false);
  showPleaseWait(app);

  FileId file = 0;
  if (!guarded(app, RecoveryProfile::FORMAT3,
               [&] { return app.files.open(formatsFileName, FileMode::ReadWrite, file); })) {
    app.files.closeAll();
    return;
  }
  std::int64_t bytes = 0;
  if (!guarded(app, RecoveryProfile::FORMAT3, [&] { return app.files.length(file, bytes); })) {
    app.files.closeAll();
    return;
  }

  // The records are read into a copy, so an abandoned read leaves the table as it was.
  FormatTable loaded;
  std::int64_t records = bytes / recordSize;
  if (!readRecords(app, file, records, loaded)) {
    app.files.closeAll();
    return;
  }
  FormatTable& table = app.formats;
  table.entries = loaded.entries;
  table.overflowRecords = std::move(loaded.overflowRecords);
  table.formatCount = std::int16_t(records > FormatTable::capacity ? FormatTable::capacity : records);

  if (!guarded(app, RecoveryProfile::FORMAT3, [&] { return app.files.close(file); })) return;
  table.formatsLoaded = true;
  app.files.closeAll();
}

void rewriteFormats(App& app, bool quiet) {
  if (!quiet) {
    fillRow(app, 25, colors::white, colors::blue);
    app.screen.showCursor(false);
    showPleaseWait(app);
  }
  FormatTable& table = app.formats;

  // A step given up leaves NUMBRAX2.DAT untouched; the scratch file is not left behind.
  auto giveUp = [&] {
    app.files.closeAll();
    app.files.remove(formatsScratchName);
  };

  FileId file = 0;
  if (!statement(app, quiet,
                 [&] { return app.files.open(formatsScratchName, FileMode::Write, file); })) {
    giveUp();
    app.abortFlag = 0;
    return;
  }
  if (table.formatCount > FormatTable::capacity) table.formatCount = FormatTable::capacity;

  std::vector<std::string> images;
  for (int n = 1; n <= table.formatCount; ++n) images.push_back(formatImage(table.entries[n]));
  for (const std::string& record : table.overflowRecords) images.push_back(record);
  for (std::size_t n = 1; n <= images.size(); ++n) {
    const std::string& image = images[n - 1];
    if (!statement(app, quiet, [&] {
          if (int code = app.files.seek(file, recordOffset(std::int64_t(n)))) return code;
          return app.files.write(file, image);
        })) {
      giveUp();
      app.abortFlag = 0;
      return;
    }
  }
  if (!statement(app, quiet, [&] { return app.files.flush(file); })) {
    giveUp();
    app.abortFlag = 0;
    return;
  }
  if (!statement(app, quiet, [&] { return app.files.close(file); })) {
    giveUp();
    return;
  }
  if (!statement(app, quiet,
                 [&] { return app.files.rename(formatsScratchName, formatsFileName); })) {
    giveUp();
    app.abortFlag = 0;
    return;
  }
  table.tableChanged = TableChange::Clear;
  app.files.closeAll();
}

void saveFormats(App& app) { rewriteFormats(app, false); }
