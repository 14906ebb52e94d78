#include "support/pdf_tools.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace {

// Runs a poppler tool on the PDF (given as the file named by "{}") and answers its output.
std::string runOn(const std::string& pdf, const std::string& command) {
  char pattern[] = "/tmp/numbrax2-pdf-XXXXXX";
  const int fd = ::mkstemp(pattern);
  if (fd < 0) return "";
  ::close(fd);
  std::ofstream(pattern, std::ios::binary) << pdf;
  std::string line = command;
  line.replace(line.find("{}"), 2, std::string("'") + pattern + "'");
  std::string out;
  if (FILE* pipe = ::popen((line + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  std::remove(pattern);
  return out;
}

}  // namespace

int pdfPages(const std::string& pdf) {
  const std::string info = runOn(pdf, "pdfinfo {}");
  std::smatch found;
  if (!std::regex_search(info, found, std::regex("Pages:\\s+(\\d+)"))) return 0;
  return std::atoi(found[1].str().c_str());
}

std::string pdfText(const std::string& pdf) { return runOn(pdf, "pdftotext -layout {} -"); }

std::vector<double> pdfFirstWordTops(const std::string& pdf) {
  const std::string boxes = runOn(pdf, "pdftotext -bbox {} -");
  std::vector<double> tops;
  const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">([\\s\\S]*?)</page>");
  const std::regex word("yMin=\"([0-9.]+)\"");
  for (std::sregex_iterator p(boxes.begin(), boxes.end(), page), end; p != end; ++p) {
    const double height = std::atof((*p)[2].str().c_str());
    const std::string words = (*p)[3].str();
    double top = height;
    for (std::sregex_iterator w(words.begin(), words.end(), word); w != end; ++w)
      top = std::min(top, std::atof((*w)[1].str().c_str()));
    tops.push_back(top / height);
  }
  return tops;
}

std::string pdfPaper(const std::string& pdf) {
  const std::string info = runOn(pdf, "pdfinfo {}");
  std::smatch found;
  if (!std::regex_search(info, found, std::regex("Page size:\\s+([^\\n]*)"))) return "";
  std::smatch name;
  const std::string size = found[1].str();
  if (std::regex_search(size, name, std::regex("\\(([^)]*)\\)"))) return name[1].str();
  return size;
}

std::string pdfInfo(const std::string& pdf, const std::string& field) {
  const std::string info = runOn(pdf, "pdfinfo {}");
  std::smatch found;
  if (!std::regex_search(info, found, std::regex("(^|\\n)" + field + ":[ ]*([^\\n]*)"))) return "";
  return found[2].str();
}
