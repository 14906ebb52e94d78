#include "support/screen_text.h"

#include "platform/cp437.h"

namespace numbrax2 {

std::string screenText(const Screen& screen, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length && c <= Screen::cols; ++c) out += char(screen.cell(row, c).ch);
  return out;
}

std::string screenRow(const Screen& screen, int row) {
  return cp437::toUtf8(screenText(screen, row, 1, Screen::cols));
}

std::string screenColors(const Screen& screen, int row, int col, int length) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int c = col; c < col + length && c <= Screen::cols; ++c) {
    if (!out.empty()) out += ' ';
    out += hex[screen.cell(row, c).fg];
    out += hex[screen.cell(row, c).bg];
  }
  return out;
}

std::string screenDump(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= Screen::rows; ++r) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d |", r);
    out += label + screenRow(screen, r) + "|\n";
  }
  out += "cursor " + std::string(screen.cursorVisible() ? "shown" : "hidden") + " at " +
         std::to_string(screen.row()) + "," + std::to_string(screen.col()) + "\n";
  return out;
}

}  // namespace numbrax2
