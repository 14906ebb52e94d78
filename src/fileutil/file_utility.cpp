#include "fileutil/file_utility.h"
#include "core/data_files.h"

#include "core/text.h"
#include "formats/formats_file.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/line_editor.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr auto profile = RecoveryProfile::MWSSUB3;
// Where the file utility draws: the file type menu, the desktop rows cleared after a typed
// name, and the message box and its line.
namespace place {
inline constexpr int menuTop = 5, menuLeft = 32;
// Rows 20 to 22, columns 5 to 74: cleared once a name is typed.
inline constexpr int typedTop = 20, typedLeft = 5, typedExtraRows = 2, typedWidth = 70;
// The message box, rows 14 to 16, columns 10 to 69, and its message line one row under
// its top edge, blanked from column 11.
inline constexpr int boxTop = 14, boxLeft = 10, boxWidth = 60, boxExtraRows = 2;
inline constexpr int messageRow = boxTop + 1, messageCol = boxLeft + 1, messageWidth = 58;
// The messages are centred from the box's left edge, each in a width of its own.
inline constexpr int centreLeft = boxLeft;
inline constexpr int noDataDriveWidth = 44 - 1, noDataCurrentWidth = 38, noDataLength = 12;
inline constexpr int whichDriveWidth = 44, copiedWidth = 33;
inline constexpr int existsWidth = 27, existsOnDriveWidth = 26 - 1, deletedWidth = 37;
// The status messages' columns.
inline constexpr int copyingCol = 34, accessingCol = 32, deletingCol = 33;
}  // namespace place
constexpr std::size_t copyChunk = 32768;

const MenuDefinition fileTypes{
    "File type", "", {"Format", "Header", "Custom printer", "-", "User selected"}};
const char* const fixedNames[] = {"", datafile::formats, datafile::headers,
                                  datafile::customPrinter};

enum Operation { load = 1, backup = 2, erase = 3 };

void clearMessage(App& app) {
  writeAt(app, place::messageRow, place::messageCol, blanks(place::messageWidth), colors::black,
          colors::cyan);
}

void showStatus(App& app, const std::string& text, int col) {
  clearMessage(app);
  writeAt(app, place::messageRow, col, text, colors::black, colors::cyan);
}

void exitLegend(App& app) { writeLegend(app, {legend::exitKey()}); }

// The file the user picks: a data file's fixed name, or a typed one; empty when the user
// leaves.
std::string chooseFile(App& app) {
  const int choice =
      menuBox(app, place::menuTop, place::menuLeft, fileTypes, MenuBoxMode::UpDown).chosen();
  if (choice >= 1 && choice <= 3) return fixedNames[choice];
  if (choice != 4) return "";
  std::string name = "Filename.ext";
  editLine(app, name, EditMode::UtilityFileName);
  if (name == cancelText || name.empty()) return "";
  clearArea(app, place::typedTop, place::typedLeft, place::typedExtraRows, place::typedWidth,
            colors::black, colors::white);
  if (!isPlainFileName(name)) {
    // A typed name is a file name, never a way into another folder.
    guarded(app, profile, [] { return IoError::BadFileName; });
    return "";
  }
  return name;
}

// The drive letter A to K, or 0 after Esc.
char askDrive(App& app) {
  for (;;) {
    const std::string key = keys::upper(app.keys.waitKey());
    if (key == keys::esc) return 0;
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'K') return key[0];
  }
}

// Whether `name` holds data; shows the empty-source message when it does not. False also
// when the user abandoned opening it.
bool sourceHasData(App& app, const std::string& source, bool loading, char drive) {
  FileId file = 0;
  std::int64_t length = 0;
  if (!guarded(app, profile, [&] { return app.files.open(source, FileMode::Read, file); }))
    return false;
  const bool measured = guarded(app, profile, [&] { return app.files.length(file, length); });
  const bool closed = guarded(app, profile, [&] { return app.files.close(file); });
  if (!measured || !closed) return false;
  if (length > 0) return true;
  exitLegend(app);
  if (loading)
    writeAt(app, place::messageRow,
            centredColumn(place::centreLeft, place::noDataDriveWidth, place::noDataLength),
            " No data in file on drive :" + std::string(1, drive) + " ", colors::white,
            colors::red);
  else
    writeAt(app, place::messageRow,
            centredColumn(place::centreLeft, place::noDataCurrentWidth, place::noDataLength),
            " No data in file on current drive ", colors::white, colors::red);
  waitForKey(app, {keys::esc});
  return false;
}

// Copies `source` over `destination`. The destination is replaced only once the copy is
// complete and on the disk; an abandoned copy leaves it as it was.
void copyFile(App& app, const std::string& source, const std::string& destination) {
  FileId in = 0, out = 0;
  if (!guarded(app, profile, [&] { return app.files.open(source, FileMode::Read, in); })) return;
  if (!guarded(app, profile, [&] { return app.files.openReplacement(destination, out); })) {
    app.files.close(in);
    return;
  }
  showStatus(app, "Copying file", place::copyingCol);
  bool ok = true;
  for (;;) {
    std::string chunk;
    ok = guarded(app, profile, [&] { return app.files.read(in, copyChunk, chunk); });
    if (!ok || chunk.empty()) break;
    ok = guarded(app, profile, [&] { return app.files.write(out, chunk); });
    if (!ok) break;
  }
  if (ok) ok = guarded(app, profile, [&] { return app.files.commitReplacement(out); });
  if (!ok) {
    app.files.abandonReplacement(out);
    app.files.close(in);
    return;
  }
  // The copy is made; closing the source is still a file operation the user may have to
  // retry, and abandoning it ends the utility without reloading anything.
  guarded(app, profile, [&] { return app.files.close(in); });
}

// Load and Backup; true when the copy was made.
bool copyWithDrive(App& app, int operation, const std::string& name) {
  const bool loading = operation == load;
  const std::string opWord = loading ? "Load" : "Backup";
  const std::string direction = loading ? "from" : "to";
  exitLegend(app);
  const int length = lengthOf(opWord) + lengthOf(name) + lengthOf(direction);
  writePieces(app, place::messageRow,
              centredColumn(place::centreLeft, place::whichDriveWidth, length),
              {{opWord + " ", colors::black, colors::cyan},
               {name, colors::blue, colors::cyan},
               {" " + direction + " which drive ?", colors::black, colors::cyan}});
  const char drive = askDrive(app);
  if (!drive) return false;
  const std::string onDrive = std::string(1, drive) + ":" + name;
  const std::string source = loading ? onDrive : name;
  const std::string destination = loading ? name : onDrive;

  fillRow(app, legend::row, colors::white, colors::blue);
  showStatus(app, "Accessing Drive", place::accessingCol);
  if (!sourceHasData(app, source, loading, drive)) return false;

  writePieces(app, place::messageRow,
              centredColumn(place::centreLeft, place::copiedWidth,
                            lengthOf(direction) + 1 + lengthOf(name)),
              {{name, colors::blue, colors::cyan},
               {" will be copied " + direction + " drive " + std::string(1, drive) + ": Y/N",
                colors::black, colors::cyan}});
  if (!waitYesNo(app)) return false;

  showStatus(app, "Accessing Drive", place::accessingCol);
  bool exists = false;
  std::int64_t bytes = 0;
  if (!guarded(app, profile, [&] { return app.files.probe(destination, exists, bytes); }))
    return false;
  if (exists && bytes > 0) {
    if (loading)
      writeAt(app, place::messageRow, centredColumn(place::centreLeft, place::existsWidth, name),
              " " + name + " already exists - Overwrite Y/N ", colors::white, colors::red);
    else
      writeAt(app, place::messageRow,
              centredColumn(place::centreLeft, place::existsOnDriveWidth, name),
              " " + name + " exists on drive " + std::string(1, drive) + ": Overwrite Y/N ",
              colors::white, colors::red);
    if (!waitYesNo(app)) return false;
  }
  bool same = false;
  if (!guarded(app, profile, [&] { return app.files.sameFile(source, destination, same); }))
    return false;
  if (same) {
    recoverFromError(app, IoError::FileAlreadyOpen, profile);
    return false;
  }
  copyFile(app, source, destination);
  return app.abortFlag == AbortFlag::Clear;
}

bool deleteFile(App& app, const std::string& name) {
  fillRow(app, legend::row, colors::white, colors::blue);
  writeAt(app, place::messageRow, centredColumn(place::centreLeft, place::deletedWidth, name),
          " " + name + " will be deleted: Y/N ", colors::white, colors::red);
  if (!waitYesNo(app)) return false;
  showStatus(app, "Deleting file", place::deletingCol);
  return guarded(app, profile, [&] { return app.files.remove(name); });
}

bool isFormatsFile(const std::string& name) { return upperCase(name) == datafile::formats; }

}  // namespace

bool isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  return !(name.size() >= 2 && name[1] == ':');
}

void fileUtility(App& app, int operation) {
  const std::string name = chooseFile(app);
  if (!name.empty()) {
    drawBox(app, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::blue,
            colors::cyan);
    const bool done =
        operation == erase ? deleteFile(app, name) : copyWithDrive(app, operation, name);
    if (done && operation != backup && isFormatsFile(name)) {
      // The formats table follows the formats file it was loaded from; once it holds
      // what the file holds, nothing is left to write.
      app.abortFlag = AbortFlag::Clear;
      loadFormats(app);
      if (app.abortFlag == AbortFlag::Clear) app.formats.tableChanged = TableChange::Clear;
    }
  }
  app.files.closeAll();
}

}  // namespace numbrax2
