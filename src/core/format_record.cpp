#include "core/format_record.h"

#include <stdexcept>

namespace numbrax2 {

namespace {

void putInt(std::string& out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

std::int16_t getInt(std::string_view image, std::size_t offset) {
  const auto lo = static_cast<std::uint8_t>(image[offset]);
  const auto hi = static_cast<std::uint8_t>(image[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Entry `index` of the table; the unused element 0 and anything past the capacity are
// refused like any other index outside the table.
template <typename Table>
auto& entryAt(Table& table, int index) {
  if (index < 1 || index > FormatTable::capacity)
    throw std::out_of_range("format index " + std::to_string(index));
  return table.entries[index];
}

}  // namespace

namespace {

// The record's layout, written down once: every field with its offset and width, in the
// order of its bytes. The image writer and the reader both walk this table. The fields of
// the settings are named by member pointers into `WorksheetSettings`.
enum class FieldKind {
  Name,     // the format's name, blank-padded text cut to its width
  Text,     // a text field of the settings, blank-padded and cut to its width
  Number,   // a 16-bit number of its own
  Element,  // element `element` of an array of 16-bit numbers
  Bytes,    // the reserved bytes, carried as they are
};

struct Field {
  FieldKind kind;
  std::size_t offset, width;
  std::string WorksheetSettings::* text = nullptr;
  std::int16_t WorksheetSettings::* number = nullptr;
  Numbers WorksheetSettings::* array = nullptr;
  std::size_t element = 0;
};

constexpr Field textField(std::size_t offset, std::size_t width,
                          std::string WorksheetSettings::* text) {
  return {FieldKind::Text, offset, width, text};
}
constexpr Field numberField(std::size_t offset, std::int16_t WorksheetSettings::* number) {
  return {FieldKind::Number, offset, 2, nullptr, number};
}
constexpr Field elementField(std::size_t offset, Numbers WorksheetSettings::* array,
                             std::size_t element) {
  return {FieldKind::Element, offset, 2, nullptr, nullptr, array, element};
}

using WF = WorksheetFormat;
using WS = WorksheetSettings;
constexpr Field fields[] = {
    {FieldKind::Name, 0, WF::nameWidth},
    textField(20, WF::typeWidth, &WS::problemType),
    numberField(35, &WS::acrossCount),
    numberField(37, &WS::downCount),
    // The digits in number order 1 to 4.
    elementField(39, &WS::digits, 1),
    elementField(41, &WS::digits, 2),
    elementField(43, &WS::digits, 3),
    elementField(45, &WS::digits, 4),
    numberField(47, &WS::mixCode),
    numberField(49, &WS::numbersCode),
    // Each number's range as a (low, high) pair, the pairs in number order 1 to 4.
    elementField(51, &WS::low, 1),
    elementField(53, &WS::high, 1),
    elementField(55, &WS::low, 2),
    elementField(57, &WS::high, 2),
    elementField(59, &WS::low, 3),
    elementField(61, &WS::high, 3),
    elementField(63, &WS::low, 4),
    elementField(65, &WS::high, 4),
    numberField(67, &WS::uniqueCount),
    {FieldKind::Bytes, 69, 2},
};

// The fields follow each other without a gap and fill the record exactly.
constexpr bool fieldsFillTheRecord() {
  std::size_t next = 0;
  for (const Field& field : fields) {
    if (field.offset != next) return false;
    next += field.width;
  }
  return next == WorksheetFormat::recordSize;
}
static_assert(fieldsFillTheRecord());

template <typename Settings>
auto& numberOf(Settings& s, const Field& field) {
  return field.kind == FieldKind::Number ? s.*field.number : (s.*field.array)[field.element];
}

}  // namespace

std::string formatImage(const WorksheetFormat& f) {
  std::string out(WorksheetFormat::recordSize, '\0');
  for (const Field& field : fields) {
    std::string bytes;
    switch (field.kind) {
      case FieldKind::Name: bytes = padded(f.formatName, field.width); break;
      case FieldKind::Text: bytes = padded(f.settings.*field.text, field.width); break;
      case FieldKind::Number:
      case FieldKind::Element: putInt(bytes, numberOf(f.settings, field)); break;
      case FieldKind::Bytes:
        bytes = {static_cast<char>(f.reserved[0]), static_cast<char>(f.reserved[1])};
        break;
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
      case FieldKind::Name: f.formatName = image.substr(field.offset, field.width); break;
      case FieldKind::Text: f.settings.*field.text = image.substr(field.offset, field.width); break;
      case FieldKind::Number:
      case FieldKind::Element: numberOf(f.settings, field) = getInt(image, field.offset); break;
      case FieldKind::Bytes:
        f.reserved = {static_cast<std::uint8_t>(image[field.offset]),
                      static_cast<std::uint8_t>(image[field.offset + 1])};
        break;
    }
  }
  return f;
}

void storeSettings(FormatTable& table, int index, const WorksheetSettings& s) {
  WorksheetSettings& stored = entryAt(table, index).settings;
  stored = s;
  stored.problemType = padded(s.problemType, WorksheetFormat::typeWidth);
}

WorksheetSettings loadSettings(const FormatTable& table, int index) {
  WorksheetSettings s = entryAt(table, index).settings;
  s.problemType = trimmed(s.problemType);
  return s;
}

FoundFormat findFormat(const FormatTable& table, std::string_view name) {
  std::string wanted = trimmed(name);
  for (int i = 1; i <= table.formatCount && i <= FormatTable::capacity; ++i)
    if (trimmed(table.entries[i].formatName) == wanted) return {true, i};
  return {};
}

}  // namespace numbrax2
