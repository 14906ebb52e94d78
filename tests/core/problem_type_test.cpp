#include "core/problem_type.h"

#include <gtest/gtest.h>

#include "worksheet/problem_sign.h"

using namespace numbrax2;

namespace {

struct LookupCase {
  const char* text;
  std::optional<ProblemKind> kind;
};

// Only the exact word names a type: the record's blank-padded text, another letter case
// or a damaged word name none, as the comparisons with the words always did.
TEST(ProblemType, OnlyTheExactWordNamesAType) {
  // clang-format off
  const LookupCase cases[] = {
      {"Addition", ProblemKind::Addition},     {"Subtraction", ProblemKind::Subtraction},
      {"Multiplication", ProblemKind::Multiplication}, {"Division", ProblemKind::Division},
      {"Variety", ProblemKind::Variety},       {"Comparison", ProblemKind::Comparison},
      {"Reduction", ProblemKind::Reduction},   {"Reduction      ", std::nullopt},
      {" Addition", std::nullopt},             {"reduction", std::nullopt},
      {"Add", std::nullopt},                   {"", std::nullopt},
      {"Subtraction\xF6", std::nullopt},
  };
  // clang-format on
  for (const LookupCase& c : cases) {
    EXPECT_EQ(problemKind(c.text), c.kind) << '"' << c.text << '"';
    if (c.kind) {
      EXPECT_EQ(problemTypeEntry(*c.kind).name, c.text);
    }
  }
}

TEST(ProblemType, AWordThatNamesNoTypeHasNoSignAndNoRule) {
  for (const char* text : {"Reduction      ", "Variety ", "XXXXXXXXXXXXXXX", ""}) {
    EXPECT_EQ(problemSign(text), "") << text;
    EXPECT_FALSE(leftFractionOnly(text)) << text;
    EXPECT_FALSE(answersNotNegative(text)) << text;
    EXPECT_FALSE(mixOfOperations(text)) << text;
    EXPECT_FALSE(fiveAcrossAnyDigits(text)) << text;
  }
}

// The lists show the letter of the stored type text, and of a text that names no type its
// first character, blanks included.
TEST(ProblemType, TypeLetterOfStoredTexts) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"Addition       ", "A"}, {"Multiplication ", "M"}, {"Reduction", "R"},
      {"Comparison", "C"},      {" Variety       ", " "}, {"subtraction    ", "s"},
      {"Zzz", "Z"},             {"               ", " "}, {"", ""},
  };
  // clang-format on
  for (const auto& [text, letter] : cases)
    EXPECT_EQ(typeLetter(text), letter) << '"' << text << '"';
}

}  // namespace
