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

// How the blanks of a typed number are read: the across and down prompts skip only those
// before the number, so a blank inside it ends it ("1 2" is 1); the calendar's year and
// month prompts ignore every blank ("1 2" is 12).
enum class NumberBlanks { leading, ignored };

// The decimal number at the start of `text`: blanks are read by `rule`, the number
// ends at the first character that cannot continue it, and a text without a number is 0.
double numericValue(std::string_view text, NumberBlanks rule = NumberBlanks::leading);

// numericValue rounded to the nearest whole number, a half to the even neighbour; nothing
// when the value is too large for a whole number of the program (16 bits).
std::optional<int> wholeValue(std::string_view text, NumberBlanks rule = NumberBlanks::leading);

}  // namespace numbrax2
