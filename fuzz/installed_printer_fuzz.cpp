// The installed printer NUMBRAX2.PRN as every sender of printer codes reads it: the list
// of the Utilitys menu (two functions sent), the two lists beside the print set-up, and
// the "Set Page" codes at the start of a worksheet to a file and to the printer.
#include "fuzz/fuzz_rig.h"
#include "platform/keys.h"
#include "printer/printer_codes.h"

using namespace numbrax2;

namespace {

FuzzStep send(PrinterCodesMode mode, std::vector<std::string> keys) {
  return {std::move(keys), [mode](App& app) {
            std::string codes;
            sendPrinterCodes(app, mode, codes);
          }};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile(
      "NUMBRAX2.PRN", data, size,
      {send(PrinterCodesMode::FromMenu, {down, down, enter, up, enter, esc}),
       send(PrinterCodesMode::SetUpRight, {down, enter}),
       send(PrinterCodesMode::SetUpLeft, {up, enter}), send(PrinterCodesMode::PageStartFile, {}),
       send(PrinterCodesMode::PageStartPrinter, {})});
  return 0;
}
