// Lays the readable help text (data/help.txt) out into the fixed layout of NUMBRAX2.HLP
// that the help viewer positions in:
//
//   numbrax2_help_layout <source> <NUMBRAX2.HLP>
//
// Source: topics one after another. ".topic <index text>" starts a topic (an index entry
// and its first page; a "^" in the text marks the entry's hot letter), ".page" starts a
// further page of the same topic, a line beginning with "#" is a comment, and every other
// line is a line of the page as it is shown ("@fb" at its start shows the rest of it in
// colour f on background b). The arrows and the division sign may be written as such in
// UTF-8; everything else is plain ASCII.
//
// Layout: line 1 the page count, then one index line per topic (its first page and its
// text) and "*", padded with blanks to the 353-byte index area; then a 1314-byte block
// per page. A block holds 17 lines of text, each after one blank and padded with blanks
// to the 70 columns inside the box (blank lines fill a short page, so a page always
// covers the one before it; the text area's 71st column is the box's right border, which
// the help text leaves standing),
// the line of one blank that ends the page, and a filler line of blanks up to the block's
// end. So the 19 lines the viewer reads from a page's start are exactly that page, and
// row 21 of the box stays a blank margin above its bottom border.
//
// The layout refuses a source that does not fit: more index entries than the list can
// show (15), an index longer than its area, more than 99 pages (an index line holds two
// digits), a page of more than 17 lines, a line wider than 68 columns, a malformed colour
// line or a character the screen cannot show. Nothing is written then.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "help/help_file.h"

using namespace numbrax2;

namespace {

constexpr int pageTextLines = helpfile::blockLines - 1;  // the 18th carries the page's end
constexpr int maxPages = 99;
// The text of a line, with a blank column on either side inside the box.
constexpr int textWidth = helpfile::boxInside - 2;

struct Topic {
  std::string entry;
  int firstPage = 0;
};

struct Help {
  std::vector<Topic> topics;
  std::vector<std::vector<std::string>> pages;
};

struct SourceError {
  int line;
  std::string message;
};

// UTF-8 characters of the source that stand for code page 437 bytes of the screen.
struct Glyph {
  const char* utf8;
  char cp437;
};
constexpr Glyph glyphs[] = {
    {"\xE2\x86\x91", char(24)}, {"\xE2\x86\x93", char(25)}, {"\xE2\x86\x92", char(26)},
    {"\xE2\x86\x90", char(27)}, {"\xC3\xB7", char(246)},
};

std::string toScreenBytes(const std::string& text, int lineNo) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      out += char(c);
      ++i;
      continue;
    }
    bool known = false;
    for (const Glyph& g : glyphs) {
      const std::string utf8 = g.utf8;
      if (text.compare(i, utf8.size(), utf8) == 0) {
        out += g.cp437;
        i += utf8.size();
        known = true;
        break;
      }
    }
    if (!known)
      throw SourceError{lineNo,
                        "a character the screen cannot show (byte " + std::to_string(c) + ")"};
  }
  return out;
}

std::string rightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

void checkEntry(const std::string& entry, int lineNo) {
  if (entry.empty()) throw SourceError{lineNo, "a topic without index text"};
  const char first = entry[0];
  if (first >= '0' && first <= '9')
    throw SourceError{lineNo,
                      "index text begins with a digit, which would be read as its page number"};
  if (first == '*' || first == ' ' || first == '-')
    throw SourceError{
        lineNo, "index text begins with \"*\", a blank or \"-\", which end or split the list"};
  const std::size_t caret = entry.find('^');
  if (caret != std::string::npos &&
      (caret + 1 == entry.size() || entry.find('^', caret + 1) != std::string::npos))
    throw SourceError{lineNo, "index text needs exactly one letter after a single \"^\""};
  const int shown = int(entry.size()) - (caret == std::string::npos ? 0 : 1);
  if (shown > helpfile::entryWidth)
    throw SourceError{
        lineNo, "index text longer than " + std::to_string(helpfile::entryWidth) + " characters"};
}

// A page line as stored: a blank margin, its text, and blanks to the inside of the box
// (a colour line keeps its three-character prefix in front of the 70 columns it shows).
std::string pageLine(const std::string& line, int lineNo) {
  std::size_t prefix = 0;
  if (!line.empty() && line[0] == '@') {
    if (line.size() < 3 || line[1] < '0' || line[1] > '9' || line[2] < '0' || line[2] > '7')
      throw SourceError{
          lineNo, "a colour line starts \"@\", a foreground digit and a background digit 0 to 7"};
    prefix = 3;
  }
  const std::string text = line.substr(prefix);
  if (int(text.size()) > textWidth)
    throw SourceError{lineNo, "line wider than " + std::to_string(textWidth) + " columns"};
  return line.substr(0, prefix) + " " + text +
         std::string(std::size_t(textWidth + 1) - text.size(), ' ');
}

Help parse(std::istream& in) {
  Help help;
  std::vector<int> pageLineNumbers;  // source line of each page's start, for messages
  std::string raw;
  int lineNo = 0;
  auto endPage = [&] {
    // Blank lines at the end of a page are only padding.
    auto& page = help.pages.back();
    while (!page.empty() && rightTrimmed(page.back()).empty()) page.pop_back();
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = rightTrimmed(raw);
    if (!line.empty() && line[0] == '#') continue;
    if (line.rfind(".topic", 0) == 0 || line == ".page") {
      if (!help.pages.empty()) endPage();
      if (line == ".page" && help.topics.empty())
        throw SourceError{lineNo, ".page before the first .topic"};
      if (line != ".page") {
        if (line.size() < 8 || line[6] != ' ')
          throw SourceError{lineNo, "write \".topic <index text>\""};
        const std::string entry = toScreenBytes(line.substr(7), lineNo);
        checkEntry(entry, lineNo);
        if (int(help.topics.size()) == helpfile::shownEntries)
          throw SourceError{lineNo, "more than " + std::to_string(helpfile::shownEntries) +
                                        " topics: the index list shows no more"};
        help.topics.push_back({entry, int(help.pages.size()) + 1});
      }
      if (int(help.pages.size()) == maxPages)
        throw SourceError{lineNo, "more than " + std::to_string(maxPages) + " pages"};
      help.pages.emplace_back();
      pageLineNumbers.push_back(lineNo);
      continue;
    }
    if (line.size() > 1 && line[0] == '.') throw SourceError{lineNo, "unknown directive " + line};
    if (help.pages.empty()) {
      if (line.empty()) continue;
      throw SourceError{lineNo, "text before the first .topic"};
    }
    help.pages.back().push_back(toScreenBytes(line, lineNo));
    pageLine(help.pages.back().back(), lineNo);  // checks the width and the colour prefix
    if (int(help.pages.back().size()) > pageTextLines) {
      // Blank lines may still be trimmed from the end; only text beyond 17 lines counts.
      bool blankTail = true;
      for (std::size_t i = pageTextLines; i < help.pages.back().size(); ++i)
        blankTail = blankTail && rightTrimmed(help.pages.back()[i]).empty();
      if (!blankTail)
        throw SourceError{lineNo, "page started at line " + std::to_string(pageLineNumbers.back()) +
                                      " has more than " + std::to_string(pageTextLines) + " lines"};
    }
  }
  if (help.topics.empty()) throw SourceError{lineNo, "no .topic in the help text"};
  endPage();
  return help;
}

std::string layOut(const Help& help) {
  const std::string crlf = "\r\n";
  std::string file = std::to_string(help.pages.size()) + crlf;
  for (const Topic& t : help.topics) file += std::to_string(t.firstPage) + t.entry + crlf;
  file += "*" + crlf;
  if (int(file.size()) > helpfile::indexBytes)
    throw SourceError{0, "the index takes " + std::to_string(file.size()) +
                             " bytes; its area holds " + std::to_string(helpfile::indexBytes)};
  const int spare = helpfile::indexBytes - int(file.size());
  file += spare >= 2 ? std::string(std::size_t(spare - 2), ' ') + crlf
                     : std::string(std::size_t(spare), ' ');

  for (const auto& page : help.pages) {
    std::string block;
    for (int i = 0; i < pageTextLines; ++i)
      block += pageLine(i < int(page.size()) ? page[std::size_t(i)] : "", 0) + crlf;
    block += std::string(helpfile::pageEnd) + crlf;
    const int filler = helpfile::pageBytes - int(block.size());
    block += std::string(std::size_t(filler - 2), ' ') + crlf;
    file += block;
  }
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: numbrax2_help_layout <help text> <NUMBRAX2.HLP>\n";
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source << ": cannot be read\n";
    return 1;
  }
  std::string laidOut;
  try {
    laidOut = layOut(parse(in));
  } catch (const SourceError& e) {
    std::cerr << source << ":" << (e.line ? std::to_string(e.line) + ":" : "") << " " << e.message
              << "\n";
    std::remove(target.c_str());
    return 1;
  }
  // Written beside the target and renamed over it, so a failed write leaves no half file.
  const std::string temporary = target + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << laidOut;
    out.flush();
    if (!out) {
      std::cerr << temporary << ": cannot be written\n";
      std::remove(temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::cerr << target << ": cannot be replaced\n";
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
