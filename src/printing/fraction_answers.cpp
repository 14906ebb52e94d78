// The sign and the answer of every problem place, and the two fraction helpers that the
// page layout and the answer sheet share: lowest terms and the split into a mixed number.
#include <cstdlib>
#include <numeric>

#include "core/problem_type.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

namespace {

// Lowest terms of a pair held in full-width integers, so that no product of two numbers of
// a problem can overflow on the way.
void reduceWide(long& n, long& d) {
  const bool negative = n < 0;
  n = std::labs(n);
  d = std::labs(d);
  if (n == 0) return;  // 0 over d keeps its denominator
  const long divisor = std::gcd(n, d);
  n /= divisor;
  d /= divisor;
  if (negative) n = -n;
}

}  // namespace

void reduceFraction(std::int16_t& numerator, std::int16_t& denominator) {
  long n = numerator, d = denominator;
  reduceWide(n, d);
  numerator = static_cast<std::int16_t>(n);
  denominator = static_cast<std::int16_t>(d);
}

MixedNumber splitMixed(std::int16_t numerator, std::int16_t denominator) {
  const bool negative = numerator < 0;
  const int n = std::abs(numerator), d = std::abs(denominator);
  // A zero denominator has no mixed form; it is treated like a proper fraction rather
  // than divided by.
  if (d == 0 || n < d) return {};
  MixedNumber mixed{static_cast<std::int16_t>(n / d), static_cast<std::int16_t>(n % d)};
  if (negative) mixed.whole = static_cast<std::int16_t>(-mixed.whole);
  return mixed;
}

void computeAnswers(Slot& slot, const std::string& operation) {
  computeAnswers(slot, problemKind(operation).value_or(ProblemKind::Reduction));
}

void computeAnswers(Slot& slot, ProblemKind operation) {
  const long lt = slot.leftTop, lb = slot.leftBottom, rt = slot.rightTop, rb = slot.rightBottom;
  long top = 0, bottom = 1;
  if (operation == ProblemKind::Comparison) {
    slot.sign = problemTypeEntry(operation).printedSign;
    const long left = lt * rb, right = rt * lb;
    slot.answerTop = left < right ? 1 : left > right ? 2 : 3;
    slot.answerBottom = 1;
    return;
  }
  switch (operation) {
    case ProblemKind::Addition:
      top = lt * rb + rt * lb;
      bottom = lb * rb;
      break;
    case ProblemKind::Subtraction:
      top = lt * rb - rt * lb;
      bottom = lb * rb;
      break;
    case ProblemKind::Multiplication:
      top = lt * rt;
      bottom = lb * rb;
      break;
    case ProblemKind::Division:
      top = lt * rb;
      bottom = rt * lb;
      break;
    default:  // Reduction; Variety names no single operation and is reduced the same way
      operation = ProblemKind::Reduction;
      top = lt;
      bottom = lb;
  }
  slot.sign = problemTypeEntry(operation).printedSign;
  reduceWide(top, bottom);
  slot.answerTop = static_cast<std::int16_t>(top);
  slot.answerBottom = static_cast<std::int16_t>(bottom);
}

}  // namespace numbrax2
