#include "printer/printer_codes.h"
#include "core/data_files.h"

#include <vector>

#include "printer/function_line.h"
#include "shell/error_recovery.h"
#include "shell/menu_box.h"
#include "shell/print_job.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

const std::string installedPrinterFile = datafile::installedPrinter;
constexpr std::size_t maxLines = 13;  // the printer name and up to 12 function lines

// Where the list draws besides its box: the sending message on the legend row. The cursor
// is left at the start of that row.
namespace place {
inline constexpr int sendingCol = 29;
}  // namespace place

struct ListPlace {
  PrinterCodesMode mode;
  int top, left;  // where the list box stands
  // What is cleared when the list is done (width 0: nothing): rows top..top+clearExtraRows.
  int clearLeft, clearExtraRows, clearWidth;
};

constexpr ListPlace listPlaces[] = {
    {PrinterCodesMode::FromMenu, 5, 54, 0, 0, 0},
    {PrinterCodesMode::SetUpRight, 5, 52, 51, 13, 27},
    {PrinterCodesMode::SetUpLeft, 9, 6, 6, 13, 25},
};

const ListPlace* placeOf(PrinterCodesMode mode) {
  for (const ListPlace& listPlace : listPlaces)
    if (listPlace.mode == mode) return &listPlace;
  return nullptr;
}

bool pageStart(PrinterCodesMode mode) {
  return mode == PrinterCodesMode::PageStartPrinter || mode == PrinterCodesMode::PageStartFile;
}

// The installed printer as the list shows it.
struct InstalledPrinter {
  std::vector<std::string> lines;  // line 1 the printer name, then the function lines
  std::vector<std::string> items;  // the list: one name per function line, or a placeholder
  std::size_t setPageItem = 0;     // the last item named "Set Page"; 0 when there is none
  bool placeholder = false;        // the list offers no real function
};

// Reads NUMBRAX2.PRN, creating it empty when it is missing. Failures are guarded as usual,
// or, at the start of a page, abandoned at once without a prompt. False when the reading
// was given up.
bool readInstalledPrinter(App& app, bool quiet, InstalledPrinter& printer) {
  auto run = [&](const std::function<IoError()>& operation) {
    return quiet ? quietly(app, operation) : guarded(app, RecoveryProfile::PRINT, operation);
  };
  FileId file = 0;
  // Only a missing file is created, so that an installed printer on a disk shared
  // read-only can still be read.
  bool exists = false;
  std::int64_t bytes = 0;
  if (!run([&] { return app.files.probe(installedPrinterFile, exists, bytes); })) return false;
  if (!exists) {
    if (!run([&] { return app.files.open(installedPrinterFile, FileMode::Append, file); }))
      return false;
    if (!run([&] { return app.files.close(file); })) return false;
    file = 0;
  }
  if (!run([&] { return app.files.open(installedPrinterFile, FileMode::Read, file); }))
    return false;
  while (printer.lines.size() < maxLines) {
    std::string line;
    bool atEnd = false;
    if (!run([&] { return app.files.readLine(file, line, atEnd); })) {
      line.clear();  // an abandoned read leaves its line empty; reading goes on
    } else if (atEnd) {
      break;
    }
    printer.lines.push_back(withoutCaret(line));
  }
  if (!run([&] { return app.files.close(file); })) {
    app.files.close(file);
    return false;
  }
  return true;
}

void buildItems(InstalledPrinter& printer) {
  const auto& lines = printer.lines;
  if (lines.empty() || (lines.size() == 1 && (lines[0] == "None" || lines[0].empty()))) {
    printer.items = {"No installed printer"};
    printer.placeholder = true;
    return;
  }
  if (lines.size() == 1) {
    printer.items = {"No printer codes"};
    printer.placeholder = true;
    return;
  }
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string name = functionName(lines[n]);
    if (name == setPageName) printer.setPageItem = n;
    printer.items.push_back(name.substr(0, maxShownName));
  }
}

// Sends the codes of one function line. In mode PageStartFile they are added to `codes`;
// otherwise each byte goes to the printer, a failure retried or abandoned by the user.
// False when the sending was abandoned (abortFlag 3).
bool sendLine(App& app, PrinterCodesMode mode, const std::string& line, std::string& codes) {
  app.abortFlag = AbortFlag::Clear;
  // A printer that lays the text out on pages itself would draw the codes as text.
  if (mode != PrinterCodesMode::PageStartFile && app.printer.textOnly()) return true;
  for (const std::string& field : functionCodes(line)) {
    int code = 0;
    IoError failure = codeValue(field, code);
    if (failure != IoError::Ok) {
      recoverFromError(app, failure, RecoveryProfile::PRINT);
      if (mode == PrinterCodesMode::PageStartFile) continue;
      app.abortFlag = AbortFlag::CodesAbandoned;
      return false;
    }
    const std::string byte(1, static_cast<char>(code));
    if (mode == PrinterCodesMode::PageStartFile) {
      codes += byte;
      continue;
    }
    if (!guarded(app, RecoveryProfile::PRINT, [&] { return app.printer.write(byte); })) {
      app.abortFlag = AbortFlag::CodesAbandoned;
      return false;
    }
  }
  return true;
}

// The list taken off the screen where it stood beside the print set-up; from the menu the
// functions are the whole task, elsewhere they belong to the job of the print run they set
// up.
void finishList(App& app, PrinterCodesMode mode, const ListPlace* listPlace) {
  if (listPlace && listPlace->clearWidth > 0)
    clearArea(app, listPlace->top, listPlace->clearLeft, listPlace->clearExtraRows,
              listPlace->clearWidth, colors::black, colors::white);
  if (mode == PrinterCodesMode::FromMenu)
    finishPrintJob(app, RecoveryProfile::PRINT, printerFunctionsTitle);
}

}  // namespace

void sendPrinterCodes(App& app, PrinterCodesMode mode, std::string& codes) {
  codes.clear();
  showPleaseWait(app);
  const ListPlace* listPlace = placeOf(mode);

  InstalledPrinter printer;
  if (readInstalledPrinter(app, pageStart(mode), printer)) {
    buildItems(printer);
    if (pageStart(mode)) {
      if (printer.setPageItem != 0) sendLine(app, mode, printer.lines[printer.setPageItem], codes);
    } else if (listPlace) {
      // Item n is function line n: the names are shown as stored, none is a separator.
      const MenuDefinition list{
          printer.lines.empty() ? "" : printer.lines[0].substr(0, maxShownName), "", printer.items,
          MenuItemText::Data};
      for (;;) {
        const int chosen =
            menuBox(app, listPlace->top, listPlace->left, list, MenuBoxMode::UpDown).chosen();
        if (chosen == 0) break;  // Esc
        writeAt(app, legend::row, legend::firstCol,
                legendLine({{place::sendingCol, "sending codes to printer"}}), colors::black,
                colors::cyan);
        bool sent = printer.placeholder || sendLine(app, mode, printer.lines[chosen], codes);
        if (!sent || mode != PrinterCodesMode::FromMenu) break;
      }
    }
  }

  finishList(app, mode, listPlace);
  app.screen.color(colors::white, colors::blue);
  app.screen.locate(legend::row, legend::firstCol);
}

}  // namespace numbrax2
