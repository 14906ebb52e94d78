// Text helpers of the whole program: fixed-width fields padded with blanks, their blanks
// taken off again, letter case, runs of one character and a text's length in columns.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace numbrax2 {

// `text` cut or padded with blanks to `width`.
std::string padded(std::string_view text, std::size_t width);
// `text` without its leading and trailing blanks.
std::string trimmed(std::string_view text);
// `text` without its trailing blanks.
std::string trimmedRight(std::string_view text);
// `text` with every letter in upper case, each byte as the C library's toupper takes it;
// what is not a letter stays as it is.
std::string upperCase(std::string_view text);
// `count` copies of `c`, and none when `count` is 0 or less.
std::string repeat(int count, char c);
// `count` blanks, and none when `count` is 0 or less.
std::string blanks(int count);
// How many characters `text` holds (a byte each, as a row of the screen or of a page
// takes them), counted like the columns and widths it is laid out among.
constexpr int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace numbrax2
