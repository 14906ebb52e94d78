#include "worksheet/number_ranges.h"

#include <array>

#include "core/problem_type.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"
#include "worksheet/unique_count.h"

namespace numbrax2 {

namespace {

// Where the range editor draws: the ranges box and what it holds, the key help below it
// and the Numbers box.
namespace place {
// The ranges box (rows 4 to 10, columns 23 to 49), its title on the top border.
constexpr int boxTop = 4, boxLeft = 23, boxWidth = 27, boxExtraRows = 6;
constexpr int titleRow = boxTop, titleCol = 29;  // "(Number ranges)"
// The fractions: the left one's ranges and bar start at column 26, the right one's at 40;
// "min max" above each, the tops on row 6, the bars on row 7, the bottoms on row 8.
constexpr int leftCol = 26, rightCol = 40;
constexpr int headingRow = 5, topRow = 6, barRow = 7, bottomRow = 8;
// "Unique problems:" and the count behind it, on the box's last inside row.
constexpr int countRow = 9, countLabelCol = 25, countCol = 41, countWidth = 7;
// The key help: rows 20 to 22 written from column 1, the texts 27 columns in; on finishing,
// rows 20 to 22, columns 28 to 52 are cleared.
constexpr int helpRow = 20, helpCol = 1, helpIndent = 27;
constexpr int helpEraseCol = helpCol + helpIndent, helpEraseExtraRows = 2, helpEraseWidth = 25;
// The Numbers box, and the rows 12 to 16, columns 28 to 44 cleared where it was.
constexpr int numbersTop = 12, numbersLeft = 28;
constexpr int numbersEraseExtraRows = 4, numbersEraseWidth = 17;
}  // namespace place

// Where each number's range is shown: numbers 1 and 3 in the left fraction, 2 and 4 in
// the right, tops on row 6 and bottoms on row 8.
struct Place {
  int row, col;
};
constexpr Place places[5] = {{0, 0},
                             {place::topRow, place::leftCol},
                             {place::topRow, place::rightCol},
                             {place::bottomRow, place::leftCol},
                             {place::bottomRow, place::rightCol}};

const std::string legendText = legendLine(
    {legend::leftKey("<Esc> - reselect number of digits"), legend::rightKey("<Enter> - finished")});
const std::string zeroMessage =
    legendLine({{13, "Zero cannot be used for the min number (please reselect)"}});
const std::string minAboveMaxMessage =
    legendLine({{17, "The min is greater than the max (please reselect)"}});
const std::string negativeMessage =
    legendLine({{legend::leftKeyCol,
                 "These ranges will result in all zero or negative answers (please reselect)"}});
const std::string pleaseWaitText =
    legendLine({{13, "PLEASE WAIT - calculating the number of unique problems"}});
const std::string countLegend =
    legendLine({legend::leftKey("<Esc> - reselect ranges"), legend::continueKey()});
const std::string noProblemsMessage = legendLine(
    {legend::leftKey("<Esc> - reselect"), {33, "No unique problems - please select new ranges"}});

const MenuDefinition numbersMenu{"Numbers", "", {"Odd and even", "Even only"}};

int textValue(const std::string& text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool isDigitKey(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

// The editing cursor: the fraction, the number within it and the character of that
// number's range (the low text's characters first, then the high text's).
struct Cursor {
  bool right = false;
  bool bottom = false;
  int pos = 0;
  int number() const { return right ? (bottom ? 4 : 2) : (bottom ? 3 : 1); }
};

class RangeEditor {
 public:
  RangeEditor(App& app, const std::string& type, const std::string& sign, const Numbers& digits)
      : app_(app), type_(type), sign_(sign), digits_(digits) {
    for (int k = 1; k <= 4; ++k) {
      const int d = width(k);
      low_[k] = repeat(d - 1, '0') + (k == 1 ? "0" : "1");
      high_[k] = repeat(d, '9');
    }
  }

  RangesOutcome run(Numbers& low, Numbers& high, std::int16_t& numbersCode,
                    std::int16_t& uniqueCount) {
    drawBox(app_, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::blue,
            colors::cyan);
    for (;;) {
      if (!edit()) return RangesOutcome::Back;
      if (finish(low, high, numbersCode, uniqueCount)) return RangesOutcome::Finished;
      // Back to the ranges, on the top number of the fraction the cursor was in.
      cursor_ = Cursor{cursor_.right, false, 0};
    }
  }

 private:
  bool reduction() const { return leftFractionOnly(type_); }
  int width(int k) const { return digits_[k] == 1 ? 1 : 2; }
  int rangeLength(int k) const { return 2 * width(k); }

  // The column of character `pos` of number k's range: the low text, " - ", the high text.
  int columnOf(int k, int pos) const { return places[k].col + (pos < width(k) ? pos : pos + 3); }
  char& charAt(int k, int pos) { return pos < width(k) ? low_[k][pos] : high_[k][pos - width(k)]; }

  void drawLabels() {
    clearArea(app_, place::numbersTop, place::numbersLeft, place::numbersEraseExtraRows,
              place::numbersEraseWidth, colors::black, colors::white);
    writeAt(app_, place::titleRow, place::titleCol, "(Number ranges)", colors::blue, colors::cyan);
    writeAt(app_, place::headingRow, place::leftCol,
            reduction() ? "min max" : "min max       min max", colors::blue, colors::cyan);
    writeAt(app_, place::countRow, place::countLabelCol, "Unique problems:", colors::blue,
            colors::cyan);
    writeAt(app_, place::countRow, place::countCol, blanks(place::countWidth), colors::blue,
            colors::cyan);

    auto bar = [&](int top, int bottom) {
      return std::string(width(top) == 2 || width(bottom) == 2 ? 7 : 5, '-');
    };
    const std::string leftBar = bar(1, 3);
    // The sign stands centred between the two bars' starts, so the right bar starts at its
    // fraction's column.
    const std::string gap = blanks(centredColumn(0, place::rightCol - place::leftCol, leftBar));
    std::string row7 = leftBar + gap + sign_;
    if (!reduction()) row7 += gap + bar(2, 4);
    writeAt(app_, place::barRow, place::leftCol, row7, colors::black, colors::cyan);

    writeAt(app_, place::helpRow, place::helpCol,
            blanks(place::helpIndent) + "<" + cp437::arrowLeft + cp437::arrowDown + cp437::arrowUp +
                cp437::arrowRight + "> - move cursor" + blanks(28),
            colors::black, colors::white);
    writeAt(app_, place::helpRow + 1, place::helpCol,
            blanks(place::helpIndent) + "<0-9>  - modify numbers", colors::black, colors::white);
    if (!reduction())
      writeAt(app_, place::helpRow + 2, place::helpCol,
              blanks(place::helpIndent) + "<Tab>  - switch fractions", colors::black,
              colors::white);
    writeLegend(app_, legendText);
  }

  void showRanges(bool withCursor) {
    for (int k : {1, 3, 2, 4}) {
      if (reduction() && (k == 2 || k == 4)) continue;
      writeAt(app_, places[k].row, places[k].col, low_[k] + " - " + high_[k], colors::black,
              colors::cyan);
    }
    if (withCursor) {
      const int k = cursor_.number();
      writeAt(app_, places[k].row, columnOf(k, cursor_.pos), std::string(1, charAt(k, cursor_.pos)),
              colors::white, colors::red);
    }
  }

  // Subtraction whose largest left fraction is not above the smallest right one can only
  // give answers of zero or less.
  bool allAnswersNegative() const {
    if (!answersNotNegative(type_)) return false;
    const long leftTopHigh = textValue(high_[1]), leftBottomLow = textValue(low_[3]);
    const long rightTopLow = textValue(low_[2]), rightBottomHigh = textValue(high_[4]);
    if (leftBottomLow <= 0 || rightBottomHigh <= 0) return false;
    return leftTopHigh * rightBottomHigh <= rightTopLow * leftBottomLow;
  }

  void moveRight() { cursor_.pos = (cursor_.pos + 1) % rangeLength(cursor_.number()); }
  void moveLeft() {
    const int n = rangeLength(cursor_.number());
    cursor_.pos = (cursor_.pos + n - 1) % n;
  }

  // A typed digit replaces the character under the cursor; the ranges are checked again.
  void typeDigit(char digit) {
    charAt(cursor_.number(), cursor_.pos) = digit;
    for (int k : {3, 2, 4}) {
      if (textValue(low_[k]) < 1) {
        writeAt(app_, legend::row, legend::firstCol, zeroMessage, colors::white, colors::red);
        valid_ = false;
        return;
      }
    }
    bool minAboveMax = false;
    for (int k = 1; k <= 4; ++k)
      minAboveMax = minAboveMax || textValue(low_[k]) > textValue(high_[k]);
    if (minAboveMax) {
      writeAt(app_, legend::row, legend::firstCol, minAboveMaxMessage, colors::white, colors::red);
      valid_ = false;
    } else {
      writeLegend(app_, legendText);
      valid_ = true;
    }
    moveRight();
  }

  // Edits until the ranges are accepted (true) or the user presses Esc (false).
  bool edit() {
    drawLabels();
    for (;;) {
      bool valid = valid_;
      if (allAnswersNegative()) {
        writeAt(app_, legend::row, legend::firstCol, negativeMessage, colors::white, colors::red);
        valid = false;
      }
      showRanges(true);
      const std::string key = nextKey();
      if (key == keys::up || key == keys::down) {
        cursor_ = Cursor{cursor_.right, !cursor_.bottom, 0};
      } else if (key == keys::right) {
        moveRight();
      } else if (key == keys::left) {
        moveLeft();
      } else if (key == keys::esc) {
        return false;
      } else if (isDigitKey(key)) {
        typeDigit(key[0]);
      } else if (!valid) {
        // Enter and Tab wait until the ranges are valid.
      } else if (key == keys::tab && !reduction()) {
        showRanges(false);
        cursor_ = Cursor{!cursor_.right, false, 0};
        drawLabels();
      } else {
        return true;  // Enter, or Tab for Reduction
      }
    }
  }

  std::string nextKey() {
    flushKeys(app_);
    for (;;) {
      const std::string key = pollKey(app_);
      if (isDigitKey(key) || key == keys::up || key == keys::down || key == keys::left ||
          key == keys::right || key == keys::enter || key == keys::esc || key == keys::tab)
        return key;
    }
  }

  std::string waitFor(bool enterToo) {
    flushKeys(app_);
    for (;;) {
      const std::string key = pollKey(app_);
      if (key == keys::esc || (enterToo && key == keys::enter)) return key;
    }
  }

  // Takes the odd/even choice, counts the problems and shows the count. True when the
  // user accepts it; false to edit the ranges again.
  bool finish(Numbers& low, Numbers& high, std::int16_t& numbersCode, std::int16_t& uniqueCount) {
    showRanges(false);
    clearArea(app_, place::helpRow, place::helpEraseCol, place::helpEraseExtraRows,
              place::helpEraseWidth, colors::black, colors::white);
    for (int k = 1; k <= 4; ++k) {
      low[k] = static_cast<std::int16_t>(textValue(low_[k]));
      high[k] = static_cast<std::int16_t>(textValue(high_[k]));
    }
    int choice;
    do {
      choice = menuBox(app_, place::numbersTop, place::numbersLeft, numbersMenu,
                       MenuBoxMode::UpDownNoExit)
                   .chosen();
    } while (choice != 1 && choice != 2);
    numbersCode = codeValue(choice == 1 ? NumbersCode::OddAndEven : NumbersCode::EvenOnly);

    writeAt(app_, legend::row, legend::firstCol, pleaseWaitText, colors::blue, colors::cyan);
    app_.keys.present();  // the count may take a while: the PLEASE WAIT shows meanwhile
    if (answersNotNegative(type_)) narrowSubtractionRanges(low, high);
    uniqueCount = static_cast<std::int16_t>(countUniqueProblems(type_, numbersCode, low, high));

    writeAt(app_, place::countRow, place::countCol,
            pastUniqueCountLimit(uniqueCount) ? std::string(" > 100")
                                              : numberText(uniqueCount) + blanks(3),
            colors::black, colors::cyan);
    if (uniqueCount > 0) {
      writeLegend(app_, countLegend);
      return waitFor(true) == keys::enter;
    }
    writeAt(app_, legend::row, legend::firstCol, noProblemsMessage, colors::white, colors::red);
    waitFor(false);
    return false;
  }

  App& app_;
  const std::string& type_;
  const std::string& sign_;
  const Numbers& digits_;
  std::array<std::string, 5> low_, high_;
  Cursor cursor_;
  bool valid_ = true;
};

}  // namespace

void narrowSubtractionRanges(Numbers& low, Numbers& high) {
  const Numbers lo = low, hi = high;
  // a/b >= c/d, compared exactly.
  auto atLeast = [](long a, long b, long c, long d) { return a * d >= c * b; };
  for (int a = lo[1]; a <= hi[1]; ++a)
    if (atLeast(a, lo[3], lo[2], hi[4])) {
      low[1] = static_cast<std::int16_t>(a);
      break;
    }
  for (int b = hi[3]; b >= lo[3]; --b)
    if (atLeast(hi[1], b, lo[2], hi[4])) {
      high[3] = static_cast<std::int16_t>(b);
      break;
    }
  for (int c = hi[2]; c >= lo[2]; --c)
    if (atLeast(hi[1], lo[3], c, hi[4])) {
      high[2] = static_cast<std::int16_t>(c);
      break;
    }
  for (int d = lo[4]; d <= hi[4]; ++d)
    if (atLeast(hi[1], lo[3], lo[2], d)) {
      low[4] = static_cast<std::int16_t>(d);
      break;
    }
}

RangesOutcome editNumberRanges(App& app, const std::string& problemType, const std::string& sign,
                               const Numbers& digits, Numbers& low, Numbers& high,
                               std::int16_t& numbersCode, std::int16_t& uniqueCount) {
  RangeEditor editor(app, problemType, sign, digits);
  return editor.run(low, high, numbersCode, uniqueCount);
}

}  // namespace numbrax2
