/*
 * Looks up what the screen showed at each recorded key and turns screens, grids and text into
 * plain values that tests can compare. The two rig methods read the shots that the test keyboard
 * gathers while the program runs, so call them after that run; the free functions keep no state.
 */
#include "printing/print_rig.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "support/settings_builder.h"

namespace numbrax2 {

const Screen& PrintRig::when(const std::string& key, int nth) const {
  int seen = 0;
  for (const KeyShot& shot : t.keys.shots())
    if (shot.key == key && ++seen == nth) return shot.screen;
  ADD_FAILURE() << "no key number " << nth << " of that kind was taken";
  return t.screen;
}

std::vector<std::string> PrintRig::textsWhenKeysTaken(int row, int col, int length) const {
  std::vector<std::string> texts;
  for (const KeyShot& shot : t.keys.shots())
    texts.push_back(screenText(shot.screen, row, col, length));
  return texts;
}

std::string textOf(const Screen& screen, int row, int col, int length) {
  return screenText(screen, row, col, length);
}
std::string colorsOf(const Screen& screen, int row, int col, int length) {
  return screenColors(screen, row, col, length);
}

Slot fraction(int leftTop, int leftBottom, int rightTop, int rightBottom) {
  Slot s;
  s.leftTop = std::int16_t(leftTop);
  s.leftBottom = std::int16_t(leftBottom);
  s.rightTop = std::int16_t(rightTop);
  s.rightBottom = std::int16_t(rightBottom);
  return s;
}

SlotGrid uniformGrid(int across, int down, int pages, const Slot& slot) {
  SlotGrid grid;
  for (int p = 1; p <= pages; ++p)
    for (int r = 1; r <= down; ++r)
      for (int c = 1; c <= across; ++c) grid.at(c, r, p) = slot;
  return grid;
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Tops run from 1 to 4 and bottoms from 5 to 9, so 4 * 4 * 5 * 5 = 400 problems exist.
WorksheetSettings properAddition() {
  return SettingsBuilder("Addition", 4, 4).ranges({0, 1, 1, 5, 5}, {0, 4, 4, 9, 9});
}

// "a\r\nb\r\n" gives two lines, with no empty one after the last pair, and empty text gives none.
std::vector<std::string> splitCrlf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    auto end = bytes.find("\r\n", from);
    if (end == std::string::npos) {
      // The mark makes a rest without its line end differ from the expected line instead of
      // passing as a complete one.
      lines.push_back(bytes.substr(from) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

}  // namespace numbrax2
