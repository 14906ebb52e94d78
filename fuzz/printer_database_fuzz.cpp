// The printer database NUMBRAX2.PDB as the printer installation lists it: an entry
// chosen and installed, then the custom entry by its letter, and the installed printer's
// functions listed and one sent.
#include "fuzz/fuzz_rig.h"
#include "platform/keys.h"
#include "printer/install_printer.h"
#include "printer/printer_codes.h"

using namespace numbrax2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile("NUMBRAX2.PDB", data, size,
            {{{down, down, up, enter}, installPrinter},
             {{down, down, enter},
              [](App& app) {
                std::string codes;
                sendPrinterCodes(app, PrinterCodesMode::FromMenu, codes);
              }},
             {{"c", esc}, installPrinter}});
  return 0;
}
