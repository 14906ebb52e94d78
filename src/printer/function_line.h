// A printer function as text: its name, then decimal byte codes, all separated by commas.
// The printer database, the installed printer and the custom printer all hold such lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.h"

namespace numbrax2 {

// The function that the page output sends before the first page of a worksheet.
inline const std::string setPageName = "Set Page";
// Lists show this many characters of a printer's or a function's name.
inline constexpr std::size_t maxShownName = 15;

// `text` without its first "^" (the hot-letter mark of a printer name).
std::string withoutCaret(std::string_view text);
// The first field: the function's name.
std::string functionName(std::string_view line);
// The fields after the name, one per code, as written.
std::vector<std::string> functionCodes(std::string_view line);
// The byte a code field stands for: read as a decimal number (blanks ignored, an empty
// field 0) and rounded. Answers Ok, or the error code of a value that is no byte.
IoError codeValue(std::string_view field, int& code);

}  // namespace numbrax2
