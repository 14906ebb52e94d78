/*
 * Prepares header text for output; withDate pads to the record width first, so both placeholder
 * positions can be compared at fixed offsets.
 */
#include "headers/header_text.h"

#include <cstdio>

#include "core/text.h"

namespace numbrax2 {

std::string dateText(App& app) {
  CalendarDate d = app.clock.date();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return text;
}

bool isBlankHeader(std::string_view text) { return trimmedRight(text) == header::blankHeader; }

std::string withDate(std::string_view text, std::string_view date, DateFill fill) {
  std::string line = padded(text, header::width);
  const std::size_t w = header::placeholderWidth;
  // The left end is tested first: with placeholders at both ends, only the left one is filled.
  if (line.compare(0, w, header::datePlaceholder) == 0) {
    std::string rest = line.substr(w);
    line = std::string(date) + (fill == DateFill::Page ? " " : "") + rest;
  } else if (line.compare(header::width - w, w, header::datePlaceholder) == 0) {
    line = line.substr(0, header::width - w) + std::string(date);
  }
  return padded(line, header::width);
}

std::string printable(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text) {
    // Where char is signed, codes 128 to 255 would be negative, count as below 32 and be blanked.
    auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) c = ' ';
  }
  return text;
}

}  // namespace numbrax2
