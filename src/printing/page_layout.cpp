// The 61-line body of a worksheet page: stacked fractions at fixed start columns, as plain
// fractions, mixed numbers or in the missing-numerator form, with the blank lines that
// make every page the same length.
#include <array>

#include "core/problem_type.h"
#include "core/text.h"
#include "printing/body_lines.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

using body::digitCount;
using body::num;

namespace {

// Blank lines after every row of problems and after the last row's gap, by down count
// (index 3..10): down x (3 + rowGap) + pageTail is 61 for every down count.
constexpr std::array<int, 11> rowGap{0, 0, 0, 17, 12, 9, 7, 5, 4, 3, 3};
constexpr std::array<int, 11> pageTail{0, 0, 0, 1, 1, 1, 1, 5, 5, 7, 1};

// The three text lines of one problem.
using Piece = std::array<std::string, 3>;

// How one fraction of a problem is drawn: its numerator and denominator as printed, the
// whole part in front when it is shown as a mixed number, and its bar.
struct Side {
  int top = 0, bottom = 0;  // the printed numerator (the remainder when mixed) and denominator
  int whole = 0;            // > 0 only when shown as a mixed number
  bool mixed = false;
  int barWidth = 1;
};

// With `asMixed` an improper fraction is shown as a whole number and a remainder, but only
// when the remainder is not 0: 6 over 3 stays a plain fraction.
Side sideOf(std::int16_t top, std::int16_t bottom, bool asMixed) {
  Side side{top, bottom};
  if (asMixed) {
    const MixedNumber m = splitMixed(top, bottom);
    if (m.remainder > 0) {
      side.mixed = true;
      side.whole = m.whole;
      side.top = m.remainder;
    }
  }
  side.barWidth = (digitCount(side.top) == 2 || digitCount(bottom) == 2) ? 2 : 1;
  return side;
}

// The blanks in front of a plain fraction's numerator and denominator, so that both end in
// the bar's last column.
int topPad(const Side& s) { return digitCount(s.top) == 1 && digitCount(s.bottom) == 2 ? 2 : 1; }
int bottomPad(const Side& s) { return digitCount(s.top) == 2 && digitCount(s.bottom) == 1 ? 2 : 1; }

Piece reductionPiece(const Slot& slot, char bar) {
  const Side left = sideOf(slot.leftTop, slot.leftBottom, false);
  return {blanks(topPad(left)) + num(left.top),
          blanks(2) + repeat(left.barWidth, bar) + " " + slot.sign,
          blanks(bottomPad(left)) + num(left.bottom)};
}

Piece fractionsPiece(const Slot& slot, const PageForm& form, bool comparison) {
  const Side left = sideOf(slot.leftTop, slot.leftBottom, form.leftMixed);
  const Side right = sideOf(slot.rightTop, slot.rightBottom, form.rightMixed);
  const std::string equals = comparison ? "" : " =";
  const int wL = digitCount(left.whole) + 1, wR = digitCount(right.whole) + 1;
  Piece piece;
  // Left fraction and the sign.
  if (left.mixed) {
    const int padRL = digitCount(left.top) == digitCount(left.bottom) ? 0 : 1;
    piece[0] = blanks(wL + padRL) + num(left.top);
    piece[1] = num(left.whole) + repeat(left.barWidth, form.barChar) + " " + slot.sign;
    piece[2] = blanks(wL) + num(left.bottom);
  } else {
    piece[0] = blanks(topPad(left)) + num(left.top);
    piece[1] = blanks(2) + repeat(left.barWidth, form.barChar) + " " + slot.sign;
    piece[2] = blanks(bottomPad(left)) + num(left.bottom);
  }
  // Right fraction and the equals part.
  if (right.mixed) {
    const int padRR = digitCount(right.top) == digitCount(right.bottom) ? 1 : 2;
    piece[0] += blanks(wR + padRR) + num(right.top);
    piece[1] += num(right.whole) + repeat(right.barWidth, form.barChar) + equals;
    piece[2] += blanks(wR + 1) + num(right.bottom);
  } else {
    piece[0] += blanks(topPad(right)) + num(right.top);
    piece[1] += " " + repeat(right.barWidth, form.barChar) + equals;
    piece[2] += blanks(bottomPad(right)) + num(right.bottom);
  }
  return piece;
}

// The right numerator is left blank, in exactly the room its number would take, and the
// answer follows the "=", both of its numbers ending in the answer bar's last column.
Piece missingNumeratorPiece(const Slot& slot, char bar) {
  const Side left = sideOf(slot.leftTop, slot.leftBottom, false);
  const Side right = sideOf(slot.rightTop, slot.rightBottom, false);
  const int at = slot.answerTop, ab = slot.answerBottom;
  const int w = std::max(digitCount(at), digitCount(ab));
  return {blanks(topPad(left)) + num(left.top) + blanks(topPad(right) + digitCount(right.top) + 1) +
              blanks(w - digitCount(at) + 2) + num(at),
          blanks(2) + repeat(left.barWidth, bar) + " " + slot.sign + " " +
              repeat(right.barWidth, bar) + " = " + repeat(w, bar),
          blanks(bottomPad(left)) + num(left.bottom) + blanks(bottomPad(right)) +
              num(right.bottom) + blanks(w - digitCount(ab) + 1) + num(ab)};
}

Piece pieceOf(const Slot& slot, const PageForm& form) {
  if (leftFractionOnly(form.problemType)) return reductionPiece(slot, form.barChar);
  const bool comparison = problemKind(form.problemType) == ProblemKind::Comparison;
  // The missing-numerator form has no meaning for a comparison.
  if (form.asShown && !comparison) return missingNumeratorPiece(slot, form.barChar);
  return fractionsPiece(slot, form, comparison);
}

}  // namespace

std::vector<std::string> pageBody(const SlotGrid& grid, int page, const PageForm& form) {
  const body::Grid g = body::gridOf(form.acrossCount, form.downCount);
  body::LineWriter out;
  for (int row = 1; row <= g.down; ++row) {
    std::array<Piece, 6> pieces;
    for (int column = 1; column <= g.across; ++column)
      pieces[column] = pieceOf(grid.at(column, row, page), form);
    for (int line = 0; line < 3; ++line)
      for (int column = 1; column <= g.across; ++column) {
        out.tab(body::startColumn(g, column));
        out.write(pieces[column][line]);
      }
    out.endLine();
    out.emptyLines(rowGap[g.down]);
  }
  out.emptyLines(pageTail[g.down]);
  return out.take();
}

}  // namespace numbrax2
