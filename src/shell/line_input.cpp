#include "shell/line_input.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

std::string readLineInput(App& app, int maxLength) {
  Screen& s = app.screen;
  const int startCol = s.col();
  const int row = s.row();
  std::string line;
  // A printable character is added and echoed while the line has room.
  auto type = [&](const std::string& key) {
    if (key.size() == 1 && key[0] >= 32 && key[0] <= 126 && lengthOf(line) < maxLength) {
      line += key;
      s.print(key);
    }
  };
  s.cursorShape(6, 7);
  s.showCursor(true);
  for (;;) {
    const std::string key = app.keys.waitKeyOrPaste();
    if (key == keys::enter) break;
    if (key == keys::backspace || key == keys::ctrlBackspace || key == keys::esc) {
      const int shown = lengthOf(line);
      if (key == keys::backspace && !line.empty())
        line.pop_back();
      else
        line.clear();
      s.printAt(row, startCol + lengthOf(line), blanks(shown - lengthOf(line)));
      s.locate(row, startCol + lengthOf(line));
      continue;
    }
    if (keys::isPaste(key))  // pasted text is typed, character by character
      for (const std::string& typed : keys::pastedKeys(key)) type(typed);
    else
      type(key);
  }
  s.showCursor(false);
  return line;
}

double numericValue(std::string_view text, NumberBlanks rule) {
  // The blanks before the number are skipped under either rule; one inside it ends it
  // ("1 0" is 1) unless every blank is ignored ("1 0" is 10).
  const auto start = text.find_first_not_of(" \t");
  text.remove_prefix(start == std::string_view::npos ? text.size() : start);
  std::string number;
  bool digits = false, point = false, exponent = false;
  for (char c : text) {
    if (rule == NumberBlanks::ignored && (c == ' ' || c == '\t')) continue;
    const bool first = number.empty();
    const char last = first ? '\0' : number.back();
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if ((c == '+' || c == '-') && (first || last == 'e')) {
    } else if (c == '.' && !point && !exponent) {
      point = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
      exponent = true;
      c = 'e';
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0;
  while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
    number.pop_back();
  // Read in the classic locale: the terminal takes the user's locale, whose decimal point
  // may be a comma, but a typed number always uses the point.
  std::istringstream in(number);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;  // a value too large comes back as the largest double, still too large
  return value;
}

std::optional<int> wholeValue(std::string_view text, NumberBlanks rule) {
  const double value = std::nearbyint(numericValue(text, rule));
  if (!(value >= -32768.0 && value <= 32767.0)) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace numbrax2
