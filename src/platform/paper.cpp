#include "platform/paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace numbrax2 {

namespace {

// Widths alone could match both papers (213 mm is within 3 of 210 and 215.9); the heights, 17.6 mm
// apart, tell them apart.
constexpr double toleranceMm = 3;

struct PaperSize {
  Paper paper;
  double widthMm, heightMm;
};
// Width must be the shorter side here, since paperOfSize sorts the sides before comparing.
constexpr PaperSize paperSizes[] = {{Paper::Letter, 215.9, 279.4}, {Paper::A4, 210, 297}};

std::string lowered(std::string_view text) {
  std::string low(text);
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return low;
}

constexpr const char* paperVariable = "NUMBRAX2_PAPER";

// The paper NUMBRAX2_PAPER names; none when it is unset or empty (or, as the check at start
// refuses it, names no paper of the program).
std::optional<Paper> paperFromEnvironment() {
  const char* value = std::getenv(paperVariable);
  if (!value) return std::nullopt;
  const std::string name = lowered(value);
  if (name == "letter") return Paper::Letter;
  if (name == "a4") return Paper::A4;
  return std::nullopt;
}

// The locale that LC_PAPER takes from the environment; empty when the user chose none (the
// C and POSIX locales, whose paper is only glibc's placeholder).
std::string paperLocaleName() {
  // The first variable that is not empty decides, even when it names the C locale and so ends the
  // search.
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string name = value;
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return "";
    return name;
  }
  return "";
}

std::optional<Paper> paperOfLocale() {
  const std::string name = paperLocaleName();
  if (name.empty()) return std::nullopt;
  locale_t locale = ::newlocale(LC_PAPER_MASK, name.c_str(), nullptr);
  if (!locale) return std::nullopt;
  // glibc answers these two items as numbers in the place of the text: an unsigned int
  // in the bits of the pointer.
  const auto number = [&](nl_item item) -> double {
    const auto bits = reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(item, locale));
    return static_cast<unsigned>(bits);
  };
  const double width = number(_NL_PAPER_WIDTH);
  const double height = number(_NL_PAPER_HEIGHT);
  ::freelocale(locale);
  return paperOfSize(width, height);
}

}  // namespace

std::optional<Paper> paperOfSize(double widthMm, double heightMm) {
  // A sheet of 297 by 210 becomes 210 and 297, and so matches A4.
  const double shorter = std::min(widthMm, heightMm), longer = std::max(widthMm, heightMm);
  for (const PaperSize& size : paperSizes)
    if (std::fabs(shorter - size.widthMm) <= toleranceMm &&
        std::fabs(longer - size.heightMm) <= toleranceMm)
      return size.paper;
  return std::nullopt;
}

std::optional<std::string> paperSettingProblem() {
  const char* value = std::getenv(paperVariable);
  if (!value || !*value || paperFromEnvironment()) return std::nullopt;
  return std::string(paperVariable) + " is '" + value + "': it can be letter or a4";
}

Paper choosePaper(std::optional<Paper> destinationPaper) {
  if (auto chosen = paperFromEnvironment()) return *chosen;
  if (destinationPaper) return *destinationPaper;
  if (auto local = paperOfLocale()) return *local;
  return Paper::Letter;
}

}  // namespace numbrax2
