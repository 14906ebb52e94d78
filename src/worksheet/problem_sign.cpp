#include "worksheet/problem_sign.h"

#include "platform/cp437.h"

namespace {

struct TypeSign {
  const char* type;
  char sign;
};

constexpr TypeSign signs[] = {
    {"Addition", '+'}, {"Subtraction", '-'}, {"Multiplication", 'x'},
    {"Division", cp437::divisionSign}, {"Variety", '?'}, {"Comparison", '<'},
    {"Reduction", '='},
};

}  // namespace

std::string problemSign(const std::string& problemType) {
  for (const auto& entry : signs)
    if (problemType == entry.type) return std::string(1, entry.sign);
  return "";
}
