#include "core/text.h"

#include <gtest/gtest.h>

using namespace numbrax2;

namespace {

struct UpperCase {
  const char* text;
  const char* upper;
};

// Letters go to upper case wherever they stand; digits, signs, blanks and the bytes above
// 127 (a stored name's IBM PC characters) stay as they are.
TEST(UpperCase, LettersOnly) {
  const UpperCase cases[] = {
      {"", ""},
      {"numbrax2.dat", "NUMBRAX2.DAT"},
      {"Week 12 adding", "WEEK 12 ADDING"},
      {"a:pupil-07.pdf", "A:PUPIL-07.PDF"},
      {"ALREADY UP", "ALREADY UP"},
      {"z{a`}@[", "Z{A`}@["},
      {"\x84\xE1x\xF6", "\x84\xE1X\xF6"},
  };
  for (const UpperCase& c : cases) EXPECT_EQ(upperCase(c.text), c.upper) << c.text;
}

// Blanks and zero bytes are kept, so a padded field keeps its width.
TEST(UpperCase, KeepsTheLength) {
  const std::string text("ab\0 c  ", 7);
  EXPECT_EQ(upperCase(text), std::string("AB\0 C  ", 7));
}

}  // namespace
