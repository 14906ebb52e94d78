#include "platform/pdf_pages.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "platform/cp437.h"
#include "platform/io_error.h"

namespace numbrax2 {

namespace {

constexpr int columns = 80;
constexpr int linesPerPage = 66;
constexpr double pointsPerInch = 72.0;
constexpr double cellWidth = pointsPerInch / 10;          // 10 characters per inch
constexpr double lineHeight = pointsPerInch / 6;          // 6 lines per inch
constexpr double formWidth = columns * cellWidth;         // 8 inches
constexpr double formHeight = linesPerPage * lineHeight;  // 11 inches
constexpr double minimumMargin = pointsPerInch / 4;

constexpr const char* fontFamily = "DejaVu Sans Mono";

// ---------------------------------------------------------------------------------------
// The pages as the printer's head leaves them: 66 lines of up to 80 cells per page.

using PageLines = std::array<std::string, linesPerPage>;

class LinePrinterForm {
 public:
  void feed(std::string_view text) {
    for (char c : text) take(static_cast<unsigned char>(c));
  }

  // The pages; empty input is one blank page.
  std::vector<PageLines> finish() {
    if (pages_.empty()) pages_.emplace_back();
    return std::move(pages_);
  }

 private:
  static constexpr int tabStop = 8;

  void take(unsigned char c) {
    switch (c) {
      case '\r': column_ = 0; return;
      case '\n':
        // As on ESC/P printers, a line feed also returns the head to column 1.
        startPage();
        column_ = 0;
        if (++line_ == linesPerPage) endPage();
        return;
      case '\f':
        if (open_) endPage();
        column_ = 0;
        return;
      case '\t':
        startPage();
        column_ = std::min(columns, (column_ / tabStop + 1) * tabStop);
        return;
      default: break;
    }
    if (c < 32 || c == 127) return;  // printer controls: not drawn
    startPage();
    if (column_ < columns && c != ' ' && c != 255) {
      std::string& row = pages_.back()[line_];
      if (std::ssize(row) <= column_) row.resize(column_ + 1, ' ');
      row[column_] = static_cast<char>(c);
    }
    if (column_ < columns) ++column_;  // the head stays at the right edge
  }

  void startPage() {
    if (open_) return;
    pages_.emplace_back();
    open_ = true;
  }

  void endPage() {
    open_ = false;
    line_ = 0;
  }

  std::vector<PageLines> pages_;
  bool open_ = false;  // the current page has received something
  int line_ = 0;       // 0-based within the page
  int column_ = 0;     // 0-based; at 80 the head is past the last cell
};

// ---------------------------------------------------------------------------------------
// The font: DejaVu Sans Mono as fontconfig finds it, checked to be that family, fixed
// width, and to hold a glyph for every code page 437 character.

struct Font {
  std::string file;  // where fontconfig found it, with the face's index in the file
  int index = 0;
  cairo_font_face_t* face = nullptr;        // owns the FreeType face
  std::array<unsigned long, 256> glyphs{};  // glyph index of each byte's character
  double advanceEm = 0;                     // the one advance width, in ems
};

FT_Library freetype() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return library;
}

bool familyMatches(FcPattern* pattern) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (std::strcmp(reinterpret_cast<const char*>(family), fontFamily) == 0) return true;
  return false;
}

// The font file fontconfig holds for the family, looked up afresh on every call so that
// a font installed or removed while the program runs is seen. (Fontconfig answers its
// nearest substitute when the family is missing: that is no match here.)
bool findFontFile(std::string& file, int& index) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontFamily));
  bool found = false;
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* path = nullptr;
    if (match && result == FcResultMatch && familyMatches(match) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
      found = true;
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return found;
}

// Reads the face and checks that it is scalable, of fixed width, and has a glyph of that
// one width for every code page 437 character.
bool readFace(FT_Face face, Font& font) {
  if (!FT_IS_SCALABLE(face) || !FT_IS_FIXED_WIDTH(face) || face->units_per_EM == 0) return false;
  FT_Pos advance = 0;
  for (int code = 0; code < 256; ++code) {
    const FT_UInt glyph = FT_Get_Char_Index(face, cp437::glyph(static_cast<std::uint8_t>(code)));
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return false;
    if (advance == 0) advance = face->glyph->advance.x;
    if (advance <= 0 || face->glyph->advance.x != advance) return false;
    font.glyphs[code] = glyph;
  }
  font.advanceEm = static_cast<double>(advance) / face->units_per_EM;
  return true;
}

const cairo_user_data_key_t freetypeFaceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// The font for this run: the one read before when fontconfig still answers the same file,
// else the file read afresh. Null when there is no such font.
const Font* findFont() {
  static Font cached;
  std::string file;
  int index = 0;
  if (!findFontFile(file, index)) return nullptr;
  if (cached.face && cached.file == file && cached.index == index) return &cached;

  FT_Library library = freetype();
  FT_Face ftFace = nullptr;
  if (!library || FT_New_Face(library, file.c_str(), index, &ftFace) != 0) return nullptr;
  Font font;
  if (!readFace(ftFace, font)) {
    FT_Done_Face(ftFace);
    return nullptr;
  }
  // Cairo keeps font faces in its caches after their last use, so the FreeType face is
  // released by cairo when it lets the font face go.
  font.face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  if (cairo_font_face_set_user_data(font.face, &freetypeFaceKey, ftFace, doneFace) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(font.face);
    FT_Done_Face(ftFace);
    return nullptr;
  }
  font.file = file;
  font.index = index;
  if (cached.face) cairo_font_face_destroy(cached.face);
  cached = font;
  return &cached;
}

// ---------------------------------------------------------------------------------------
// Drawing.

// Where cairo writes the PDF. No exception may pass through cairo's C code: a failure to
// grow the string is a write error to cairo, remembered as memory running out.
struct Sink {
  std::string bytes;
  bool outOfMemory = false;
};

cairo_status_t appendToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<Sink*>(closure);
  try {
    sink->bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    sink->outOfMemory = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

struct CairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Context = std::unique_ptr<cairo_t, CairoDeleter>;
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

struct PaperSize {
  double width, height;  // points
};

PaperSize sizeOf(Paper paper) {
  // A4 is 210 by 297 mm.
  return paper == Paper::A4 ? PaperSize{210 / 25.4 * pointsPerInch, 297 / 25.4 * pointsPerInch}
                            : PaperSize{8.5 * pointsPerInch, 11 * pointsPerInch};
}

IoError codeOf(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return IoError::Ok;
  return status == CAIRO_STATUS_NO_MEMORY ? IoError::OutOfMemory : IoError::IllegalFunction;
}

// One line of cells: its glyphs at exact cell positions, with the text they stand for so
// that the PDF's text is the line's characters.
void drawLine(cairo_t* cr, const Font& font, const std::string& row, double baseline) {
  const std::string utf8 = cp437::toUtf8(row);
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  glyphs.reserve(row.size());
  clusters.reserve(row.size());
  for (std::size_t column = 0; column < row.size(); ++column) {
    const auto code = static_cast<unsigned char>(row[column]);
    const char32_t c = cp437::glyph(code);
    glyphs.push_back({font.glyphs[code], static_cast<double>(column) * cellWidth, baseline});
    clusters.push_back({c < 0x80 ? 1 : c < 0x800 ? 2 : 3, 1});  // its UTF-8 bytes, one glyph
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()),
                         static_cast<cairo_text_cluster_flags_t>(0));
}

IoError drawPages(const std::vector<PageLines>& pages, Paper paper, std::string_view title,
                  const Font& font, Sink& sink) {
  const PaperSize size = sizeOf(paper);
  Surface owned(cairo_pdf_surface_create_for_stream(appendToSink, &sink, size.width, size.height));
  cairo_surface_t* surface = owned.get();
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 cp437::toUtf8(std::string(title)).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "NUMBRAX 2");
  // No creation date: the same text gives the same bytes. (Cairo drops the date it would
  // write when it is given one it cannot read.)
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
  Context context(cairo_create(surface));
  cairo_t* cr = context.get();

  cairo_set_font_face(cr, font.face);
  // The size at which one advance is one cell.
  cairo_set_font_size(cr, cellWidth / font.advanceEm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);

  // The glyphs' em box centred in the line's height.
  cairo_font_extents_t extents{};
  cairo_font_extents(cr, &extents);
  const double baselineOffset =
      (lineHeight - (extents.ascent + extents.descent)) / 2 + extents.ascent;

  const double printableScale = std::min({1.0, (size.width - 2 * minimumMargin) / formWidth,
                                          (size.height - 2 * minimumMargin) / formHeight});
  cairo_translate(cr, (size.width - formWidth * printableScale) / 2,
                  (size.height - formHeight * printableScale) / 2);
  cairo_scale(cr, printableScale, printableScale);
  cairo_set_source_rgb(cr, 0, 0, 0);

  for (const PageLines& page : pages) {
    for (int line = 0; line < linesPerPage; ++line)
      if (!page[line].empty()) drawLine(cr, font, page[line], line * lineHeight + baselineOffset);
    cairo_show_page(cr);
  }

  cairo_status_t status = cairo_status(cr);
  context.reset();
  cairo_surface_finish(surface);  // writes the rest of the PDF
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  if (sink.outOfMemory) return IoError::OutOfMemory;
  return codeOf(status);
}

}  // namespace

IoError renderPdf(std::string_view text, Paper paper, std::string_view title, std::string& pdf) {
  pdf.clear();
  const Font* font = findFont();
  if (!font) return IoError::DeviceUnavailable;
  try {
    LinePrinterForm form;
    form.feed(text);
    Sink sink;
    const IoError code = drawPages(form.finish(), paper, title, *font, sink);
    if (code == IoError::Ok) pdf = std::move(sink.bytes);
    return code;
  } catch (const std::bad_alloc&) {
    return IoError::OutOfMemory;
  }
}

}  // namespace numbrax2
