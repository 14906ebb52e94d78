// The formats file NUMBRAX2.DAT as the formats list loads and shows it: paging, the
// details of a format, the count, a sort and the rewrite when the list is left; the
// printed list of every format; and the first format recalled from its details and
// printed to a file, worksheet and answers.
#include "formats/formats_list.h"
#include "formats/printed_list.h"
#include "fuzz/fuzz_rig.h"
#include "platform/keys.h"

using namespace numbrax2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keys;
  // clang-format off
  runOnFile("NUMBRAX2.DAT", data, size,
            {{{pgDn, pgUp, down, down, enter, "v", esc,  // the details of the third format
               enter, "c", esc,                          // the count
               enter, "s", "t", "y", esc,                // sorted by type, then the list is left
               esc},
              viewFormatsList},
             {{"y", enter, esc}, printFormatsList},
             {{enter, "v", up, enter,  // the first format recalled and printed to a file
               "1", "f", ctrlBackspace, "S", ".", "T", "X", "T", enter, "n", "n", "n", enter, esc, esc, esc},
              viewFormatsList}});
  // clang-format on
  return 0;
}
