// The plain echoed line input, and how a typed line is read as a number.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "shell/app.h"

namespace numbrax2 {

// Reads a line typed at the output position, echoed in the current colours with the
// cursor shown, until Enter: Backspace removes the last character, Esc the whole line; at
// most `maxLength` characters are taken, typed or pasted. The cursor is hidden again
// afterwards.
std::string readLineInput(App& app, int maxLength = 40);

// The decimal number at the start of `text`: leading blanks are skipped, the number ends
// at the first character that cannot continue it (a blank included), and a text without a
// number is 0.
double numericValue(std::string_view text);

// numericValue rounded to the nearest whole number, a half to the even neighbour; nothing
// when the value is too large for a whole number of the program (16 bits).
std::optional<int> wholeValue(std::string_view text);

}  // namespace numbrax2
