// Small helpers for the worksheet engine's tests: slots with computed answers, a page
// filled with one problem, and text at a 1-based column of a body line.
#pragma once
#include <string>

#include "printing/worksheet_engine.h"

namespace numbrax2 {

inline Slot computedSlot(int lt, int lb, int rt, int rb, const std::string& operation) {
  Slot slot{std::int16_t(lt), std::int16_t(lb), std::int16_t(rt), std::int16_t(rb)};
  computeAnswers(slot, operation);
  return slot;
}

// Every place of `page` holds `slot`.
inline SlotGrid gridOf(const Slot& slot, int page = 1) {
  SlotGrid grid;
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 5; ++column) grid.at(column, row, page) = slot;
  return grid;
}

// `length` characters of `line` from 1-based `column`, blanks past its end.
inline std::string columns(const std::string& line, int column, int length) {
  std::string padded = line + std::string(std::size_t(column + length), ' ');
  return padded.substr(std::size_t(column - 1), std::size_t(length));
}

}  // namespace numbrax2
