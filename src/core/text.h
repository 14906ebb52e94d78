// Text helpers of the whole program: fixed-width fields padded with blanks, and their
// blanks taken off again.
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

}  // namespace numbrax2
