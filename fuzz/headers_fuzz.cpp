// The headers file NUMBRAX2.HDR as the header editor loads and shows it: paging both
// ways, a sample of a header on the printer, making one active (which rewrites the file);
// then the active header as the page output reads it.
#include "fuzz/fuzz_rig.h"
#include "headers/headers.h"
#include "platform/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile("NUMBRAX2.HDR", data, size,
            {{{down, down, pgDn, up, f3, enter, down, f5, up, up, esc}, editHeaders},
             {{}, [](App& app) { printSampleHeader(app, loadActiveHeader(app)); }}});
  return 0;
}
