/*
 * Fills the table of callbacks in the context, through which the shell starts the subsystems
 * without including their headers. This must happen before the first callback is used, because
 * calling an empty std::function throws std::bad_function_call.
 */
#include "program.h"

#include "calendar/calendar.h"
#include "fileutil/file_utility.h"
#include "formats/formats_list.h"
#include "formats/printed_list.h"
#include "formats/save_format.h"
#include "headers/headers.h"
#include "help/help_viewer.h"
#include "printer/custom_printer.h"
#include "printer/install_printer.h"
#include "printer/printer_codes.h"
#include "printing/print_set_up.h"
#include "worksheet/create_worksheet.h"

namespace numbrax2 {

void wireRoutines(App& app) {
  Routines& r = app.routines;
  r.createWorksheet = createWorksheet;
  r.viewFormatsList = viewFormatsList;
  r.printFormatsList = printFormatsList;
  r.fileUtility = fileUtility;
  r.editHeaders = editHeaders;
  r.showCalendar = showCalendar;
  // The member takes only the context, so the lambda supplies the menu mode and a local string for
  // the codes, which is discarded when the call returns.
  r.printerCodesFromMenu = [](App& a) {
    std::string codes;
    sendPrinterCodes(a, PrinterCodesMode::FromMenu, codes);
  };
  r.installPrinter = installPrinter;
  r.editCustomPrinter = editCustomPrinter;
  r.showHelp = showHelp;
  r.saveFormat = saveFormat;
  r.printSetUp = printSetUp;
  r.printSampleHeader = printSampleHeader;
  r.beforeExit = writePendingFormats;
}

}  // namespace numbrax2
