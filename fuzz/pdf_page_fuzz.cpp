// The PDF pages of a print job: the input's bytes, whatever they are (printer controls,
// form feeds, lines longer than the form, every one of the 256 codes), laid out as the
// line printer's pages, on Letter paper, or on A4 when the first byte is odd. The
// renderer must answer a whole PDF for any text, and the same bytes for the same text.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_rig.h"
#include "platform/pdf_pages.h"

using namespace numbrax2;

namespace {

// The renderer's one call, so that a change of its arguments is made here alone.
IoError renderPage(std::string_view text, Paper paper, std::string& pdf) {
  return renderPdf(text, paper, "NUMBRAX 2 fuzz page", pdf);
}

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Paper paper = size > 0 && data[0] % 2 ? Paper::A4 : Paper::Letter;
  std::string pdf;
  const IoError code = renderPage(text, paper, pdf);
  if (code != IoError::Ok) fault("renderPdf failed with code " + std::to_string(int(code)));
  if (pdf.rfind("%PDF-", 0) != 0 || !endsWith(pdf, "%%EOF\n"))
    fault("renderPdf answered no whole PDF (" + std::to_string(pdf.size()) + " bytes)");
  if (pdf.find("/Type /Page\n") == std::string::npos &&
      pdf.find("/Type /Page ") == std::string::npos)
    fault("the PDF has no page");
  std::string again;
  if (renderPage(text, paper, again) != IoError::Ok || again != pdf)
    fault("the same text gave a different PDF");
  return 0;
}
