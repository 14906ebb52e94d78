#include "platform/cp437.h"

#include <gtest/gtest.h>

using namespace numbrax2;

namespace {

struct GlyphCase {
  int code;
  char32_t glyph;
};

// A few bytes from each part of the table, by their Unicode numbers: the blank of byte 0,
// the glyphs of the control codes (the arrows are arrows), plain ASCII, the house of 127,
// accented letters, the box and block characters the screens draw, the division sign,
// the small dot and the no-break space of 255.
TEST(Cp437, BytesShowAsTheirGlyphs) {
  const GlyphCase cases[] = {
      {0, 0x20},     {1, 0x263A},   {7, 0x2022},   {13, 0x266A},  {24, 0x2191},  {25, 0x2193},
      {26, 0x2192},  {27, 0x2190},  {31, 0x25BC},  {32, 0x20},    {39, 0x27},    {65, 0x41},
      {92, 0x5C},    {126, 0x7E},   {127, 0x2302}, {128, 0xC7},   {158, 0x20A7}, {176, 0x2591},
      {179, 0x2502}, {191, 0x2510}, {196, 0x2500}, {205, 0x2550}, {218, 0x250C}, {219, 0x2588},
      {224, 0x3B1},  {230, 0xB5},   {246, 0xF7},   {249, 0x2219}, {250, 0xB7},   {254, 0x25A0},
      {255, 0xA0},
  };
  for (const GlyphCase& c : cases)
    EXPECT_EQ(unsigned(cp437::glyph(std::uint8_t(c.code))), unsigned(c.glyph)) << "byte " << c.code;
}

TEST(Cp437, TextBecomesUtf8) {
  EXPECT_EQ(cp437::toUtf8(std::string("\x01" "A\xF6\xC4\xDB", 5)),
            "\xE2\x98\xBA" "A" "\xC3\xB7" "\xE2\x94\x80" "\xE2\x96\x88");
  EXPECT_EQ(cp437::toUtf8(std::string(1, '\0')), " ");
}

// What a terminal gives back, as toUtf8 shows it, is the same bytes again.
TEST(Cp437, Utf8BecomesTheBytesThatShowIt) {
  std::string every;
  for (int code = 1; code < 256; ++code) every += char(code);
  EXPECT_EQ(cp437::fromUtf8(cp437::toUtf8(every)), every);
  EXPECT_EQ(cp437::fromUtf8("Week 12 \xC3\xA9t\xC3\xB7"), "Week 12 \x82t\xF6");
  EXPECT_EQ(cp437::fromUtf8(""), "");
  // No byte shows these: a letter outside the set, a control code, broken UTF-8.
  for (const std::string text : {"\xE2\x82\xAC", "a\tb", "\xC3", "\xC3(", "\xF0\x9F\x98\x80"})
    EXPECT_EQ(cp437::fromUtf8(text), std::nullopt) << cp437::toUtf8(text);
}

}  // namespace
