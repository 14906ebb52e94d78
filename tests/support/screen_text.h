// Reading the screen in tests: text, colours and a printable dump.
#pragma once
#include <string>

#include "platform/screen.h"

namespace numbrax2 {

// `length` bytes of row `row` from column `col`, as stored (code page 437).
std::string screenText(const Screen& screen, int row, int col, int length);
// A whole row as UTF-8, for readable failure messages.
std::string screenRow(const Screen& screen, int row);
// Foreground and background of each of `length` cells as two hex digits, e.g. "71 71 40".
std::string screenColors(const Screen& screen, int row, int col, int length);
// Every row as UTF-8 between "|" marks, with the cursor's state at the end.
std::string screenDump(const Screen& screen);

}  // namespace numbrax2
