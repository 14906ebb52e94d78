// The PDF renderer of line-printer pages, checked from the outside with the poppler tools
// run on the PDF it wrote: page count and size (pdfinfo), the embedded font (pdffonts),
// the text of every page at its lines and columns (pdftotext), and the pixels of a
// fraction bar (pdftoppm).
#include "platform/pdf_pages.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "platform/cp437.h"
#include "platform/io_error.h"
#include "support/io_error_print.h"

using namespace numbrax2;

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------
// Geometry of the form on the paper, as the PDF must have it: 80 cells of 0.1 inch and 66
// lines of 1/6 inch, centred, scaled to fit within quarter-inch margins.

struct Geometry {
  double width, height;  // the paper, points
  double scale;          // of the 8 by 11 inch form
  double left() const { return (width - 576 * scale) / 2; }
  double top() const { return (height - 792 * scale) / 2; }
  double pitch() const { return 7.2 * scale; }
  double lineHeight() const { return 12 * scale; }
};

const Geometry letter{612, 792, 756.0 / 792};              // 10.5 of 11 inches high
const Geometry a4{595.276, 841.89, (595.276 - 36) / 576};  // 7.77 of 8 inches wide

const Geometry& geometryOf(Paper paper) { return paper == Paper::A4 ? a4 : letter; }

// ---------------------------------------------------------------------------------------
// Running the tools.

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

std::string missingTools() {
  std::string missing;
  for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
    if (!onPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
  return missing;
}

// Runs a tool and answers what it wrote to its standard output; `status` is its exit
// status (-1 when it could not be run).
std::string run(const std::vector<std::string>& args, int& status) {
  int pipeEnds[2];
  status = -1;
  if (::pipe(pipeEnds) != 0) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, std::size_t(n));
  ::close(pipeEnds[0]);
  int wstatus = 0;
  if (child > 0 && ::waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus))
    status = WEXITSTATUS(wstatus);
  return out;
}

std::string run(const std::vector<std::string>& args) {
  int status = 0;
  std::string out = run(args, status);
  EXPECT_EQ(status, 0) << args[0] << " failed";
  return out;
}

std::string rightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

std::vector<std::string> splitLines(const std::string& text, char end = '\n') {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line, end);) lines.push_back(line);
  return lines;
}

// A page's lines as UTF-8 text without trailing blanks, lines 1 to 66 (fewer when the rest
// are blank).
using PageText = std::vector<std::string>;

PageText trimmedPage(PageText page) {
  for (std::string& line : page) line = rightTrimmed(line);
  while (!page.empty() && page.back().empty()) page.pop_back();
  return page;
}

std::string shown(const PageText& page) {
  std::string out;
  for (std::size_t i = 0; i < page.size(); ++i)
    if (!page[i].empty()) out += std::to_string(i + 1) + "|" + page[i] + "|\n";
  return out;
}

// Where pdftotext finds a word, in points from the top left of the paper.
struct Box {
  double left, top, right, bottom;
};

// A rendered PDF in a temporary folder, read back through the poppler tools.
class RenderedPdf {
 public:
  RenderedPdf(const fs::path& dir, const std::string& bytes, Paper paper)
      : file_(dir / "pages.pdf"), dir_(dir), geometry_(geometryOf(paper)) {
    std::ofstream(file_, std::ios::binary) << bytes;
  }

  std::string info() const { return run({"pdfinfo", file_}); }

  int pages() const {
    std::smatch m;
    const std::string text = info();
    return std::regex_search(text, m, std::regex(R"(\nPages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
  }

  // The text of page `page`: the lines pdftotext finds within the form, in their columns,
  // each put at the line of the form where its words stand.
  PageText text(int page) const {
    const Geometry& g = geometry_;
    const std::string number = std::to_string(page);
    const std::string layout =
        run({"pdftotext", "-f", number, "-l", number, "-layout", "-fixed",
             std::to_string(g.pitch()), "-x", std::to_string(int(std::floor(g.left()))), "-y",
             std::to_string(int(std::floor(g.top()))), "-W",
             std::to_string(int(std::ceil(576 * g.scale)) + 1), "-H",
             std::to_string(int(std::ceil(792 * g.scale)) + 1), file_, "-"});
    std::vector<std::string> written;
    for (const std::string& line : splitLines(layout)) {
      std::string trimmed = rightTrimmed(line);
      if (!trimmed.empty() && trimmed[0] == '\f') trimmed.erase(0, 1);
      if (!trimmed.empty()) written.push_back(trimmed);
    }
    // The form line of each line of words, from the top of its words' boxes.
    const std::string boxes = run({"pdftotext", "-f", number, "-l", number, "-bbox", file_, "-"});
    std::set<int> lines;
    const std::regex top(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)")re");
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), top);
         it != std::sregex_iterator(); ++it)
      lines.insert(int(std::lround((std::stod((*it)[1]) - g.top()) / g.lineHeight())));
    EXPECT_EQ(lines.size(), written.size())
        << "lines of words against lines of text, page " << page;
    PageText result;
    auto next = written.begin();
    for (int line : lines) {
      if (next == written.end() || line < 0 || line > 200) break;
      if (result.size() <= std::size_t(line)) result.resize(std::size_t(line) + 1);
      result[std::size_t(line)] = *next++;
    }
    return trimmedPage(result);
  }

  // The boxes of the words of page `page`, by their text.
  std::map<std::string, Box> wordBoxes(int page) const {
    const std::string number = std::to_string(page);
    const std::string boxes = run({"pdftotext", "-f", number, "-l", number, "-bbox", file_, "-"});
    std::map<std::string, Box> found;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it)
      found[(*it)[5]] = {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])};
    return found;
  }

  // Every font of the PDF: name and whether it is embedded.
  std::map<std::string, std::string> fonts() const {
    std::map<std::string, std::string> found;
    const std::vector<std::string> rows = splitLines(run({"pdffonts", file_}));
    for (std::size_t i = 2; i < rows.size(); ++i) {
      std::istringstream row(rows[i]);
      std::string name, field;
      std::vector<std::string> fields;
      row >> name;
      while (row >> field) fields.push_back(field);
      // name, type (one or two words), encoding, emb, sub, uni, object id (two fields)
      if (fields.size() >= 6) found[name] = fields[fields.size() - 5];
    }
    return found;
  }

  // Page 1 as grey pixels at `dpi`, row by row.
  struct Image {
    int width = 0, height = 0;
    std::string pixels;
    int at(int x, int y) const {
      return static_cast<unsigned char>(pixels[std::size_t(y * width + x)]);
    }
  };
  Image firstPage(int dpi) const {
    run({"pdftoppm", "-f", "1", "-l", "1", "-r", std::to_string(dpi), "-gray", "-singlefile", file_,
         dir_ / "page"});
    std::istringstream in(readAll(dir_ / "page.pgm"));
    Image image;
    std::string magic;
    int maximum = 0;
    in >> magic >> image.width >> image.height >> maximum;
    in.get();
    image.pixels.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(image.pixels.size(), std::size_t(image.width) * std::size_t(image.height));
    return image;
  }

 private:
  fs::path file_, dir_;
  const Geometry& geometry_;
};

class PdfPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = missingTools();
    if (!missing.empty())
      GTEST_SKIP() << "poppler-utils is not installed (no " << missing
                   << "); make deps installs it";
    char pattern[] = "/tmp/numbrax2-pdf-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  RenderedPdf render(const std::string& text, Paper paper = Paper::Letter,
                     const std::string& title = "NUMBRAX 2 worksheet 123-1") {
    std::string pdf;
    EXPECT_EQ(renderPdf(text, paper, title, pdf), IoError::Ok);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    return RenderedPdf(dir_, pdf, paper);
  }

  fs::path dir_;
};

std::string fixture(const std::string& name) {
  const char* dir = std::getenv("NUMBRAX2_TEST_DATA");
  return readAll(std::string(dir ? dir : "tests/data") + "/printing/" + name + ".txt");
}

// What a printer with a 66-line form makes of a worksheet file: its CR LF lines, 66 to a
// page, as the screen shows their characters.
std::vector<PageText> worksheetPages(const std::string& bytes) {
  std::vector<std::string> lines = splitLines(bytes);
  std::vector<PageText> pages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 66 == 0) pages.emplace_back();
    pages.back().push_back(cp437::toUtf8(rightTrimmed(lines[i])));
  }
  for (PageText& page : pages) page = trimmedPage(page);
  return pages;
}

// ---------------------------------------------------------------------------------------

struct WorksheetCase {
  const char* fixture;
  Paper paper;
  const char* pageSize;  // as pdfinfo gives it
};

void PrintTo(const WorksheetCase& c, std::ostream* out) {
  *out << c.fixture << (c.paper == Paper::A4 ? " on A4" : " on Letter");
}

class PdfWorksheetTest : public PdfPagesTest,
                         public ::testing::WithParamInterface<WorksheetCase> {};

// A worksheet with its answer sheets: a page per 66 lines (the answer sheets of 22 lines
// share pages), the paper's size, the font embedded, and each page's text that page of
// the file, line for line and column for column.
TEST_P(PdfWorksheetTest, EveryPageHoldsThoseLinesOfTheWorksheet) {
  const WorksheetCase& c = GetParam();
  const std::string bytes = fixture(c.fixture);
  ASSERT_NE(bytes.find("\r\n"), std::string::npos) << "fixture missing: " << c.fixture;
  const std::vector<PageText> expected = worksheetPages(bytes);
  RenderedPdf pdf = render(bytes, c.paper);

  EXPECT_EQ(pdf.pages(), int(expected.size()));
  EXPECT_NE(pdf.info().find(std::string("Page size:       ") + c.pageSize), std::string::npos)
      << pdf.info();
  EXPECT_NE(pdf.info().find("Creator:         NUMBRAX 2\n"), std::string::npos) << pdf.info();
  EXPECT_NE(pdf.info().find("Title:           NUMBRAX 2 worksheet 123-1\n"), std::string::npos)
      << pdf.info();
  // Cairo embeds the font as subsets: one for the Latin characters, one for the others.
  const auto fonts = pdf.fonts();
  EXPECT_FALSE(fonts.empty());
  for (const auto& [name, embedded] : fonts) {
    EXPECT_NE(name.find("+DejaVuSansMono"), std::string::npos) << name;
    EXPECT_EQ(embedded, "yes") << name << " is not embedded";
  }

  for (std::size_t p = 0; p < expected.size(); ++p)
    EXPECT_EQ(shown(pdf.text(int(p + 1))), shown(expected[p])) << c.fixture << ", page " << p + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PdfWorksheetTest,
    ::testing::Values(
        WorksheetCase{"variety_two_pages_same", Paper::Letter, "612 x 792 pts (letter)"},
        WorksheetCase{"division_solid_right_mixed", Paper::Letter, "612 x 792 pts (letter)"},
        WorksheetCase{"variety_two_pages_same", Paper::A4, "595.276 x 841.89 pts (A4)"},
        WorksheetCase{"reduction", Paper::A4, "595.276 x 841.89 pts (A4)"}),
    [](const ::testing::TestParamInfo<WorksheetCase>& tested) {
      return std::string(tested.param.fixture) +
             (tested.param.paper == Paper::A4 ? "_A4" : "_Letter");
    });

// ---------------------------------------------------------------------------------------

std::string lines(int count, const std::string& text = "") {
  std::string out;
  for (int i = 1; i <= count; ++i) out += text + std::to_string(i) + "\r\n";
  return out;
}

std::string blankLines(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "\r\n";
  return out;
}

PageText numbered(int from, int to) {
  PageText page;
  for (int i = from; i <= to; ++i) page.push_back("L" + std::to_string(i));
  return page;
}

struct LayoutCase {
  const char* name;
  std::string bytes;
  std::vector<PageText> pages;
};

const LayoutCase layoutCases[] = {
    {"empty input is one blank page", "", {{}}},
    {"a trailing form feed adds no page", "A\r\n\f", {{"A"}}},
    {"a form feed starts a new page", "A\r\n\fB\r\n", {{"A"}, {"B"}}},
    {"a form feed on a page that holds nothing adds no page", "A\f\fB", {{"A"}, {"B"}}},
    {"a full page and nothing after it is one page", lines(66, "L"), {numbered(1, 66)}},
    {"a form feed after a full page adds no page", lines(66, "L") + "\f", {numbered(1, 66)}},
    {"the 67th line starts a new page", lines(67, "L"), {numbered(1, 66), {"L67"}}},
    {"two full pages and a line", lines(133, "L"), {numbered(1, 66), numbered(67, 132), {"L133"}}},
    {"blank lines keep their place",
     "\r\n\r\nthird\r\n\r\nfifth",
     {{"", "", "third", "", "fifth"}}},
    {"text past column 80 is cut",
     std::string(79, '.') + "ABCDEFG\r\nnext",
     {{std::string(79, '.') + "A", "next"}}},
    {"a carriage return overprints the line: blanks leave cells as they were",
     "ABCDEF\r12  5\r\n",
     {{"12CD5F"}}},
    {"a line feed alone also returns to column 1", "AB\nCD\n", {{"AB", "CD"}}},
    {"tabs stop every 8 columns", "A\tB\tC\r\n\t\tD", {{"A       B       C", "                D"}}},
    {"control bytes other than CR, LF, FF and TAB are not drawn and take no column",
     std::string("A\x1b" "\x0f\x01\x08\x0b\x18\x1a\x1f\x7f") + '\0' + "B",
     {{"AB"}}},
    {"code page 437 bytes are the screen's glyphs",
     "\x80\x9b\xb3\xc4\xc5\xdb\xe1\xf6\xfb\xfd",
     {{"Ç¢│─┼█ß÷√²"}}},
    {"byte 255 is a blank",
     "A\xff" "B",
     {{"A B"}}},
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class PdfLayoutTest : public PdfPagesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PdfLayoutTest, PagesAndLinesAsTheLinePrinterPrintsThem) {
  const LayoutCase& c = GetParam();
  RenderedPdf pdf = render(c.bytes);
  ASSERT_EQ(pdf.pages(), int(c.pages.size()));
  for (std::size_t p = 0; p < c.pages.size(); ++p)
    EXPECT_EQ(shown(pdf.text(int(p + 1))), shown(trimmedPage(c.pages[p]))) << "page " << p + 1;
}

INSTANTIATE_TEST_SUITE_P(Bytes, PdfLayoutTest, ::testing::ValuesIn(layoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& tested) {
                           std::string name;
                           for (const char* s = tested.param.name; *s; ++s)
                             name += std::isalnum(static_cast<unsigned char>(*s)) ? *s : '_';
                           return name;
                         });

// ---------------------------------------------------------------------------------------

// The Solid bar of a two-digit denominator: three cells of byte 196 are one dark run of
// pixels from the left edge of the first cell to the right edge of the third, on both
// papers (each scales the form differently).
TEST_F(PdfPagesTest, ThreeCellsOfTheSolidBarAreOneUnbrokenRule) {
  constexpr int dpi = 300;
  constexpr int line = 10, column = 21;  // 1-based position of the bar's first cell
  const std::string text =
      blankLines(line - 1) + std::string(column - 1, ' ') + "\xc4\xc4\xc4" + "\r\n";
  for (Paper paper : {Paper::Letter, Paper::A4}) {
    SCOPED_TRACE(paper == Paper::A4 ? "A4" : "Letter");
    const Geometry& g = geometryOf(paper);
    const RenderedPdf::Image image = render(text, paper).firstPage(dpi);
    ASSERT_GT(image.width, 0);
    const double px = dpi / 72.0;
    const double barLeft = (g.left() + (column - 1) * g.pitch()) * px;
    const double barRight = barLeft + 3 * g.pitch() * px;
    const int middle = int((barLeft + barRight) / 2);
    const int bandTop = int((g.top() + (line - 1) * g.lineHeight()) * px);
    const int bandBottom = int((g.top() + line * g.lineHeight()) * px);

    // The darkest pixel row of the line, through the middle of the bar.
    int row = bandTop;
    for (int y = bandTop; y < bandBottom; ++y)
      if (image.at(middle, y) < image.at(middle, row)) row = y;
    ASSERT_LT(image.at(middle, row), 128) << "no bar drawn";
    int left = middle, right = middle;
    while (left > 0 && image.at(left - 1, row) < 128) --left;
    while (right + 1 < image.width && image.at(right + 1, row) < 128) ++right;
    EXPECT_NEAR(left, barLeft, 2.0) << "the run ends before the first cell's left edge";
    EXPECT_NEAR(right + 1, barRight, 2.0) << "the run ends before the third cell's right edge";
  }
}

// The form on the paper: the cells of columns 1 and 80 and lines 1 and 66 where 0.1 inch
// cells and 1/6 inch lines put them, scaled only as much as quarter-inch margins need, and
// centred both ways.
TEST_F(PdfPagesTest, TheFormIsCentredAndScaledToFitTheMargins) {
  const std::string corners =
      "X" + std::string(78, ' ') + "Y\r\n" + blankLines(64) + "Z" + std::string(78, ' ') + "W\r\n";
  for (Paper paper : {Paper::Letter, Paper::A4}) {
    SCOPED_TRACE(paper == Paper::A4 ? "A4" : "Letter");
    const Geometry& g = geometryOf(paper);
    const std::map<std::string, Box> boxes = render(corners, paper).wordBoxes(1);
    ASSERT_EQ(boxes.size(), 4u);
    const Box &x = boxes.at("X"), &y = boxes.at("Y"), &z = boxes.at("Z"), &w = boxes.at("W");
    EXPECT_NEAR(x.left, g.left(), 0.05);
    EXPECT_NEAR(z.left, g.left(), 0.05);
    EXPECT_NEAR(y.right - x.left, 576 * g.scale, 0.05) << "80 cells of 0.1 inch, scaled";
    EXPECT_NEAR(y.right - y.left, g.pitch(), 0.05);
    EXPECT_NEAR(z.top - x.top, 65 * g.lineHeight(), 0.05) << "66 lines of 1/6 inch, scaled";
    EXPECT_NEAR(w.top, z.top, 0.01);
    EXPECT_NEAR(x.left + w.right, g.width, 0.05) << "not centred across";
    EXPECT_NEAR(x.top + w.bottom, g.height, 0.05) << "not centred up and down";
    EXPECT_GE(x.left, 18 - 0.01);
    EXPECT_GE(g.width - w.right, 18 - 0.01);
  }
}

// The same text gives the same bytes (no creation date in the PDF), and what is given
// to the renderer is all it draws.
TEST_F(PdfPagesTest, TheSameTextGivesTheSameBytes) {
  const std::string bytes = fixture("division_solid_right_mixed");
  std::string first, second;
  ASSERT_EQ(renderPdf(bytes, Paper::Letter, "same", first), IoError::Ok);
  ASSERT_EQ(renderPdf(bytes, Paper::Letter, "same", second), IoError::Ok);
  EXPECT_TRUE(first == second);
  RenderedPdf pdf(dir_, first, Paper::Letter);
  EXPECT_EQ(pdf.info().find("CreationDate"), std::string::npos) << pdf.info();
}

// ---------------------------------------------------------------------------------------
// Without the font: the renderer is run in a child process whose fontconfig reads a
// configuration of the test's own, so the machine's fonts are left alone.

class PdfWithoutTheFontTest : public PdfPagesTest {
 protected:
  // The code renderPdf answers under `config`, or IoError(-1); `wrote` whether it left a PDF.
  IoError renderUnder(const std::string& config, bool& wrote) {
    const fs::path file = dir_ / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        << "<fontconfig>\n<cachedir>" << (dir_ / "cache").string()
                        << "</cachedir>\n"
                        << config << "</fontconfig>\n";
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
      std::string pdf = "left over";
      const int code = int(renderPdf("1\r\n\xc4\r\n2\r\n", Paper::Letter, "fonts", pdf));
      ::_exit(code > 99 ? 99 : code + (pdf.empty() ? 0 : 100));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
      return IoError(-1);
    wrote = WEXITSTATUS(status) >= 100;
    return IoError(WEXITSTATUS(status) % 100);
  }
};

TEST_F(PdfWithoutTheFontTest, NoFontsAtAllIsDeviceUnavailableAndNoPdf) {
  bool wrote = true;
  EXPECT_EQ(renderUnder("", wrote), IoError::DeviceUnavailable);
  EXPECT_FALSE(wrote);
}

// Fontconfig answers the nearest font it has when the family is missing, and a font's
// family is what its file (or the configuration) says. Only a monospaced font of the
// family is the font: each case is one folder of fonts, and an optional renaming of a
// family as fontconfig scans the folder.
TEST_F(PdfWithoutTheFontTest, OnlyAMonospacedFontOfTheFamilyIsTheFont) {
  // Where fonts-dejavu-core puts them.
  const std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  ASSERT_TRUE(fs::exists(sans) && fs::exists(mono)) << "fonts-dejavu-core is not installed";
  struct Case {
    const char* name;
    std::string font;
    const char *family, *renamedTo;  // none when null
    IoError code;
  };
  const Case cases[] = {
      {"DejaVu Sans in its place", sans, nullptr, nullptr, IoError::DeviceUnavailable},
      {"a monospaced font with every glyph, of another family", mono, "DejaVu Sans Mono",
       "Other Mono", IoError::DeviceUnavailable},
      {"a font of the family that is not monospaced", sans, "DejaVu Sans", "DejaVu Sans Mono",
       IoError::DeviceUnavailable},
      {"the font itself", mono, nullptr, nullptr, IoError::Ok},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path fonts = dir_ / ("fonts" + std::to_string(++folder));
    fs::create_directories(fonts);
    fs::copy_file(c.font, fonts / fs::path(c.font).filename());
    std::string config = "<dir>" + fonts.string() + "</dir>\n";
    if (c.family)
      config += std::string("<match target=\"scan\"><test name=\"family\"><string>") + c.family +
                "</string></test><edit name=\"family\" mode=\"assign\"><string>" + c.renamedTo +
                "</string></edit></match>\n";
    bool wrote = c.code != IoError::Ok;
    EXPECT_EQ(renderUnder(config, wrote), c.code);
    EXPECT_EQ(wrote, c.code == IoError::Ok);
  }
}

}  // namespace
