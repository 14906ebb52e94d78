// The worksheet settings and page forms the tests work on, built in one place: a test
// names the problem type and the grid, and says only where its settings differ from the
// usual ones.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/format_record.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

// The settings of a worksheet of `problemType`, `across` by `down`: one-digit numbers from
// 1 to 9 in every place, odd and even numbers, no mix and more than 100 different problems,
// until the calls that follow say otherwise. Numbers 1 to 4 of the arrays are the places,
// as in WorksheetSettings. It converts to the settings it holds.
class SettingsBuilder {
 public:
  SettingsBuilder(const std::string& problemType, int across, int down);

  SettingsBuilder& digits(const std::array<std::int16_t, 5>& digits);
  SettingsBuilder& ranges(const std::array<std::int16_t, 5>& low,
                          const std::array<std::int16_t, 5>& high);
  SettingsBuilder& mix(int mixCode);
  SettingsBuilder& numbers(int numbersCode);
  SettingsBuilder& count(int uniqueCount);
  // The count of different problems as the program makes it from the type, the numbers and
  // the ranges the settings end up with; the ranges stay as they are.
  SettingsBuilder& counted();

  operator WorksheetSettings() const;

 private:
  WorksheetSettings settings_;
  bool counted_ = false;
};

// The page form of a worksheet of `problemType`, `across` by `down`, with the Hyphen bar and
// no question answered Y.
PageForm formFor(const std::string& problemType, int across = 3, int down = 3);

}  // namespace numbrax2
