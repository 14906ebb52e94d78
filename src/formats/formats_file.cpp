#include "formats/formats_file.h"

#include <algorithm>
#include <string>

#include "shell/error_recovery.h"
#include "shell/file_copy.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// A record's length, in the file's offsets.
constexpr std::int64_t recordSize = WorksheetFormat::recordSize;

// One statement of the formats file, guarded with the saved formats' profile, or given up
// at once without a prompt when the program is being ended.
bool statement(App& app, bool quiet, const std::function<IoError()>& operation) {
  if (quiet) return quietly(app, operation);
  return guarded(app, RecoveryProfile::FORMAT3, operation);
}

// Where record n (from 1) starts. Each record is read and written at its own place, so a
// statement tried again after a failure that got part of a record through starts at the
// record's first byte again instead of shifting every record after it.
std::int64_t recordOffset(std::int64_t n) { return (n - 1) * recordSize; }

// Reads the first `records` records of an open formats file; false when a read was
// abandoned.
bool readRecords(App& app, FileId file, int records, FormatTable& into) {
  for (int n = 1; n <= records; ++n) {
    std::string image;
    if (!guarded(app, RecoveryProfile::FORMAT3, [&] {
          if (IoError code = app.files.seek(file, recordOffset(n)); code != IoError::Ok)
            return code;
          return app.files.read(file, WorksheetFormat::recordSize, image);
        }))
      return false;
    into.entries[n] = formatFromImage(image);
  }
  return true;
}

}  // namespace

void loadFormats(App& app) {
  app.screen.showCursor(false);
  showPleaseWait(app);

  FileId file = 0;
  if (!guarded(app, RecoveryProfile::FORMAT3,
               [&] { return openToLoad(app.files, formatsFileName, file); })) {
    app.files.closeAll();
    return;
  }
  std::int64_t bytes = 0;
  if (file &&
      !guarded(app, RecoveryProfile::FORMAT3, [&] { return app.files.length(file, bytes); })) {
    app.files.closeAll();
    return;
  }

  // Only the records the table holds are read, into a copy, so an abandoned read leaves
  // the table as it was; the rest of a longer file stays where it is.
  FormatTable loaded;
  const std::int64_t records = bytes / recordSize;
  const auto shown =
      static_cast<std::int16_t>(std::min<std::int64_t>(records, FormatTable::capacity));
  if (!readRecords(app, file, shown, loaded)) {
    app.files.closeAll();
    return;
  }
  FormatTable& table = app.formats;
  table.entries = loaded.entries;
  table.formatCount = shown;
  table.overflowFirst = FormatTable::capacity + 1;
  table.overflowRecords = records - shown;

  if (file && !guarded(app, RecoveryProfile::FORMAT3, [&] { return app.files.close(file); }))
    return;
  table.formatsLoaded = true;
  app.files.closeAll();
}

namespace {

// One rewrite of the formats file, step by step: the old file opened, the scratch file
// created, the table's records written, the records past the table carried over, and the
// scratch file put in the old one's place. A step answers false when the rewrite stops
// there.
struct FormatsRewrite {
  App& app;
  bool quiet;
  FormatTable& table = app.formats;
  FileId old = 0, file = 0;
  std::int64_t oldBytes = 0;
  std::int64_t carried = 0;  // records past the table copied to the new file

  bool openOld();
  bool openScratch();
  bool writeTable();
  bool carryOverflow();
  bool replaceOld();
  void finish();

  // A step given up leaves NUMBRAX2.DAT untouched; the scratch file is not left behind.
  void giveUp() {
    app.files.closeAll();
    app.files.remove(formatsScratchName);
  }
  bool fail() {
    giveUp();
    app.abortFlag = AbortFlag::Clear;
    return false;
  }
};

// The file being replaced is opened for writing: this is where a formats file or folder
// shared read-only is reported, before anything is written. It is also where the records
// past the table are copied from; it stays open until the rewrite ends.
bool FormatsRewrite::openOld() {
  bool exists = false;
  if (!statement(app, quiet, [&] { return app.files.probe(formatsFileName, exists, oldBytes); }) ||
      (exists && !statement(app, quiet, [&] {
         return app.files.open(formatsFileName, FileMode::ReadWrite, old);
       })))
    return fail();
  return true;
}

// TEMP.DAT is always a new file of its own: a leftover of an abandoned rewrite, or a link
// someone left under its name, is removed, never written through.
bool FormatsRewrite::openScratch() {
  if (!statement(app, quiet, [&] { return app.files.openFresh(formatsScratchName, file); }))
    return fail();
  return true;
}

bool FormatsRewrite::writeTable() {
  if (table.formatCount > FormatTable::capacity) table.formatCount = FormatTable::capacity;
  for (int n = 1; n <= table.formatCount; ++n) {
    const std::string image = formatImage(table.entries[n]);
    if (!statement(app, quiet, [&] {
          if (IoError code = app.files.seek(file, recordOffset(n)); code != IoError::Ok)
            return code;
          return app.files.write(file, image);
        }))
      return fail();
  }
  return true;
}

// The records past the table follow it, as many of them as the old file still holds.
bool FormatsRewrite::carryOverflow() {
  if (!old || table.overflowRecords <= 0) return true;
  if (!statement(app, quiet, [&] { return app.files.length(old, oldBytes); })) return fail();
  const std::int64_t held = oldBytes / recordSize - (table.overflowFirst - 1);
  carried = std::clamp<std::int64_t>(held, 0, table.overflowRecords);
  const FileStatement run = [&](const std::function<IoError()>& operation) {
    return statement(app, quiet, operation);
  };
  if (!copyFileRange(app, run, old, recordOffset(table.overflowFirst), file,
                     recordOffset(table.formatCount + 1), carried * recordSize))
    return fail();
  return true;
}

// The scratch file, flushed to the disk and closed, takes the old file's name.
bool FormatsRewrite::replaceOld() {
  if (!statement(app, quiet, [&] { return app.files.flush(file); })) return fail();
  if (!statement(app, quiet, [&] { return app.files.close(file); })) {
    giveUp();
    return false;
  }
  if (!statement(app, quiet, [&] { return app.files.rename(formatsScratchName, formatsFileName); }))
    return fail();
  return true;
}

void FormatsRewrite::finish() {
  table.overflowFirst = table.formatCount + 1;
  table.overflowRecords = carried;
  table.tableChanged = TableChange::Clear;
  app.files.closeAll();
}

}  // namespace

void rewriteFormats(App& app, bool quiet) {
  if (!quiet) {
    clearLegend(app);
    app.screen.showCursor(false);
    showPleaseWait(app);
  }
  FormatsRewrite rewrite{app, quiet};
  if (rewrite.openOld() && rewrite.openScratch() && rewrite.writeTable() &&
      rewrite.carryOverflow() && rewrite.replaceOld())
    rewrite.finish();
}

void saveFormats(App& app) { rewriteFormats(app, false); }

}  // namespace numbrax2
