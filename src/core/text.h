// Text helpers of the whole program: fixed-width fields padded with blanks, their blanks
// taken off again, and letter case.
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

}  // namespace numbrax2
