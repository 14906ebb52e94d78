// The help file NUMBRAX2.HLP as the help viewer reads and shows it: a topic opened from
// the index and paged forwards past the last page and back, another topic, and the way
// out by Up on page 1.
#include "fuzz/fuzz_rig.h"
#include "help/help_viewer.h"
#include "platform/keys.h"

using namespace numbrax2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  runOnFile("NUMBRAX2.HLP", data, size,
            {{{enter, pgDn, down, pgDn, down, down, pgUp, esc,  // the first topic
               up, enter, down, pgUp, up, up,                   // the last topic, left by Up
               esc},
              showHelp}});
  return 0;
}
