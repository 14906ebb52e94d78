#include "printer/install_printer.h"
#include "core/data_files.h"

#include <iterator>
#include <vector>

#include "core/text.h"
#include "printer/custom_printer.h"
#include "printer/function_line.h"
#include "shell/error_recovery.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

const std::string databaseFile = datafile::printerDatabase;
const std::string installedPrinterFile = datafile::installedPrinter;
const std::string customName = "Custom";
const std::string lineEnd = "\r\n";

constexpr std::size_t maxEntries = 10;
constexpr std::size_t maxFunctionsRead = 15;  // later function lines of an entry are skipped
constexpr std::size_t maxFunctionsInstalled = 12;

// Where the installation draws: the printer list. The cursor is left at the start of the
// legend row once the printer is installed.
namespace place {
inline constexpr int listTop = 5, listLeft = 54;
}  // namespace place

struct PrinterEntry {
  std::string name;  // as written in the database, "^" included
  std::vector<std::string> functions;
};

struct PrinterDatabase {
  std::vector<PrinterEntry> entries;
  int customEntry = 0;  // 1-based; 0 when the database has none
};

bool run(App& app, const std::function<IoError()>& operation) {
  return guarded(app, RecoveryProfile::PRINT, operation);
}

// Reads up to ten entries of the printer database. False when the user gave up (nothing
// is installed then).
bool readDatabase(App& app, PrinterDatabase& database) {
  FileId file = 0;
  if (!run(app, [&] { return app.files.openSupplied(databaseFile, file); })) return false;
  for (;;) {
    std::string line;
    bool atEnd = false;
    if (!run(app, [&] { return app.files.readLine(file, line, atEnd); })) {
      app.files.close(file);
      return false;
    }
    if (atEnd) break;
    if (!line.empty() && line[0] == '*') {
      if (database.entries.size() == maxEntries) break;
      PrinterEntry entry;
      entry.name = line.size() > 2 ? line.substr(2) : "";
      database.entries.push_back(entry);
      if (withoutCaret(entry.name) == customName)
        database.customEntry = static_cast<int>(database.entries.size());
    } else if (!database.entries.empty() &&
               database.entries.back().functions.size() < maxFunctionsRead) {
      database.entries.back().functions.push_back(line);
    }
  }
  if (!run(app, [&] { return app.files.close(file); })) {
    app.files.close(file);
    return false;
  }
  return true;
}

// The lines of the installed printer for a database entry: its name, then its functions
// up to the first empty one, at most 12.
std::string installedLines(const PrinterEntry& entry) {
  std::string text = entry.name + lineEnd;
  for (std::size_t n = 0; n < entry.functions.size() && n < maxFunctionsInstalled; ++n) {
    if (entry.functions[n].empty()) break;
    text += entry.functions[n] + lineEnd;
  }
  return text;
}

// The lines of the installed printer for the custom printer: the records of NUMBRAX2.PRC
// (created empty when missing) without their trailing blanks, or "Custom" when it has none.
bool customLines(App& app, std::string& text) {
  FileId file = 0;
  // Reading needs no write access: only a missing file is opened so as to create it.
  bool exists = false;
  std::int64_t bytes = 0;
  if (!run(app, [&] { return app.files.probe(customPrinterFile, exists, bytes); })) return false;
  const FileMode mode = exists ? FileMode::Read : FileMode::ReadWrite;
  if (!run(app, [&] { return app.files.open(customPrinterFile, mode, file); })) return false;
  bool ok = run(app, [&] { return app.files.length(file, bytes); });
  const std::int64_t records = bytes / static_cast<std::int64_t>(customRecordLength);
  for (std::int64_t n = 0; ok && n < records; ++n) {
    std::string record;
    ok = run(app,
             [&] {
               return app.files.seek(file, n * static_cast<std::int64_t>(customRecordLength));
             }) &&
         run(app, [&] { return app.files.read(file, customRecordLength, record); });
    text += trimmedRight(record) + lineEnd;
  }
  if (!ok) {
    app.files.close(file);
    return false;
  }
  if (records == 0) text = customName + lineEnd;
  if (!run(app, [&] { return app.files.close(file); })) {
    app.files.close(file);
    return false;
  }
  return true;
}

// Replaces NUMBRAX2.PRN as a whole, so that a failure on the way leaves the printer that
// was installed before in force, never a part of the new one.
void writeInstalledPrinter(App& app, const std::string& text) {
  FileId file = 0;
  if (!run(app, [&] { return app.files.openReplacement(installedPrinterFile, file); })) return;
  if (!run(app, [&] { return app.files.write(file, text); }) ||
      !run(app, [&] { return app.files.commitReplacement(file); })) {
    app.files.abandonReplacement(file);
    return;
  }
}

}  // namespace

void installPrinter(App& app) {
  showPleaseWait(app);
  PrinterDatabase database;
  if (!readDatabase(app, database)) return;

  // The names are data: each is one entry, whatever it begins with; a "^" marks its hot letter.
  MenuDefinition list{"Select Printer", "", {}, MenuItemText::DataWithHotLetter};
  for (const PrinterEntry& entry : database.entries) list.items.push_back(entry.name);
  const int chosen =
      menuBox(app, place::listTop, place::listLeft, list, MenuBoxMode::UpDown).chosen();
  if (chosen < 1 || chosen > std::ssize(database.entries)) return;

  showPleaseWait(app);
  std::string text;
  if (chosen == database.customEntry) {
    if (!customLines(app, text)) return;
  } else {
    text = installedLines(database.entries[chosen - 1]);
  }
  writeInstalledPrinter(app, text);
  if (app.abortFlag != AbortFlag::Clear) return;
  app.screen.color(colors::white, colors::blue);
  app.screen.locate(legend::row, legend::firstCol);
}

}  // namespace numbrax2
