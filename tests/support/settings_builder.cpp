#include "support/settings_builder.h"

#include "worksheet/unique_count.h"

namespace numbrax2 {

SettingsBuilder::SettingsBuilder(const std::string& problemType, int across, int down) {
  settings_.problemType = problemType;
  settings_.acrossCount = std::int16_t(across);
  settings_.downCount = std::int16_t(down);
  settings_.digits = {0, 1, 1, 1, 1};
  settings_.mixCode = 0;
  settings_.numbersCode = 1;
  settings_.low = {0, 1, 1, 1, 1};
  settings_.high = {0, 9, 9, 9, 9};
  settings_.uniqueCount = std::int16_t(uniqueCountCap);
}

SettingsBuilder& SettingsBuilder::digits(const std::array<std::int16_t, 5>& digits) {
  settings_.digits = digits;
  return *this;
}

SettingsBuilder& SettingsBuilder::ranges(const std::array<std::int16_t, 5>& low,
                                         const std::array<std::int16_t, 5>& high) {
  settings_.low = low;
  settings_.high = high;
  return *this;
}

SettingsBuilder& SettingsBuilder::mix(int mixCode) {
  settings_.mixCode = std::int16_t(mixCode);
  return *this;
}

SettingsBuilder& SettingsBuilder::numbers(int numbersCode) {
  settings_.numbersCode = std::int16_t(numbersCode);
  return *this;
}

SettingsBuilder& SettingsBuilder::count(int uniqueCount) {
  settings_.uniqueCount = std::int16_t(uniqueCount);
  counted_ = false;
  return *this;
}

SettingsBuilder& SettingsBuilder::counted() {
  counted_ = true;
  return *this;
}

SettingsBuilder::operator WorksheetSettings() const {
  WorksheetSettings settings = settings_;
  if (counted_) {
    std::array<std::int16_t, 5> low = settings.low, high = settings.high;
    settings.uniqueCount =
        std::int16_t(countUniqueProblems(settings.problemType, settings.numbersCode, low, high));
  }
  return settings;
}

PageForm formFor(const std::string& problemType, int across, int down) {
  PageForm form;
  form.problemType = problemType;
  form.acrossCount = across;
  form.downCount = down;
  return form;
}

}  // namespace numbrax2
