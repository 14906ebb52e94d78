// The worksheet engine: from the settings to the problems of every page, their answers,
// and the exact text of page bodies and answer-sheet bodies. No screen, no file.
//
// Which file holds what:
//   problem_generation.cpp  generateProblems, enumerateProblems, drawRandomProblems, fillSlots,
//                           varietyOperation
//   fraction_answers.cpp    computeAnswers, reduceFraction, splitMixed
//   page_layout.cpp         pageBody
//   answer_sheet_body.cpp   decimalAnswer, answerSheetBody
//   body_lines.{h,cpp}      the grid of problem places and the lines both bodies share
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/format_record.h"
#include "core/problem_numbers.h"
#include "core/problem_type.h"

namespace numbrax2 {

class Random;

// Candidate problems of one page, entries 1..count (index 0 unused).
struct ProblemList {
  static constexpr int capacity = 110;
  std::array<std::int16_t, capacity + 1> leftTop{}, leftBottom{}, rightTop{}, rightBottom{};
  int count = 0;
};

struct Slot {
  std::int16_t leftTop = 0, leftBottom = 0, rightTop = 0, rightBottom = 0;
  std::string sign;  // empty until the slot is computed
  std::int16_t answerTop = 0, answerBottom = 0;
  bool operator==(const Slot&) const = default;
};

// The problem places of all pages: column 1..5, row 1..10, page 1..5.
struct SlotGrid {
  std::array<std::array<std::array<Slot, 6>, 11>, 6> slots{};  // [page][row][column]
  Slot& at(int column, int row, int page) { return slots[page][row][column]; }
  const Slot& at(int column, int row, int page) const { return slots[page][row][column]; }
};

enum class PageMode { EachDifferent = 1, AllTheSame = 2 };

// Chooses enumeration (uniqueCount up to 100) or random drawing. low and high are in-out:
// even numbers only moves odd range ends inward.
ProblemList generateProblems(Random& random, const std::string& problemType,
                             std::int16_t numbersCode, Numbers& low, Numbers& high,
                             std::int16_t uniqueCount);
ProblemList enumerateProblems(Random& random, const std::string& problemType,
                              std::int16_t numbersCode, Numbers& low, Numbers& high,
                              std::int16_t uniqueCount);
ProblemList drawRandomProblems(Random& random, const std::string& problemType,
                               std::int16_t numbersCode, Numbers& low, Numbers& high,
                               std::int16_t uniqueCount);

// Fills the slots of pages 1..pages row by row, with signs and answers (the Variety
// operation chosen per slot). settings.low/high may come back rounded (even only).
void fillSlots(Random& random, SlotGrid& grid, WorksheetSettings& settings, int pages,
               PageMode mode);

// The operation of a Variety problem whose drawn operation is `drawn` (1 Addition,
// 2 Subtraction, 3 Multiplication, 4 Division), fitted to the slot's fractions: an addition
// whose left fraction is the larger becomes a subtraction unless `afterSubtraction` (the
// problem to its left is one), and a subtraction whose left fraction is the smaller becomes
// an addition, so that no difference is negative. Equal fractions keep what was drawn.
ProblemKind varietyOperation(int drawn, const Slot& slot, bool afterSubtraction);

// Sets sign, answerTop and answerBottom for the slot's operation ("Addition", ...); a word
// that names no operation is computed as a Reduction.
void computeAnswers(Slot& slot, const std::string& operation);
void computeAnswers(Slot& slot, ProblemKind operation);
void reduceFraction(std::int16_t& numerator, std::int16_t& denominator);
struct MixedNumber {
  std::int16_t whole = 0, remainder = 0;
};
MixedNumber splitMixed(std::int16_t numerator, std::int16_t denominator);

// How a page is printed: the answers of the print dialogue and the bar character.
struct PageForm {
  std::string problemType;
  int acrossCount = 3, downCount = 3;
  char barChar = '-';  // '-' (Hyphen) or cp437::solidBar (Solid)
  bool asShown = false, leftMixed = false, rightMixed = false;
};

// The 61 lines of a worksheet page body, without line ends.
std::vector<std::string> pageBody(const SlotGrid& grid, int page, const PageForm& form);
// The decimal line's text of an answer: the single-precision quotient with at most 7
// significant digits, rounded to four decimals ("0.8333", "3168.6670").
std::string decimalAnswer(std::int16_t top, std::int16_t bottom);
// The body of the answer sheet of a page, without line ends (its four header lines are
// the output's).
std::vector<std::string> answerSheetBody(const SlotGrid& grid, int page, const PageForm& form);

}  // namespace numbrax2
