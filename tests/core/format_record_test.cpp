/*
 * Checks how one saved worksheet format is turned into a fixed record of 71 bytes and back, and
 * how a table of such formats is stored to, loaded from and searched by name. One record is
 * written out by hand, once as bytes and once as fields, so each direction of the conversion is
 * held against a literal instead of against the other direction. The table tests then start from
 * that same format to see which parts a store replaces. Stored text is padded with blanks to its
 * field width, while loading settings and finding names work on trimmed text.
 */
#include "core/format_record.h"

#include <gtest/gtest.h>

#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

// A hand-made record: name "Fractions 1", Subtraction, 4 across, 10 down, digits 1 2 1 2,
// no mix, even only, ranges 0-9, 1-99, 1-9, 1-99 (number order), count 101, and reserved
// bytes 0xAB 0xCD as another build might have left them.
std::string handMadeRecord() {
  std::string r = "Fractions 1         ";                         // 0..19
  r += "Subtraction    ";                                         // 20..34
  // Each integer takes two bytes, low byte first, so 17 integers and the two reserved bytes make
  // 36. With 20 for the name and 15 for the type that gives 71.
  const unsigned char numbers[] = {4,    0,   10, 0,              // across, down
                                   1,    0,   2,  0, 1, 0, 2, 0,  // digits 1..4
                                   0,    0,   2,  0,              // mix, numbers
                                   0,    0,   9,  0,              // low[1], high[1]
                                   1,    0,   99, 0,              // low[2], high[2]
                                   1,    0,   9,  0,              // low[3], high[3]
                                   1,    0,   99, 0,              // low[4], high[4]
                                   101,  0,                       // uniqueCount
                                   0xAB, 0xCD};                   // reserved
  // The length is passed because the second byte is already zero, and a plain C string append
  // would stop there.
  r.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  return r;
}

// The same record as fields. Element 0 of digits, low and high has no bytes in the record, because
// these arrays count from 1, so it is given as 0.
WorksheetFormat handMadeFormat() {
  WorksheetFormat f;
  f.formatName = padded("Fractions 1", 20);
  f.settings.problemType = padded("Subtraction", 15);
  f.settings.acrossCount = 4;
  f.settings.downCount = 10;
  f.settings.digits = {0, 1, 2, 1, 2};
  f.settings.mixCode = 0;
  f.settings.numbersCode = 2;
  f.settings.low = {0, 0, 1, 1, 1};
  f.settings.high = {0, 9, 99, 9, 99};
  f.settings.uniqueCount = 101;
  f.reserved = {0xAB, 0xCD};
  return f;
}

// The size is asserted first: one blank too many or too few in the hand-typed text would shift
// every later offset and make the byte comparison hard to read.
TEST(FormatRecord, ImageMatchesTheHandMadeRecordByteForByte) {
  ASSERT_EQ(handMadeRecord().size(), 71u);
  EXPECT_EQ(formatImage(handMadeFormat()), handMadeRecord());
}

TEST(FormatRecord, HandMadeRecordLoadsIntoItsFields) {
  EXPECT_EQ(formatFromImage(handMadeRecord()), handMadeFormat());
}

TEST(FormatRecord, RoundTripKeepsForeignReservedBytes) {
  const std::string image = handMadeRecord();
  EXPECT_EQ(formatImage(formatFromImage(image)), image);
}

// A stored type keeps the record's 15 bytes as they are: blanks before the type, control
// and high bytes, and a type filling its field are neither trimmed nor padded on the way in
// or out.
TEST(FormatRecord, TypeFieldTravelsByteForByte) {
  // The second text needs its explicit length of 15 because it holds a zero byte. Its literal is
  // split after \x1b because the A and d that follow are hex digits and would be read as part of
  // the escape.
  const std::string types[] = {
      std::string("  Division     "),
      std::string("\x1b" "Add\x00tion\t\xFF    ", 15),
      std::string("MultiplicationX"),
      std::string(15, ' '),
  };
  for (const std::string& type : types) {
    std::string image = handMadeRecord();
    // Exactly 15 bytes replace 15, so the numbers still start at offset 35.
    image.replace(20, 15, type);
    const WorksheetFormat f = formatFromImage(image);
    EXPECT_EQ(f.settings.problemType, type);
    EXPECT_EQ(formatImage(f), image);
  }
}

// -2 is 0xFFFE and is stored as FE FF; 0x1234 is stored as 34 12. high[4] directly follows low[4],
// so one piece of four bytes covers both.
TEST(FormatRecord, IntegersAreSignedLittleEndian) {
  WorksheetFormat f;
  f.settings.low[4] = -2;       // at offset 63
  f.settings.high[4] = 0x1234;  // at offset 65
  const std::string image = formatImage(f);
  EXPECT_EQ(image.substr(63, 4), std::string("\xFE\xFF\x34\x12", 4));
  EXPECT_EQ(formatFromImage(image).settings.low[4], -2);
}

// A full name leaves no blank or end mark before the type, which still starts at offset 20: 20
// letters and the 8 of "Addition" are the 28 characters compared.
TEST(FormatRecord, TwentyCharacterNameFillsItsFieldAndLongerIsCut) {
  WorksheetFormat f;
  f.formatName = "ABCDEFGHIJKLMNOPQRST";
  f.settings.problemType = "Addition";
  EXPECT_EQ(formatImage(f).substr(0, 28), "ABCDEFGHIJKLMNOPQRSTAddition");
  f.formatName = "ABCDEFGHIJKLMNOPQRSTUVW";
  EXPECT_EQ(formatImage(f).substr(0, 28), "ABCDEFGHIJKLMNOPQRSTAddition");
  EXPECT_EQ(formatImage(f).size(), 71u);
}

// Bytes that are all 0xFF read as -1 in each integer. The cut at 40 bytes falls inside digits[1],
// at offset 39: its low byte 1 is there, its high byte counts as zero, and the value is 1.
TEST(FormatRecord, AnyBytesLoadWithoutHarm) {
  std::string image(71, '\xFF');
  const WorksheetFormat f = formatFromImage(image);
  EXPECT_EQ(f.settings.acrossCount, -1);
  EXPECT_EQ(f.formatName.size(), 20u);
  EXPECT_EQ(formatImage(f), image);
  // A short image (a truncated file) loads too, the missing bytes as zeros.
  EXPECT_EQ(formatFromImage(handMadeRecord().substr(0, 40)).settings.digits[1], 1);
  EXPECT_EQ(formatFromImage("").settings.uniqueCount, 0);
}

TEST(FormatRecord, NewRecordHasZeroReservedBytes) {
  EXPECT_EQ(formatImage(WorksheetFormat{}).substr(69), std::string(2, '\0'));
}

WorksheetSettings varietySettings() {
  return SettingsBuilder("Variety", 5, 3).mix(3).ranges({0, 0, 1, 1, 1}, {0, 9, 9, 9, 9});
}

// The store pads the type to 15 characters and the load trims it again, which is why the loaded
// settings equal the unpadded ones that went in.
TEST(FormatTableSettings, StoreKeepsNameAndReservedAndLoadGivesTheSettingsBack) {
  FormatTable table;
  table.formatCount = 1;
  table.entries[1] = handMadeFormat();
  storeSettings(table, 1, varietySettings());
  const WorksheetFormat& f = table.entries[1];
  EXPECT_EQ(f.formatName, padded("Fractions 1", 20));
  EXPECT_EQ(f.reserved, (std::array<std::uint8_t, 2>{0xAB, 0xCD}));
  EXPECT_EQ(f.settings.problemType, padded("Variety", 15));
  EXPECT_EQ(loadSettings(table, 1), varietySettings());
}

TEST(FormatTableSettings, LoadStripsBlanksAroundTheType) {
  FormatTable table;
  table.entries[2].settings.problemType = "  Division     ";
  EXPECT_EQ(loadSettings(table, 2).problemType, "Division");
}

// Zero is tried apart from -1 and 101 because element 0 does exist in the array, so a plain array
// bounds check would let it through.
TEST(FormatTableSettings, IndexOutsideTheTableIsRefused) {
  FormatTable table;
  EXPECT_THROW(storeSettings(table, 101, varietySettings()), std::out_of_range);
  EXPECT_THROW(loadSettings(table, -1), std::out_of_range);
  // Element 0 is no entry of the table either (entries count from 1).
  EXPECT_THROW(storeSettings(table, 0, varietySettings()), std::out_of_range);
  EXPECT_THROW(loadSettings(table, 0), std::out_of_range);
}

// A case that expects no match also expects index 0, which is never the number of an entry.
struct FindCase {
  const char* name;
  std::string wanted;
  bool found;
  int index;
};

// Entries 1 and 3 are equal once trimmed, so a search for that name must give 1, the lower index.
// Entry 4 has a name but lies past the count of 3.
class FindFormat : public testing::TestWithParam<FindCase> {
 protected:
  FindFormat() {
    table.formatCount = 3;
    table.entries[1].formatName = padded("Week 1", 20);
    table.entries[2].formatName = padded("week 1", 20);
    table.entries[3].formatName = padded("  Week 1", 20);  // a duplicate, found later
    table.entries[4].formatName = padded("Unused", 20);    // beyond formatCount
  }
  FormatTable table;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FindCase; without it a failure would print the struct's raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

TEST_P(FindFormat, ComparesTrimmedNamesExactly) {
  const FoundFormat r = findFormat(table, GetParam().wanted);
  EXPECT_EQ(r.found, GetParam().found);
  EXPECT_EQ(r.index, GetParam().index);
}

// The case names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FindFormat,
                         testing::Values(FindCase{"Exact", "Week 1", true, 1},
                                         FindCase{"CaseMatters", "week 1", true, 2},
                                         FindCase{"BlanksDoNot", "   Week 1  ", true, 1},
                                         FindCase{"OnlyEntriesInUse", "Unused", false, 0},
                                         FindCase{"NoMatch", "Week 2", false, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A name of blanks trims to nothing and could match an untouched entry if the search looked past
// formatCount.
TEST(FindFormatEmpty, EmptyTableHasNoMatch) {
  FormatTable table;
  const FoundFormat r = findFormat(table, padded("", 20));
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.index, 0);
}

}  // namespace

namespace {

// Each field alone, set in an otherwise new record: its bytes are at its own offset and
// nowhere else, and they read back into that field only.
TEST(FormatRecord, EveryFieldTravelsAtItsOwnOffset) {
  using Set = void (*)(WorksheetFormat&);
  struct Case {
    const char* field;
    std::size_t offset;
    Set set;
    std::string bytes;
  };
  // The values count upwards so that no byte occurs in two integer fields, and a swapped field or
  // byte order shows: low[4] = 0x1D1E must give 1E 1D at offset 63. From 51 on, low and high
  // alternate. uniqueCount is -0x0100, or 0xFF00, whose first stored byte is zero, hence the
  // explicit length of 2.
  const Case cases[] = {
      {"formatName", 0, [](WorksheetFormat& f) { f.formatName = padded("Name", 20); },
       padded("Name", 20)},
      {"problemType", 20,
       [](WorksheetFormat& f) { f.settings.problemType = padded("Comparison", 15); },
       padded("Comparison", 15)},
      {"acrossCount", 35, [](WorksheetFormat& f) { f.settings.acrossCount = 0x0102; }, "\x02\x01"},
      {"downCount", 37, [](WorksheetFormat& f) { f.settings.downCount = 0x0304; }, "\x04\x03"},
      {"digits[1]", 39, [](WorksheetFormat& f) { f.settings.digits[1] = 0x0506; }, "\x06\x05"},
      {"digits[2]", 41, [](WorksheetFormat& f) { f.settings.digits[2] = 0x0708; }, "\x08\x07"},
      {"digits[3]", 43, [](WorksheetFormat& f) { f.settings.digits[3] = 0x090A; }, "\x0A\x09"},
      {"digits[4]", 45, [](WorksheetFormat& f) { f.settings.digits[4] = 0x0B0C; }, "\x0C\x0B"},
      {"mixCode", 47, [](WorksheetFormat& f) { f.settings.mixCode = 0x0D0E; }, "\x0E\x0D"},
      {"numbersCode", 49, [](WorksheetFormat& f) { f.settings.numbersCode = 0x0F10; }, "\x10\x0F"},
      {"low[1]", 51, [](WorksheetFormat& f) { f.settings.low[1] = 0x1112; }, "\x12\x11"},
      {"high[1]", 53, [](WorksheetFormat& f) { f.settings.high[1] = 0x1314; }, "\x14\x13"},
      {"low[2]", 55, [](WorksheetFormat& f) { f.settings.low[2] = 0x1516; }, "\x16\x15"},
      {"high[2]", 57, [](WorksheetFormat& f) { f.settings.high[2] = 0x1718; }, "\x18\x17"},
      {"low[3]", 59, [](WorksheetFormat& f) { f.settings.low[3] = 0x191A; }, "\x1A\x19"},
      {"high[3]", 61, [](WorksheetFormat& f) { f.settings.high[3] = 0x1B1C; }, "\x1C\x1B"},
      {"low[4]", 63, [](WorksheetFormat& f) { f.settings.low[4] = 0x1D1E; }, "\x1E\x1D"},
      {"high[4]", 65, [](WorksheetFormat& f) { f.settings.high[4] = 0x1F20; }, "\x20\x1F"},
      {"uniqueCount", 67, [](WorksheetFormat& f) { f.settings.uniqueCount = -0x0100; },
       std::string("\x00\xFF", 2)},
      {"reserved", 69, [](WorksheetFormat& f) { f.reserved = {0x21, 0x22}; }, "\x21\x22"},
  };
  const std::string fresh = formatImage(WorksheetFormat{});
  for (const Case& c : cases) {
    WorksheetFormat f;
    c.set(f);
    std::string expected = fresh;
    // Only this field's bytes change in the fresh image, so comparing whole images also catches a
    // write that strays into a neighbour.
    expected.replace(c.offset, c.bytes.size(), c.bytes);
    const std::string image = formatImage(f);
    EXPECT_EQ(image, expected) << c.field;
    EXPECT_EQ(formatFromImage(image), f) << c.field;
  }
}

// Settings whose every number differs from the others come back from the table as they
// went in, each in its own place.
TEST(FormatTableSettings, EveryNumberComesBackInItsOwnPlace) {
  // Digits run from 1, lows from 11 and highs from 21, so a low taken for a high, or a
  // neighbouring element, cannot go unnoticed.
  const WorksheetSettings s = SettingsBuilder("Division", 3, 7)
                                  .digits({0, 1, 2, 3, 4})
                                  .mix(5)
                                  .numbers(6)
                                  .ranges({0, 11, 12, 13, 14}, {0, 21, 22, 23, 24})
                                  .count(42);
  FormatTable table;
  storeSettings(table, 3, s);
  // The entry is compared with its padded type, as the record holds it; the load below gives the
  // trimmed one.
  EXPECT_EQ(formatFromImage(formatImage(table.entries[3])), table.entries[3]);
  EXPECT_EQ(loadSettings(table, 3), s);
}

}  // namespace
