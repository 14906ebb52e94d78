// The settings of a worksheet, the 71-byte worksheet format record and the table of saved
// formats that lives for the whole run.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem_numbers.h"
#include "core/text.h"

namespace numbrax2 {

// Everything that defines a worksheet except its name, in the order in which the settings
// travel between the create flow, saving, recall and print set-up.
struct WorksheetSettings {
  std::string problemType;  // "Addition", "Subtraction", ... "Reduction" (padded in a format)
  std::int16_t acrossCount = 0;
  std::int16_t downCount = 0;
  Numbers digits{};              // 1..4: 1 or 2
  std::int16_t mixCode = 0;      // Variety: 1 A+S, 2 M+D, 3 A+S+M+D; else 0
  std::int16_t numbersCode = 0;  // a NumbersCode: 1 odd and even, 2 even only
  Numbers low{};                 // 1..4
  Numbers high{};                // 1..4
  std::int16_t uniqueCount = 0;  // 0..101; above 100 means more than 100
  bool operator==(const WorksheetSettings&) const = default;
};

// One saved format: its name, its settings and two reserved bytes, in the order of the
// record's bytes. The name is kept at its record width, padded with blanks. Inside a format
// `settings.problemType` holds the record's 15 type bytes exactly as read (blank-padded, with
// any leading blanks or odd bytes a file brought), so that any record is written back byte
// for byte; `loadSettings` hands out the settings with the type trimmed and `storeSettings`
// stores them with the type padded to its width.
struct WorksheetFormat {
  static constexpr std::size_t recordSize = 71;
  static constexpr std::size_t nameWidth = 20;
  static constexpr std::size_t typeWidth = 15;

  std::string formatName = std::string(nameWidth, ' ');
  WorksheetSettings settings{.problemType = std::string(typeWidth, ' ')};
  std::array<std::uint8_t, 2> reserved{};  // carried unchanged through every copy
  bool operator==(const WorksheetFormat&) const = default;
};

// The record image, byte for byte: little-endian 16-bit integers, blank-padded text.
std::string formatImage(const WorksheetFormat& format);
// Any 71 bytes load without harm (a shorter image is padded with zero bytes).
WorksheetFormat formatFromImage(std::string_view image);

enum class TableChange { Clear, SavePending, ListPending };

struct FormatTable {
  static constexpr int capacity = 100;
  std::array<WorksheetFormat, capacity + 1> entries{};  // 1..formatCount in use
  std::int16_t formatCount = 0;
  bool formatsLoaded = false;
  std::int16_t currentFormatIndex = 0;
  TableChange tableChanged = TableChange::Clear;
  // Records past the 100th of a longer formats file are never read into memory: each
  // rewrite copies them over unchanged from the old file, where `overflowRecords` of them
  // start at record `overflowFirst` (101 as loaded, after the table once rewritten).
  std::int64_t overflowFirst = 0;
  std::int64_t overflowRecords = 0;
};

// Replaces the settings of entry `index`, the problem type padded to its record width,
// and keeps its name and reserved bytes. An index outside 1..100 throws std::out_of_range
// (reported as an unexpected error).
void storeSettings(FormatTable& table, int index, const WorksheetSettings& settings);
// A copy of the settings of entry `index`, the problem type without surrounding blanks.
WorksheetSettings loadSettings(const FormatTable& table, int index);

struct FoundFormat {
  bool found = false;
  int index = 0;
};
// The first entry whose trimmed name equals the trimmed `name` exactly (case matters).
FoundFormat findFormat(const FormatTable& table, std::string_view name);

}  // namespace numbrax2
