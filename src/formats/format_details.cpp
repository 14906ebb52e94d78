#include "formats/format_details.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/problem_numbers.h"
#include "core/problem_type.h"
#include "platform/keys.h"
#include "printing/print_set_up.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr int labelFg = colors::black, valueFg = colors::blue, boxBg = colors::cyan;

// Where the format details draw: the details box, the rows of its texts, and the legend.
namespace place {
// The details box, rows 9 to 22, columns 3 to 25; erased with its shadow (one row under
// it and one column right of it) on Esc.
inline constexpr int detailsTop = 9, detailsLeft = 3, detailsWidth = 23, detailsExtraRows = 13;
inline constexpr int eraseExtraRows = detailsExtraRows + 1, eraseWidth = detailsWidth + 1;
// Every label starts 2 columns right of the box's left edge.
inline constexpr int labelCol = detailsLeft + 2;
inline constexpr int typeRow = 10, acrossRow = 12, downRow = 13;
// The picture: the bar row with the ranges rows over and under it. A left range starts 1
// column right of the box's left edge and a right range at column 13, each then moved right
// to stand centred over its bar.
inline constexpr int barsRow = 16, topRangesRow = barsRow - 1, bottomRangesRow = barsRow + 1;
inline constexpr int leftRangeCol = detailsLeft + 1, rightRangeCol = 13;
inline constexpr int mixRow = 19, numbersRow = 20, uniqueRow = 21;
// The message that takes the place of the legend's left key.
inline constexpr int messageCol = legend::leftKeyCol, messageGap = 3;
}  // namespace place

std::string signOf(const std::string& type) {
  const ProblemTypeEntry* entry = findProblemType(type);
  return entry ? std::string(entry->detailsSign) : " ";
}

const char* mixText(int mixCode) {
  switch (mixCode) {
    case 1: return "A + S";
    case 2: return "M + D";
    case 3: return "A + S + M + D";
    default: return "";
  }
}

void label(App& app, int row, int col, const std::string& text) {
  writeAt(app, row, col, text, labelFg, boxBg);
}
void value(App& app, const std::string& text) {
  app.screen.color(valueFg, boxBg);
  app.screen.print(text);
}

// A value of a range in the number style. Only 0 to 99 fit the picture; a value outside
// them (an edited or damaged formats file) shows as "**", so that the range stays over
// its bar and inside the box.
std::string rangeNumber(int value) {
  return value >= 0 && value <= 99 ? numberText(value) : " ** ";
}

std::string rangeText(const WorksheetSettings& s, int number) {
  return rangeNumber(s.low[number]) + "-" + rangeNumber(s.high[number]);
}

// The values one range offers, as the unique count reads it: with even numbers only, the
// ends of a wider range moved inward to even values, and a single odd value offering none.
struct Span {
  long low = 0, high = -1;
  bool empty() const { return low > high; }
};

Span spanOf(long low, long high, bool evenOnly) {
  if (evenOnly) {
    roundRangeToEven(low, high);
    if (singleOddValue(low, high)) return {};
  }
  return {low, high};
}

// Whether the ranges allow at least one problem, decided from their ends alone: the
// ranges of an edited or damaged formats file may be as wide as a 16-bit number, far too
// many combinations to count. Every range used must offer a value; for Subtraction some
// answer a/b - d/c must not be negative, a*c >= d*b, and the largest a*c and the smallest
// d*b both lie at ends of the ranges.
bool holdsAProblem(const WorksheetSettings& s) {
  std::array<Span, 5> r;
  for (int k = 1; k <= 4; ++k) r[k] = spanOf(s.low[k], s.high[k], evenNumbersOnly(s.numbersCode));
  const Span &a = r[1], &d = r[2], &b = r[3], &c = r[4];
  if (leftFractionOnly(s.problemType)) return !a.empty() && !b.empty();
  if (a.empty() || b.empty() || c.empty() || d.empty()) return false;
  if (!answersNotNegative(s.problemType)) return true;
  long mostAc = std::numeric_limits<long>::min(), leastDb = std::numeric_limits<long>::max();
  for (long x : {a.low, a.high})
    for (long y : {c.low, c.high}) mostAc = std::max(mostAc, x * y);
  for (long x : {d.low, d.high})
    for (long y : {b.low, b.high}) leastDb = std::min(leastDb, x * y);
  return mostAc >= leastDb;
}

void writeLegendLine(App& app) {
  writeLegend(app, {legend::exitKey(), legend::printWorksheetsKey()});
}

// A value no dialog can give (an edited or damaged formats file): the pages have room for
// two digits, and ranges as wide as a 16-bit number take too long to draw from.
bool outsideTheDialogs(const WorksheetSettings& s) {
  const bool reduction = leftFractionOnly(s.problemType);
  for (int k = 1; k <= 4; ++k) {
    const bool used = !reduction || k == number::leftTop || k == number::leftBottom;
    if (used && (s.low[k] < 0 || s.low[k] > 99 || s.high[k] < 0 || s.high[k] > 99)) return true;
  }
  return false;
}

// Row 25 until a key is pressed: why Enter prints nothing.
void showNothingToPrint(App& app, const std::string& why) {
  writePieces(app, legend::row, legend::firstCol,
              legendPieces({{place::messageCol, why, colors::white, colors::red},
                            {place::messageCol + lengthOf(why) + place::messageGap,
                             "any key to continue"}}));
  flushKeys(app);
  waitKey(app);
  writeLegendLine(app);
}

// The bar row: the operator always in column 14, each bar centred under its ranges.
std::string barRow(const WorksheetSettings& s, bool shortLeft, bool shortRight) {
  const std::string sign = signOf(s.problemType);
  std::string row =
      shortLeft ? " " + std::string(5, '-') + blanks(3) : std::string(7, '-') + blanks(2);
  row += sign;
  if (leftFractionOnly(s.problemType)) return row;
  int gap = (shortRight ? 3 : 2) - (lengthOf(sign) - 1);
  row += blanks(gap) + std::string(shortRight ? 5 : 7, '-');
  return row;
}

void drawDetails(App& app, const WorksheetSettings& s) {
  drawBox(app, place::detailsTop, place::detailsLeft, place::detailsWidth, place::detailsExtraRows,
          colors::blue, colors::cyan);
  writeLegendLine(app);

  const bool shortLeft = s.digits[number::leftTop] == 1 && s.digits[number::leftBottom] == 1;
  const bool shortRight = s.digits[number::rightTop] == 1 && s.digits[number::rightBottom] == 1;
  const int a = shortLeft ? 1 : 0, b = shortRight ? 4 : 3;
  const bool reduction = leftFractionOnly(s.problemType);

  label(app, place::typeRow, place::labelCol, s.problemType);
  label(app, place::acrossRow, place::labelCol, "Probs horiz: ");
  value(app, numberText(s.acrossCount));
  label(app, place::downRow, place::labelCol, "Probs vert:  ");
  value(app, numberText(s.downCount));

  struct Range {
    int row, col, number;
    bool rightColumn;
  };
  const int left = place::leftRangeCol + a, right = place::rightRangeCol + b;
  const Range ranges[] = {{place::topRangesRow, left, number::leftTop, false},
                          {place::topRangesRow, right, number::rightTop, true},
                          {place::bottomRangesRow, left, number::leftBottom, false},
                          {place::bottomRangesRow, right, number::rightBottom, true}};
  for (const Range& r : ranges)
    if (!(r.rightColumn && reduction))
      writeAt(app, r.row, r.col, rangeText(s, r.number), valueFg, boxBg);
  label(app, place::barsRow, place::labelCol, barRow(s, shortLeft, shortRight));

  if (mixOfOperations(s.problemType)) {
    label(app, place::mixRow, place::labelCol, "Mix: ");
    value(app, mixText(s.mixCode));
  }
  label(app, place::numbersRow, place::labelCol, "Numbers: ");
  value(app, evenNumbersOnly(s.numbersCode) ? "Even" : "Odd + Even");
  label(app, place::uniqueRow, place::labelCol, "Unique:");
  value(app, pastUniqueCountLimit(s.uniqueCount) ? " > 100" : numberText(s.uniqueCount));
}

}  // namespace

std::string whyNothingToPrint(const WorksheetSettings& settings) {
  // Ranges without a problem would fill the pages with empty fractions.
  if (!holdsAProblem(settings)) return " No problems in these ranges - nothing to print ";
  if (outsideTheDialogs(settings)) return " Numbers outside 0 to 99 - nothing to print ";
  return "";
}

void showFormatDetails(App& app) {
  const WorksheetSettings settings = loadSettings(app.formats, app.formats.currentFormatIndex);
  app.screen.showCursor(false);
  drawDetails(app, settings);

  std::string key;
  for (;;) {
    flushKeys(app);
    do key = waitKey(app);
    while (key != keys::esc && key != keys::enter);
    if (key == keys::esc) break;
    const std::string why = whyNothingToPrint(settings);
    if (why.empty()) break;
    showNothingToPrint(app, why);
  }

  if (key == keys::esc) {
    clearArea(app, place::detailsTop, place::detailsLeft, place::eraseExtraRows, place::eraseWidth,
              colors::black, colors::white);
  } else {
    // Print set-up may narrow the ranges it is given; the stored format keeps its own.
    WorksheetSettings copy = settings;
    printSetUp(app, copy, PrintOrigin::RecalledFormat);
  }
  app.files.closeAll();
}

}  // namespace numbrax2
