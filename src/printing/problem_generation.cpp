// The problems of every page: all unique problems listed and shuffled when there are at
// most 100 of them, otherwise 50 different problems drawn at random; then the problem
// places of the pages filled, with the operation of each Variety problem chosen.
#include <algorithm>
#include <utility>

#include "core/problem_numbers.h"
#include "platform/random.h"
#include "printing/body_lines.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

namespace {

// A list never holds more than 100 entries: only so many problems are listed, more are
// drawn at random.
constexpr int enumerationLimit = uniqueCountLimit;
constexpr int minimumEntries = 50;  // passes repeat until the list holds at least this
constexpr int drawnEntries = 50;
// Rounds of the Subtraction redraw (new left bottom and right top for the same left top
// and right bottom) before the whole entry is drawn again: for some left tops and right
// bottoms no redraw inside the ranges can make the difference non-negative.
constexpr int redrawRounds = 20;
// Whole entries drawn for one list before drawing is given up: with Subtraction ranges
// in which few problems have no negative difference, or ranges holding fewer problems
// than their count claims, drawing would search long or without end. The problems are
// then taken at random from all of them instead (see sampleAllProblems).
constexpr long drawBudget = 20000;
// Combinations one listing visits at most: more than four ranges of one- and two-digit
// numbers hold, so it never cuts short a listing of such ranges.
constexpr long long visitLimit = 100LL * 100 * 100 * 100;

bool isSubtraction(const std::string& type) { return answersNotNegative(type); }
bool isReduction(const std::string& type) { return leftFractionOnly(type); }

// Left fraction at least as large as the right one, compared exactly.
bool notNegative(long lt, long lb, long rt, long rb) { return lt * rb >= rt * lb; }

struct Entry {
  int lt = 0, lb = 0, rt = 0, rb = 0;
  bool operator==(const Entry&) const = default;
};

Entry entryAt(const ProblemList& list, int i) {
  return {list.leftTop[i], list.leftBottom[i], list.rightTop[i], list.rightBottom[i]};
}

void setEntry(ProblemList& list, int i, const Entry& e) {
  list.leftTop[i] = static_cast<std::int16_t>(e.lt);
  list.leftBottom[i] = static_cast<std::int16_t>(e.lb);
  list.rightTop[i] = static_cast<std::int16_t>(e.rt);
  list.rightBottom[i] = static_cast<std::int16_t>(e.rb);
}

// The even-only rule and the count of visits shared by the loops of one listing.
struct Walk {
  bool evenOnly;
  int step;
  long long visits = 0;
  bool usable(int v) const { return !evenOnly || v % 2 == 0; }
  bool more() { return ++visits <= visitLimit; }
};

// A range whose low end lies above its high end (only a damaged record has one) holds no
// value, so no combination either; the loops around it would still run through every
// value of the others without ever reaching the count of visits.
bool someRangeEmpty(bool reduction, const Numbers& low, const Numbers& high) {
  for (int k = 1; k <= 4; ++k)
    if ((!reduction || k == number::leftTop || k == number::leftBottom) && low[k] > high[k])
      return true;
  return false;
}

// A reduction's fractions: left tops ascending, and for each its left bottoms ascending.
template <typename Listed>
void visitReductions(Walk& walk, const Numbers& low, const Numbers& high, Listed& listed) {
  using number::leftBottom, number::leftTop;
  for (int a = low[leftTop]; a <= high[leftTop]; a += walk.step)
    for (int b = low[leftBottom]; b <= high[leftBottom]; b += walk.step) {
      if (!walk.more()) return;
      if (walk.usable(a) && walk.usable(b) && !listed(Entry{a, b, 0, 0})) return;
    }
}

// Subtractions whose difference is not negative: left tops descending, left bottoms
// ascending, right bottoms descending, right tops ascending.
template <typename Listed>
void visitSubtractions(Walk& walk, const Numbers& low, const Numbers& high, Listed& listed) {
  using number::leftBottom, number::leftTop, number::rightBottom, number::rightTop;
  auto usable = [&](int v) { return walk.usable(v); };
  for (int a = high[leftTop]; a >= low[leftTop]; a -= walk.step)
    for (int b = low[leftBottom]; b <= high[leftBottom]; b += walk.step)
      for (int c = high[rightBottom]; c >= low[rightBottom]; c -= walk.step)
        for (int d = low[rightTop]; d <= high[rightTop]; d += walk.step) {
          if (!walk.more()) return;
          if (usable(a) && usable(b) && usable(c) && usable(d) && notNegative(a, b, d, c) &&
              !listed(Entry{a, b, d, c}))
            return;
        }
}

// Every other type: each of the four numbers ascending, the left top outermost.
template <typename Listed>
void visitAscending(Walk& walk, const Numbers& low, const Numbers& high, Listed& listed) {
  using number::leftBottom, number::leftTop, number::rightBottom, number::rightTop;
  auto usable = [&](int v) { return walk.usable(v); };
  for (int a = low[leftTop]; a <= high[leftTop]; a += walk.step)
    for (int b = low[leftBottom]; b <= high[leftBottom]; b += walk.step)
      for (int c = low[rightTop]; c <= high[rightTop]; c += walk.step)
        for (int d = low[rightBottom]; d <= high[rightBottom]; d += walk.step) {
          if (!walk.more()) return;
          if (usable(a) && usable(b) && usable(c) && usable(d) && !listed(Entry{a, b, c, d}))
            return;
        }
}

// One pass over every combination in the order the problem type asks for, calling
// `listed` for each that belongs on the list; stops when `listed` returns false.
template <typename Listed>
void visitCombinations(const std::string& type, std::int16_t numbersCode, const Numbers& low,
                       const Numbers& high, Listed listed) {
  const bool reduction = isReduction(type);
  if (someRangeEmpty(reduction, low, high)) return;
  Walk walk{evenNumbersOnly(numbersCode), rangeStep(numbersCode)};
  if (reduction) {
    visitReductions(walk, low, high, listed);
  } else if (isSubtraction(type)) {
    visitSubtractions(walk, low, high, listed);
  } else {
    visitAscending(walk, low, high, listed);
  }
}

// Draws entries for the places of one list; false once the draw budget is spent.
class EntryDrawer {
 public:
  EntryDrawer(Random& random, const std::string& type, bool evenOnly, const Numbers& low,
              const Numbers& high)
      : random_(random), type_(type), evenOnly_(evenOnly), low_(low), high_(high) {}

  bool draw(Entry& e) {
    using number::leftBottom, number::leftTop, number::rightBottom, number::rightTop;
    while (budget_-- > 0) {
      e.lt = random_.between(low_[leftTop], high_[leftTop]);
      e.lb = random_.between(low_[leftBottom], high_[leftBottom]);
      if (isReduction(type_)) {
        e.rt = 6;  // placeholders, never printed
        e.rb = 6;
      } else {
        e.rt = random_.between(low_[rightTop], high_[rightTop]);
        e.rb = random_.between(low_[rightBottom], high_[rightBottom]);
      }
      if (isSubtraction(type_) && !notNegative(e.lt, e.lb, e.rt, e.rb) && !redraw(e)) continue;
      const int direction = random_.between(1, 2) == 1 ? 1 : -1;
      if (evenOnly_) {
        e.lt = even(e.lt, leftTop, direction);
        e.lb = even(e.lb, leftBottom, direction);
        e.rt = even(e.rt, rightTop, direction);
        e.rb = even(e.rb, rightBottom, direction);
      }
      if (isSubtraction(type_) && !notNegative(e.lt, e.lb, e.rt, e.rb)) continue;
      return true;
    }
    return false;
  }

 private:
  // Keeps the left top and the right bottom and draws a smaller left bottom and right top
  // until the difference is not negative; false when the rounds run out. The draws stay
  // inside the ranges even where the bounds D and E fall below them.
  bool redraw(Entry& e) {
    using number::leftBottom, number::leftTop, number::rightBottom, number::rightTop;
    if (e.lt == 0) {
      if (high_[leftTop] < 1) return false;
      e.lt = 1;
    }
    for (int round = 0; round < redrawRounds; ++round) {
      const int d = std::min<int>(e.lt * (high_[rightBottom] / std::max<int>(low_[rightTop], 1)),
                                  high_[leftBottom]);
      e.lb = random_.between(low_[leftBottom], std::max<int>(d, low_[leftBottom]));
      const int f = std::min<int>(e.rb * (high_[leftTop] / std::max<int>(low_[leftBottom], 1)),
                                  high_[rightTop]);
      e.rt = random_.between(low_[rightTop], std::max<int>(f, low_[rightTop]));
      if (notNegative(e.lt, e.lb, e.rt, e.rb)) return true;
    }
    return false;
  }

  // An odd number of range k made even: down at the high end, up at the low end, else
  // by the drawn direction. Rounded ranges keep the result inside the range.
  int even(int value, int k, int direction) const {
    if (value % 2 == 0) return value;
    if (value == high_[k]) return value - 1;
    if (value == low_[k]) return value + 1;
    return value + direction;
  }

  Random& random_;
  const std::string& type_;
  bool evenOnly_;
  const Numbers &low_, &high_;
  long budget_ = drawBudget;
};

// Every range that the problem type uses holds a value (an even one with even numbers
// only), so that a draw can succeed at all.
bool drawable(const std::string& type, bool evenOnly, const Numbers& low, const Numbers& high) {
  for (int k = 1; k <= 4; ++k) {
    if (isReduction(type) && (k == number::rightTop || k == number::rightBottom)) continue;
    if (low[k] > high[k]) return false;
    if (evenOnly && singleOddValue(low[k], high[k])) return false;
  }
  return true;
}

// The operation of the Variety problem at a place, drawn from the mix's range of
// operations and then fitted to the problem's fractions.
ProblemKind drawVarietyOperation(Random& random, const SlotGrid& grid, int column, int row,
                                 int page, int firstOp, int lastOp) {
  const bool afterSubtraction = column > 1 && grid.at(column - 1, row, page).sign == "-";
  return varietyOperation(random.between(firstOp, lastOp), grid.at(column, row, page),
                          afterSubtraction);
}

}  // namespace

namespace {

// 50 different problems chosen at random from every problem the ranges hold, in one pass
// over them (reservoir sampling), then shuffled; with 100 problems or fewer they are
// listed and shuffled as for a small unique count.
ProblemList sampleAllProblems(Random& random, const std::string& type, std::int16_t numbersCode,
                              Numbers& low, Numbers& high, std::int16_t uniqueCount) {
  ProblemList list;
  long seen = 0;
  visitCombinations(type, numbersCode, low, high, [&](Entry e) {
    if (isReduction(type)) e.rt = e.rb = 6;  // the placeholders of a drawn Reduction
    ++seen;
    if (seen <= drawnEntries) {
      setEntry(list, static_cast<int>(seen), e);
    } else {
      const long r = 1 + static_cast<long>(random.next() * static_cast<double>(seen));
      if (r <= drawnEntries) setEntry(list, static_cast<int>(r), e);
    }
    return true;
  });
  if (seen <= enumerationLimit)
    return enumerateProblems(random, type, numbersCode, low, high, uniqueCount);
  list.count = drawnEntries;
  for (int j = drawnEntries; j > 1; --j) {
    const int r = random.between(1, j);
    const Entry held = entryAt(list, j);
    setEntry(list, j, entryAt(list, r));
    setEntry(list, r, held);
  }
  return list;
}

}  // namespace

ProblemList enumerateProblems(Random& random, const std::string& problemType,
                              std::int16_t numbersCode, Numbers& low, Numbers& high,
                              std::int16_t /*uniqueCount*/) {
  if (evenNumbersOnly(numbersCode)) roundToEven(low, high);
  ProblemList list;
  visitCombinations(problemType, numbersCode, low, high, [&](const Entry& e) {
    setEntry(list, ++list.count, e);
    return list.count < enumerationLimit;
  });
  // The size of one pass is counted here rather than taken from the unique count, so a
  // count that does not match the ranges cannot leave places empty or run past the list.
  const int c = list.count;
  if (c == 0) return list;
  while (list.count < minimumEntries)
    for (int j = 1; j <= c; ++j) setEntry(list, ++list.count, entryAt(list, j));
  // Each block of c entries is shuffled on its own, so no problem repeats within c
  // consecutive places starting at place 1, c + 1, ...
  const int blocks = list.count / c;
  for (int b = 1; b <= blocks; ++b) {
    random.reseedFromTime();
    const int g = (b - 1) * c + 1;
    for (int j = g; j <= b * c; ++j) {
      const int r = random.between(g, g + c - 1);
      const Entry held = entryAt(list, j);
      setEntry(list, j, entryAt(list, r));
      setEntry(list, r, held);
    }
  }
  return list;
}

ProblemList drawRandomProblems(Random& random, const std::string& problemType,
                               std::int16_t numbersCode, Numbers& low, Numbers& high,
                               std::int16_t uniqueCount) {
  const bool evenOnly = evenNumbersOnly(numbersCode);
  // The unique count has rounded the ranges already; rounding again changes nothing then,
  // and it keeps every even-made number inside its range in any case.
  if (evenOnly) roundToEven(low, high);
  if (!drawable(problemType, evenOnly, low, high))
    return enumerateProblems(random, problemType, numbersCode, low, high, uniqueCount);
  EntryDrawer drawer(random, problemType, evenOnly, low, high);
  ProblemList list;
  random.reseedFromTime();
  random.reseedFromTime();
  Entry e;
  for (int i = 1; i <= drawnEntries; ++i) {
    if (!drawer.draw(e))
      return sampleAllProblems(random, problemType, numbersCode, low, high, uniqueCount);
    setEntry(list, i, e);
  }
  list.count = drawnEntries;
  // Duplicates: the later entry of an equal pair is drawn again until it differs from
  // every entry before it.
  for (int i = 2; i <= drawnEntries; ++i) {
    auto repeated = [&] {
      for (int k = 1; k < i; ++k)
        if (entryAt(list, k) == entryAt(list, i)) return true;
      return false;
    };
    while (repeated()) {
      random.reseedFromTime();
      if (!drawer.draw(e))
        return sampleAllProblems(random, problemType, numbersCode, low, high, uniqueCount);
      setEntry(list, i, e);
    }
  }
  return list;
}

ProblemList generateProblems(Random& random, const std::string& problemType,
                             std::int16_t numbersCode, Numbers& low, Numbers& high,
                             std::int16_t uniqueCount) {
  if (!pastUniqueCountLimit(uniqueCount))
    return enumerateProblems(random, problemType, numbersCode, low, high, uniqueCount);
  return drawRandomProblems(random, problemType, numbersCode, low, high, uniqueCount);
}

ProblemKind varietyOperation(int drawn, const Slot& slot, bool afterSubtraction) {
  const long lt = slot.leftTop, lb = slot.leftBottom, rt = slot.rightTop, rb = slot.rightBottom;
  const long left = lt * rb, right = rt * lb;
  switch (drawn) {
    case 1:
      // An addition whose left fraction is the larger becomes a subtraction, unless the
      // problem to its left already is one.
      return left > right && !afterSubtraction ? ProblemKind::Subtraction : ProblemKind::Addition;
    case 2: return left < right ? ProblemKind::Addition : ProblemKind::Subtraction;
    case 3: return ProblemKind::Multiplication;
    default: return ProblemKind::Division;
  }
}

void fillSlots(Random& random, SlotGrid& grid, WorksheetSettings& settings, int pages,
               PageMode mode) {
  const std::string type = trimmed(settings.problemType);
  const body::Grid g = body::gridOf(settings.acrossCount, settings.downCount);
  pages = std::clamp(pages, 1, 5);
  const int firstOp = settings.mixCode == 2 ? 3 : 1;
  const int lastOp = settings.mixCode == 1 ? 2 : 4;
  ProblemList list;
  for (int p = 1; p <= pages; ++p) {
    if (p == 1 || mode == PageMode::EachDifferent)
      list = generateProblems(random, type, settings.numbersCode, settings.low, settings.high,
                              settings.uniqueCount);
    int i = 1;
    random.reseedFromTime();
    for (int row = 1; row <= g.down; ++row)
      for (int column = 1; column <= g.across; ++column) {
        Slot& slot = grid.at(column, row, p);
        if (p > 1 && mode == PageMode::AllTheSame) {
          slot = grid.at(column, row, 1);
          continue;
        }
        slot = Slot{list.leftTop[i], list.leftBottom[i], list.rightTop[i], list.rightBottom[i]};
        if (mixOfOperations(type))
          computeAnswers(slot, drawVarietyOperation(random, grid, column, row, p, firstOp, lastOp));
        else
          computeAnswers(slot, type);
        ++i;
      }
  }
}

}  // namespace numbrax2
