#include "platform/terminal_colors.h"

namespace numbrax2 {

namespace {
constexpr int textBlue = 0b0001, textRed = 0b0100;
constexpr int sharedBits = 0b1010;  // green and bright are the same bits in both
}  // namespace

int terminalColor(int textColor) {
  const int blueToRed = (textColor & textBlue) << 2, redToBlue = (textColor & textRed) >> 2;
  return (textColor & sharedBits) | blueToRed | redToBlue;
}

}  // namespace numbrax2
