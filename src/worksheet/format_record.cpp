/*
 * Converts worksheet formats between three shapes: a FormatTable entry, a fixed-layout byte image
 * and the WorksheetSettings that the create flow fills. formatImage appends the fields in sequence
 * while formatFromImage reads them at fixed offsets, so a change to order or width must be made in
 * both. storeSettings and loadSettings copy between an entry and the settings; storing leaves the
 * entry's name, its reserved bytes and the table's formatCount as they were.
 */
#include "worksheet/format_record.h"

#include <stdexcept>

namespace {

void putInt(std::string& out, std::int16_t value) {
  auto u = std::uint16_t(value);
  out += char(u & 0xFF);
  out += char(u >> 8);
}

// The low byte comes first, and going through uint8_t keeps bytes above 127 from sign-extending:
// FE FF gives 0xFFFE, which is -2.
std::int16_t getInt(std::string_view image, std::size_t offset) {
  auto lo = std::uint8_t(image[offset]), hi = std::uint8_t(image[offset + 1]);
  return std::int16_t(std::uint16_t(lo | (hi << 8)));
}

// Entry `index` of the table; the unused element 0 and anything past the capacity are
// refused like any other index outside the table.
template <typename Table>
auto& entryAt(Table& table, int index) {
  if (index < 1 || index > FormatTable::capacity)
    throw std::out_of_range("format index " + std::to_string(index));
  return table.entries[std::size_t(index)];
}

}  // namespace

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Strips blanks only, so zero bytes stay; all-blank text gives an empty string.
std::string trimmed(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string formatImage(const WorksheetFormat& f) {
  std::string out;
  out.reserve(WorksheetFormat::recordSize);
  out += padded(f.formatName, WorksheetFormat::nameWidth);
  out += padded(f.problemType, WorksheetFormat::typeWidth);
  putInt(out, f.acrossCount);
  putInt(out, f.downCount);
  for (int k = 1; k <= 4; ++k) putInt(out, f.digits[k]);
  putInt(out, f.mixCode);
  putInt(out, f.numbersCode);
  for (int k = 1; k <= 4; ++k) {
    putInt(out, f.low[k]);
    putInt(out, f.high[k]);
  }
  putInt(out, f.uniqueCount);
  out += char(f.reserved[0]);
  out += char(f.reserved[1]);
  return out;
}

// A short image is filled up with zero bytes, so its missing numbers read as 0; bytes beyond
// recordSize are ignored.
WorksheetFormat formatFromImage(std::string_view raw) {
  std::string image(raw.substr(0, WorksheetFormat::recordSize));
  image.resize(WorksheetFormat::recordSize, '\0');
  WorksheetFormat f;
  f.formatName = image.substr(0, 20);
  f.problemType = image.substr(20, 15);
  f.acrossCount = getInt(image, 35);
  f.downCount = getInt(image, 37);
  for (int k = 1; k <= 4; ++k) f.digits[k] = getInt(image, 39 + 2 * (k - 1));
  f.mixCode = getInt(image, 47);
  f.numbersCode = getInt(image, 49);
  // Low and high alternate, four bytes per number: number 2 has its low at 55 and its high at 57.
  for (int k = 1; k <= 4; ++k) {
    f.low[k] = getInt(image, 51 + 4 * (k - 1));
    f.high[k] = getInt(image, 53 + 4 * (k - 1));
  }
  f.uniqueCount = getInt(image, 67);
  f.reserved = {std::uint8_t(image[69]), std::uint8_t(image[70])};
  return f;
}

void storeSettings(FormatTable& table, int index, const WorksheetSettings& s) {
  WorksheetFormat& f = entryAt(table, index);
  f.problemType = padded(s.problemType, WorksheetFormat::typeWidth);
  f.acrossCount = s.acrossCount;
  f.downCount = s.downCount;
  f.digits = s.digits;
  f.mixCode = s.mixCode;
  f.numbersCode = s.numbersCode;
  f.low = s.low;
  f.high = s.high;
  f.uniqueCount = s.uniqueCount;
}

WorksheetSettings loadSettings(const FormatTable& table, int index) {
  const WorksheetFormat& f = entryAt(table, index);
  WorksheetSettings s;
  s.problemType = trimmed(f.problemType);
  s.acrossCount = f.acrossCount;
  s.downCount = f.downCount;
  s.digits = f.digits;
  s.mixCode = f.mixCode;
  s.numbersCode = f.numbersCode;
  s.low = f.low;
  s.high = f.high;
  s.uniqueCount = f.uniqueCount;
  return s;
}

// The first match wins, ignoring blanks at either end but not case. The capacity test keeps an
// oversized formatCount from running past the table.
FoundFormat findFormat(const FormatTable& table, std::string_view name) {
  std::string wanted = trimmed(name);
  for (int i = 1; i <= table.formatCount && i <= FormatTable::capacity; ++i)
    if (trimmed(table.entries[i].formatName) == wanted) return {true, i};
  return {};
}
