// The headers file NUMBRAX2.HDR as the header editor loads and shows it: paging both
// ways, a sample of a header on the printer, making one active and changing one (each
// rewrites the file, keeping what the editor does not show), the date placeholder put at
// either end; then the active header as the page output reads it.
#include "fuzz/fuzz_rig.h"
#include "headers/headers.h"
#include "platform/keys.h"

using namespace numbrax2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile("NUMBRAX2.HDR", data, size,
            {{{down, down, pgDn, up, f3,  // paged both ways, a sample printed
               down, f5,                  // made active: the file is rewritten
               up, "x", enter,            // a header changed and saved
               f1, enter, f2, f3,         // the date put at the left end and saved, then the right
               esc},
              editHeaders},
             {{}, [](App& app) { printSampleHeader(app, loadActiveHeader(app)); }}});
  return 0;
}
