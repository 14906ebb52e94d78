/*
 * Each helper returns a new string and leaves the caller's text unchanged. Only ' ' counts as a
 * blank, so tabs and zero bytes stay.
 */
#include "core/text.h"

#include <cctype>

namespace numbrax2 {

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string trimmed(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string trimmedRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  // Bytes above 127 may be negative as char, which toupper does not accept, hence the unsigned
  // char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string repeat(int count, char c) {
  // Tested before the cast, which would turn -1 into a huge size.
  return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

std::string blanks(int count) { return repeat(count, ' '); }

}  // namespace numbrax2
