/*
 * Turns a problem type's dialogSign character into a string, empty when the lookup fails.
 */
#include "worksheet/problem_sign.h"

#include "core/problem_type.h"

namespace numbrax2 {

std::string problemSign(const std::string& problemType) {
  const ProblemTypeEntry* entry = findProblemType(problemType);
  return entry ? std::string(1, entry->dialogSign) : "";
}

}  // namespace numbrax2
