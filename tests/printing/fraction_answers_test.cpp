/*
 * Checks the fraction arithmetic behind the worksheets at its three entry points. computeAnswers
 * fills in the sign and the answer of a slot from its four numbers and the name of an operation,
 * and runs over a table of cases through a parameterised test. reduceFraction, which changes its
 * two arguments in place, and splitMixed, which returns a whole part and a remainder, are called
 * directly in loops. Numbers are kept as int in the tables and narrowed to 16 bits just before
 * each call.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/cp437.h"
#include "printing/worksheet_engine.h"

using namespace numbrax2;

namespace {

// For a Comparison the answer is a code and not a fraction: answerTop is 1 when the left side is
// smaller, 2 when it is greater and 3 when both are equal, over an answerBottom of 1.
struct AnswerCase {
  const char* operation;
  int lt, lb, rt, rb;
  std::string sign;
  int answerTop, answerBottom;
};

class ComputeAnswers : public testing::TestWithParam<AnswerCase> {};

// Names that stay the same from build to build: the case's place and its operation.
std::string caseName(const testing::TestParamInfo<AnswerCase>& info) {
  // The index comes first because several cases share an operation, and GoogleTest wants each name
  // in a suite to be unique. It also takes only letters, digits and underscores, so the padded
  // "Addition       " loses its blanks and becomes 1_Addition.
  std::string name = std::to_string(info.index) + "_";
  for (const char* c = info.param.operation; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

TEST_P(ComputeAnswers, SetsSignAndAnswerInLowestTerms) {
  const AnswerCase& c = GetParam();
  Slot slot{std::int16_t(c.lt), std::int16_t(c.lb), std::int16_t(c.rt), std::int16_t(c.rb)};
  computeAnswers(slot, c.operation);
  EXPECT_EQ(slot.sign, c.sign);
  EXPECT_EQ(slot.answerTop, c.answerTop);
  EXPECT_EQ(slot.answerBottom, c.answerBottom);
  // The four numbers of the problem are left as they were.
  EXPECT_EQ(slot.leftTop, c.lt);
  EXPECT_EQ(slot.leftBottom, c.lb);
  EXPECT_EQ(slot.rightTop, c.rt);
  EXPECT_EQ(slot.rightBottom, c.rb);
}

// The sign expected for a Division is a single character of code page 437, so it is built from its
// constant.
const std::string division(1, cp437::divisionSign);

// The unreduced denominator of a sum or difference is the product of the two, and a zero answer
// shows it: 1/3 - 1/3 stays 0/9. 3/12 - 1/5 is 15/60 - 12/60 = 3/60, reduced to 1/20. Comparison
// multiplies crosswise, 99 x 96 = 9504 against 97 x 98 = 9506, so two nearly equal fractions are
// still told apart. A Reduction ignores the right fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeAnswers,
    testing::Values(
        AnswerCase{"Addition", 1, 2, 1, 2, "+", 1, 1},  // 4/4 reduced to a whole number
        AnswerCase{"Addition", 1, 2, 1, 3, "+", 5, 6},
        AnswerCase{"Addition", 3, 4, 3, 4, "+", 3, 2},
        AnswerCase{"Addition", 99, 98, 97, 96, "+", 9505, 4704},  // 19010/9408, no overflow
        AnswerCase{"Addition", 99, 99, 99, 99, "+", 2, 1},        // largest products: 19602/9801
        AnswerCase{"Addition", 0, 5, 0, 7, "+", 0, 35},
        AnswerCase{"Subtraction", 1, 3, 1, 3, "-", 0, 9},  // zero keeps its denominator
        AnswerCase{"Subtraction", 3, 12, 1, 5, "-", 1, 20},
        AnswerCase{"Subtraction", 0, 4, 0, 6, "-", 0, 24},
        AnswerCase{"Multiplication", 3, 4, 2, 3, "x", 1, 2},
        AnswerCase{"Multiplication", 0, 4, 2, 3, "x", 0, 12},
        AnswerCase{"Division", 2, 3, 4, 9, division, 3, 2},  // 18/12
        AnswerCase{"Division", 0, 3, 4, 9, division, 0, 12},
        AnswerCase{"Reduction", 6, 8, 0, 0, "=", 3, 4},
        AnswerCase{"Reduction", 5, 7, 0, 0, "=", 5, 7},
        AnswerCase{"Reduction", 0, 5, 0, 0, "=", 0, 5},
        AnswerCase{"Reduction", 12, 4, 6, 6, "=", 3, 1},
        AnswerCase{"Comparison", 2, 4, 1, 2, " ", 3, 1},      // equal
        AnswerCase{"Comparison", 1, 3, 1, 2, " ", 1, 1},      // smaller
        AnswerCase{"Comparison", 3, 4, 2, 3, " ", 2, 1},      // greater
        AnswerCase{"Comparison", 99, 98, 97, 96, " ", 1, 1},  // 9504 against 9506
        AnswerCase{"Comparison", 0, 5, 0, 9, " ", 3, 1}),
    caseName);

// A word that names no single operation (Variety, whose slots carry their own, or the
// damaged type of an edited formats file) is computed as a Reduction of the left fraction.
INSTANTIATE_TEST_SUITE_P(NoOperation, ComputeAnswers,
                         testing::Values(AnswerCase{"Variety", 6, 8, 1, 2, "=", 3, 4},
                                         AnswerCase{"Addition       ", 6, 8, 1, 2, "=", 3, 4},
                                         AnswerCase{"XXXXXXXXXXXXXXX", 0, 5, 3, 4, "=", 0, 5},
                                         AnswerCase{"", 12, 4, 6, 6, "=", 3, 1}),
                         caseName);

struct ReduceCase {
  int n, d, wantN, wantD;
};

// A zero numerator leaves the denominator's size alone, so 0/12 stays 0/12 and doesn't become 0/1.
TEST(ReduceFraction, BringsPairsToLowestTermsWithAPositiveDenominator) {
  for (const ReduceCase& c :
       {ReduceCase{6, 8, 3, 4}, ReduceCase{18, 12, 3, 2}, ReduceCase{0, 12, 0, 12},
        ReduceCase{5, 7, 5, 7}, ReduceCase{9801, 9801, 1, 1}, ReduceCase{19010, 9408, 9505, 4704},
        ReduceCase{-6, 8, -3, 4}, ReduceCase{6, -8, 3, 4}, ReduceCase{-4, -6, -2, 3},
        ReduceCase{0, -5, 0, 5}, ReduceCase{97, 1, 97, 1}}) {
    std::int16_t n = std::int16_t(c.n), d = std::int16_t(c.d);
    reduceFraction(n, d);
    EXPECT_EQ(n, c.wantN) << c.n << "/" << c.d;
    EXPECT_EQ(d, c.wantD) << c.n << "/" << c.d;
  }
}

struct SplitCase {
  int n, d, whole, remainder;
};

// A proper fraction gives 0 and 0, so 2/7 doesn't return its numerator as a remainder. 9505/4704
// gives 2 and 97, and 6/3 gives 2 and 0. For -7/2 the sign is carried by the whole part alone, -3
// and 1.
TEST(SplitMixed, GivesWholePartAndRemainderOfImproperFractionsOnly) {
  for (const SplitCase& c :
       {SplitCase{7, 2, 3, 1}, SplitCase{2, 7, 0, 0}, SplitCase{9, 5, 1, 4}, SplitCase{6, 3, 2, 0},
        SplitCase{4, 4, 1, 0}, SplitCase{0, 5, 0, 0}, SplitCase{9505, 4704, 2, 97},
        SplitCase{-7, 2, -3, 1}, SplitCase{7, -2, 3, 1}, SplitCase{-2, 7, 0, 0},
        SplitCase{5, 0, 0, 0}}) {  // no denominator: no mixed form, no trap
    const MixedNumber m = splitMixed(std::int16_t(c.n), std::int16_t(c.d));
    EXPECT_EQ(m.whole, c.whole) << c.n << "/" << c.d;
    EXPECT_EQ(m.remainder, c.remainder) << c.n << "/" << c.d;
  }
}

}  // namespace
