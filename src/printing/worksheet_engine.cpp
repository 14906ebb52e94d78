/*
 * Each function here has an empty body or returns a value-initialised result, so callers get a
 * problem list whose count is 0 or a vector without lines, and whatever they pass by reference
 * keeps its contents.
 */
#include "printing/worksheet_engine.h"

// Built with the worksheet engine issue.
ProblemList generateProblems(Random&, const std::string&, std::int16_t, std::array<std::int16_t, 5>&,
                             std::array<std::int16_t, 5>&, std::int16_t) { return {}; }
ProblemList enumerateProblems(Random&, const std::string&, std::int16_t, std::array<std::int16_t, 5>&,
                              std::array<std::int16_t, 5>&, std::int16_t) { return {}; }
ProblemList drawRandomProblems(Random&, const std::string&, std::int16_t, std::array<std::int16_t, 5>&,
                               std::array<std::int16_t, 5>&, std::int16_t) { return {}; }
void fillSlots(Random&, SlotGrid&, WorksheetSettings&, int, PageMode) {}
void computeAnswers(Slot&, const std::string&) {}
void reduceFraction(std::int16_t&, std::int16_t&) {}
// Whole and remainder both come back 0 for any input; nothing is divided, so a denominator of 0
// needs no special case.
MixedNumber splitMixed(std::int16_t, std::int16_t) { return {}; }
std::vector<std::string> pageBody(const SlotGrid&, int, const PageForm&) { return {}; }
std::vector<std::string> answerSheetBody(const SlotGrid&, int, const PageForm&) { return {}; }
