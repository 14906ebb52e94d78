// Times the PDF renderer on a print run of ten worksheet pages (Variety, 5 across and 10
// down, Solid bars) with their ten answer sheets, as the printer receives them: 66-line
// pages of CR LF lines, the answer sheets after the pages. Built and run by bench/pdf.sh;
// not part of the tests.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/pdf_pages.h"
#include "platform/random.h"
#include "printing/worksheet_engine.h"

using namespace numbrax2;

namespace {

constexpr int worksheetPages = 10;
constexpr int pagesPerRun = 5;  // the most one print run holds

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void addLine(std::string& text, int& lineCount, const std::string& line) {
  text += line + "\r\n";
  ++lineCount;
}

// Ten pages as two runs of five, each page different, then the answer sheets.
std::string printRun(Random& random, int& lineCount) {
  PageForm form;
  form.problemType = "Variety";
  form.acrossCount = 5;
  form.downCount = 10;
  form.barChar = cp437::solidBar;
  std::vector<std::vector<std::string>> pages, sheets;
  for (int run = 0; run < worksheetPages / pagesPerRun; ++run) {
    WorksheetSettings s;
    s.problemType = "Variety";
    s.acrossCount = 5;
    s.downCount = 10;
    s.mixCode = 3;
    s.numbersCode = 1;
    s.low = {0, 1, 1, 1, 1};
    s.high = {0, 99, 99, 99, 99};
    s.uniqueCount = 101;
    SlotGrid grid;
    fillSlots(random, grid, s, pagesPerRun, PageMode::EachDifferent);
    for (int page = 1; page <= pagesPerRun; ++page) {
      pages.push_back(pageBody(grid, page, form));
      sheets.push_back(answerSheetBody(grid, page, form));
    }
  }
  std::string text;
  lineCount = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string id =
        "      " + std::to_string(100 + p) + "-" + std::to_string(p % pagesPerRun + 1);
    for (const std::string& line : {std::string(), std::string(),
                                    std::string("      Room 12 - Fractions"), id, std::string()})
      addLine(text, lineCount, line);
    for (const std::string& line : pages[p]) addLine(text, lineCount, line);
  }
  for (std::size_t p = 0; p < sheets.size(); ++p) {
    const std::string title = "      ANSWER SHEET  " + std::to_string(100 + p) + "-" +
                              std::to_string(p % pagesPerRun + 1) + "  Variety";
    for (const std::string& line : {std::string(), std::string(), title, std::string()})
      addLine(text, lineCount, line);
    for (const std::string& line : sheets[p]) addLine(text, lineCount, line);
  }
  return text;
}

double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  SystemClock clock;
  Random random(clock, std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  int lineCount = 0;
  const std::string text = printRun(random, lineCount);
  const int pdfPages = (lineCount + 65) / 66;

  std::printf(
      "| paper | runs | first ms | median ms | max ms | pages | bytes | bytes per page |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (Paper paper : {Paper::Letter, Paper::A4}) {
    std::vector<double> times;
    std::string pdf;
    double first = 0;
    for (int run = 0; run <= runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const IoError code = renderPdf(text, paper, "NUMBRAX 2 worksheet 123-1", pdf);
      const auto end = std::chrono::steady_clock::now();
      if (code != IoError::Ok) {
        std::fprintf(stderr, "renderPdf answered %d\n", int(code));
        return 1;
      }
      // The first render of the process also reads the font file.
      if (run == 0)
        first = milliseconds(end - start);
      else
        times.push_back(milliseconds(end - start));
    }
    std::sort(times.begin(), times.end());
    std::printf("| %s | %d | %.2f | %.2f | %.2f | %d | %zu | %zu |\n",
                paper == Paper::A4 ? "A4" : "Letter", runs, first, times[times.size() / 2],
                times.back(), pdfPages, pdf.size(), pdf.size() / std::size_t(pdfPages));
  }
  std::printf("\n%d lines of text, %zu bytes; peak memory: %ld kB\n", lineCount, text.size(),
              peakKilobytes());
  return 0;
}
