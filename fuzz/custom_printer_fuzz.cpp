// The custom printer file NUMBRAX2.PRC as its editor loads and shows it: moving through
// the entries both ways, one entry changed and saved (the file is written and read
// again), the erase-all question answered No; then the custom entry installed from the
// printer database, which copies the file into the installed printer, and that printer's
// list.
#include "fuzz/fuzz_rig.h"
#include "platform/keys.h"
#include "printer/custom_printer.h"
#include "printer/install_printer.h"
#include "printer/printer_codes.h"

using namespace numbrax2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile("NUMBRAX2.PRC", data, size,
            {{{down, down, down, up, up, up, enter, down, "x", enter, pgUp, f1, "n", esc},
              editCustomPrinter},
             {{enter},
              [](App& app) {
                writeScratchFile("NUMBRAX2.PDB", "* ^Custom\r\n");
                installPrinter(app);
              }},
             {{down, enter, esc}, [](App& app) {
                std::string codes;
                sendPrinterCodes(app, PrinterCodesMode::FromMenu, codes);
              }}});
  return 0;
}
