// Saved formats for the tests of the formats screens: records built from a few values and
// tables filled with them.
#pragma once
#include <string>
#include <vector>

#include "shell/app.h"
#include "support/settings_builder.h"

namespace numbrax2 {

namespace fixtures {

// A one-digit Addition-style format; `seed` varies the values so records differ.
inline WorksheetFormat format(const std::string& name, const std::string& type = "Addition",
                              int seed = 1) {
  WorksheetFormat f;
  f.formatName = padded(name, WorksheetFormat::nameWidth);
  f.settings = SettingsBuilder(padded(type, WorksheetFormat::typeWidth), 3 + seed % 3, 3 + seed % 8)
                   .mix(type == "Variety" ? 1 + seed % 3 : 0)
                   .numbers(1 + seed % 2)
                   .ranges({0, 1, 2, 3, 4}, {0, std::int16_t(5 + seed % 5), 9, 8, 9})
                   .count(seed % 102);
  return f;
}

inline std::string image(const std::vector<WorksheetFormat>& formats) {
  std::string bytes;
  for (const auto& f : formats) bytes += formatImage(f);
  return bytes;
}

// Formats named "F1".."Fn", with varied values and non-zero reserved bytes (as a file
// from another build may hold).
inline std::vector<WorksheetFormat> numbered(int count, const std::string& prefix = "F") {
  static const char* types[] = {"Addition", "Subtraction", "Multiplication", "Division",
                                "Variety",  "Comparison",  "Reduction"};
  std::vector<WorksheetFormat> out;
  for (int i = 1; i <= count; ++i) {
    WorksheetFormat f = format(prefix + std::to_string(i), types[i % 7], i);
    f.reserved = {std::uint8_t(i), std::uint8_t(0xA0 + i % 16)};
    out.push_back(f);
  }
  return out;
}

// The table as loaded from these formats.
inline void setTable(App& app, const std::vector<WorksheetFormat>& formats) {
  FormatTable& t = app.formats;
  t = FormatTable{};
  for (std::size_t i = 0; i < formats.size(); ++i) t.entries[i + 1] = formats[i];
  t.formatCount = std::int16_t(formats.size());
  t.formatsLoaded = true;
}

inline std::vector<WorksheetFormat> tableOf(const App& app) {
  std::vector<WorksheetFormat> out;
  for (int i = 1; i <= app.formats.formatCount; ++i) out.push_back(app.formats.entries[i]);
  return out;
}

inline std::vector<std::string> namesOf(const App& app) {
  std::vector<std::string> out;
  for (int i = 1; i <= app.formats.formatCount; ++i)
    out.push_back(trimmed(app.formats.entries[i].formatName));
  return out;
}

}  // namespace fixtures

}  // namespace numbrax2
