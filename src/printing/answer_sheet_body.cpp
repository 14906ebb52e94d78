// The body of an answer sheet: the answers in the grid of their problems, as fraction,
// mixed number and decimal, or the missing numerators, or the comparison signs, with the
// blank lines that let one, two or three sheets fill a worksheet page.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/problem_type.h"
#include "printing/body_lines.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

using body::plain;

namespace {

// Blank lines after the last row, by down count (index 3..10). With the sheet's four
// header lines and four lines per row, full sheets take 22, 33 or 66 lines.
constexpr std::array<int, 11> answerTail{0, 0, 0, 6, 2, 9, 5, 34, 30, 26, 22};
constexpr std::array<int, 11> shownAnswerTail{0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 8};

const std::string separator = "     " + std::string(68, '-');

// One line per row: a short text at each start column.
template <typename TextOf>
std::vector<std::string> oneLinePerRow(const SlotGrid& grid, int page, const body::Grid& g,
                                       TextOf textOf) {
  body::LineWriter out;
  for (int row = 1; row <= g.down; ++row) {
    for (int column = 1; column <= g.across; ++column) {
      out.tab(body::startColumn(g, column));
      out.write(textOf(grid.at(column, row, page)));
    }
    out.endLine();
  }
  out.emptyLines(shownAnswerTail[g.down]);
  return out.take();
}

std::string comparisonText(const Slot& slot) {
  switch (slot.answerTop) {
    case 1: return "<";
    case 2: return ">";
    case 3: return "=";
    default: return " ";
  }
}

std::string fractionText(const Slot& slot) {
  if (slot.answerTop == 0) return "0";
  return plain(slot.answerTop) + "/" + plain(slot.answerBottom);
}

// The mixed form of an improper answer; empty for a proper fraction or 0.
std::string mixedText(const Slot& slot) {
  const MixedNumber m = splitMixed(slot.answerTop, slot.answerBottom);
  if (m.remainder > 0)
    return plain(m.whole) + " " + plain(m.remainder) + "/" + plain(slot.answerBottom);
  if (slot.answerTop > 0 && m.whole > 0) return plain(m.whole);
  return "";
}

}  // namespace

// The single-precision quotient, cut to 7 significant digits, then rounded to four
// decimals with halves rounded away from zero (0.03125 gives 0.0313). The rounding works
// on the decimal digits, so it is exact.
std::string decimalAnswer(std::int16_t top, std::int16_t bottom) {
  if (bottom == 0) return "?";
  const float quotient = static_cast<float>(top) / static_cast<float>(bottom);
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", quotient);  // d.dddddde[+-]xx
  const bool negative = text[0] == '-';
  const char* p = text + (negative ? 1 : 0);
  long long mantissa = 0;  // the 7 significant digits
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
  const int exponent = std::atoi(p + 1);
  // value = mantissa x 10^(exponent - 6); in ten-thousandths: mantissa x 10^(exponent - 2).
  long long units = mantissa;
  int shift = exponent - 2;
  for (; shift > 0; --shift) units *= 10;
  if (shift < -8) {
    units = 0;  // below half of a ten-thousandth
  } else if (shift < 0) {
    long long divisor = 1;
    for (; shift < 0; ++shift) divisor *= 10;
    units = (mantissa + divisor / 2) / divisor;
  }
  std::snprintf(text, sizeof text, "%s%lld.%04lld", negative && units != 0 ? "-" : "",
                units / 10000, units % 10000);
  return text;
}

std::vector<std::string> answerSheetBody(const SlotGrid& grid, int page, const PageForm& form) {
  const body::Grid g = body::gridOf(form.acrossCount, form.downCount);
  const bool comparison = problemKind(form.problemType) == ProblemKind::Comparison;
  if (form.asShown && !comparison && !leftFractionOnly(form.problemType))
    return oneLinePerRow(grid, page, g, [](const Slot& s) { return body::num(s.rightTop); });
  if (comparison) return oneLinePerRow(grid, page, g, comparisonText);

  body::LineWriter out;
  for (int row = 1; row <= g.down; ++row) {
    for (int column = 1; column <= g.across; ++column) {
      out.tab(body::startColumn(g, column));
      out.write(fractionText(grid.at(column, row, page)));
    }
    out.endLine();
    // A column without a mixed form writes nothing and does not even move to its column.
    for (int column = 1; column <= g.across; ++column) {
      const std::string mixed = mixedText(grid.at(column, row, page));
      if (mixed.empty()) continue;
      out.tab(body::startColumn(g, column));
      out.write(mixed);
    }
    out.endLine();
    for (int column = 1; column <= g.across; ++column) {
      const Slot& slot = grid.at(column, row, page);
      out.tab(body::startColumn(g, column));
      out.write(decimalAnswer(slot.answerTop, slot.answerBottom));
    }
    out.endLine();
    out.write(separator);
    out.endLine();
  }
  out.emptyLines(answerTail[g.down]);
  return out.take();
}

}  // namespace numbrax2
