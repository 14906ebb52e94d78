#include "core/format_record.h"

#include <stdexcept>

namespace numbrax2 {

namespace {

void putInt(std::string& out, std::int16_t value) {
  auto u = std::uint16_t(value);
  out += char(u & 0xFF);
  out += char(u >> 8);
}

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

namespace {

// The record's layout, written down once: every field with its offset and width, in the
// order of its bytes. The image writer and the reader both walk this table.
enum class FieldKind {
  Text,     // blank-padded text, cut to its width
  Number,   // a 16-bit number of its own
  Element,  // element `element` of an array of 16-bit numbers
  Bytes,    // the reserved bytes, carried as they are
};

using Numbers = std::array<std::int16_t, 5>;

struct Field {
  FieldKind kind;
  std::size_t offset, width;
  std::string WorksheetFormat::*text = nullptr;
  std::int16_t WorksheetFormat::*number = nullptr;
  Numbers WorksheetFormat::*array = nullptr;
  int element = 0;
};

constexpr Field textField(std::size_t offset, std::size_t width, std::string WorksheetFormat::*text) {
  return {FieldKind::Text, offset, width, text};
}
constexpr Field numberField(std::size_t offset, std::int16_t WorksheetFormat::*number) {
  return {FieldKind::Number, offset, 2, nullptr, number};
}
constexpr Field elementField(std::size_t offset, Numbers WorksheetFormat::*array, int element) {
  return {FieldKind::Element, offset, 2, nullptr, nullptr, array, element};
}

using WF = WorksheetFormat;
constexpr Field fields[] = {
    textField(0, WF::nameWidth, &WF::formatName),
    textField(20, WF::typeWidth, &WF::problemType),
    numberField(35, &WF::acrossCount),
    numberField(37, &WF::downCount),
    // The digits in number order 1 to 4.
    elementField(39, &WF::digits, 1),
    elementField(41, &WF::digits, 2),
    elementField(43, &WF::digits, 3),
    elementField(45, &WF::digits, 4),
    numberField(47, &WF::mixCode),
    numberField(49, &WF::numbersCode),
    // Each number's range as a (low, high) pair, the pairs in number order 1 to 4.
    elementField(51, &WF::low, 1),
    elementField(53, &WF::high, 1),
    elementField(55, &WF::low, 2),
    elementField(57, &WF::high, 2),
    elementField(59, &WF::low, 3),
    elementField(61, &WF::high, 3),
    elementField(63, &WF::low, 4),
    elementField(65, &WF::high, 4),
    numberField(67, &WF::uniqueCount),
    {FieldKind::Bytes, 69, 2},
};

// The fields follow each other without a gap and fill the record exactly.
constexpr bool fieldsFillTheRecord() {
  std::size_t next = 0;
  for (const Field& field : fields) {
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == std::size_t(WorksheetFormat::recordSize);
}
static_assert(fieldsFillTheRecord());

template <typename Format>
auto& numberOf(Format& f, const Field& field) {
  return field.kind == FieldKind::Number ? f.*field.number
                                         : (f.*field.array)[std::size_t(field.element)];
}

// The fields a format shares with its settings, copied either way. The problem type is
// copied by the callers: it is blank-padded in the record and trimmed in the settings.
template <typename From, typename To>
void copySharedFields(const From& from, To& to) {
  to.acrossCount = from.acrossCount;
  to.downCount = from.downCount;
  to.digits = from.digits;
  to.mixCode = from.mixCode;
  to.numbersCode = from.numbersCode;
  to.low = from.low;
  to.high = from.high;
  to.uniqueCount = from.uniqueCount;
}

}  // namespace

std::string formatImage(const WorksheetFormat& f) {
  std::string out(std::size_t(WorksheetFormat::recordSize), '\0');
  for (const Field& field : fields) {
    std::string bytes;
    switch (field.kind) {
      case FieldKind::Text: bytes = padded(f.*field.text, field.width); break;
      case FieldKind::Number:
      case FieldKind::Element: putInt(bytes, numberOf(f, field)); break;
      case FieldKind::Bytes: bytes = {char(f.reserved[0]), char(f.reserved[1])}; break;
    }
    out.replace(field.offset, field.width, bytes);
  }
  return out;
}

WorksheetFormat formatFromImage(std::string_view raw) {
  std::string image(raw.substr(0, WorksheetFormat::recordSize));
  image.resize(WorksheetFormat::recordSize, '\0');
  WorksheetFormat f;
  for (const Field& field : fields) {
    switch (field.kind) {
      case FieldKind::Text: f.*field.text = image.substr(field.offset, field.width); break;
      case FieldKind::Number:
      case FieldKind::Element: numberOf(f, field) = getInt(image, field.offset); break;
      case FieldKind::Bytes:
        f.reserved = {std::uint8_t(image[field.offset]), std::uint8_t(image[field.offset + 1])};
        break;
    }
  }
  return f;
}

void storeSettings(FormatTable& table, int index, const WorksheetSettings& s) {
  WorksheetFormat& f = entryAt(table, index);
  f.problemType = padded(s.problemType, WorksheetFormat::typeWidth);
  copySharedFields(s, f);
}

WorksheetSettings loadSettings(const FormatTable& table, int index) {
  const WorksheetFormat& f = entryAt(table, index);
  WorksheetSettings s;
  s.problemType = trimmed(f.problemType);
  copySharedFields(f, s);
  return s;
}

FoundFormat findFormat(const FormatTable& table, std::string_view name) {
  std::string wanted = trimmed(name);
  for (int i = 1; i <= table.formatCount && i <= FormatTable::capacity; ++i)
    if (trimmed(table.entries[i].formatName) == wanted) return {true, i};
  return {};
}

}  // namespace numbrax2
