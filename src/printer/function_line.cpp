/*
 * Cuts a comma-separated function line into its name and code fields; each field is then converted
 * and range-checked on its own.
 */
#include "printer/function_line.h"

#include "shell/line_input.h"

namespace numbrax2 {

std::string withoutCaret(std::string_view text) {
  std::string result(text);
  if (auto caret = result.find('^'); caret != std::string::npos) result.erase(caret, 1);
  return result;
}

std::string functionName(std::string_view line) {
  // Without a comma, find gives npos and the whole line is the name.
  return std::string(line.substr(0, line.find(',')));
}

std::vector<std::string> functionCodes(std::string_view line) {
  std::vector<std::string> fields;
  auto comma = line.find(',');
  while (comma != std::string_view::npos) {
    line.remove_prefix(comma + 1);
    comma = line.find(',');
    // A trailing comma yields an empty last field: "X,27," gives "27" and "".
    fields.emplace_back(line.substr(0, comma));
  }
  return fields;
}

IoError codeValue(std::string_view field, int& code) {
  // Blanks anywhere in a code field are ignored ("2 7" is 27), unlike in a typed number.
  std::string digits;
  for (char c : field)
    if (c != ' ') digits += c;
  std::optional<int> value = wholeValue(digits);
  if (!value) return IoError::Overflow;
  if (*value < 0 || *value > 255) return IoError::IllegalFunction;
  // Set only on success; a failure leaves the caller's value.
  code = *value;
  return IoError::Ok;
}

}  // namespace numbrax2
