// Header texts: the record width, the blank header, the date placeholder and how the
// date is filled in for printing.
#pragma once
#include <string>
#include <string_view>

#include "core/data_files.h"
#include "shell/app.h"

namespace numbrax2 {

namespace header {
inline constexpr int width = 70;       // one record of NUMBRAX2.HDR, one header line
inline constexpr int maxHeaders = 20;  // records the editor shows and writes
inline constexpr const char* fileName = datafile::headers;
inline constexpr std::string_view blankHeader = " Blank header";
inline constexpr std::string_view datePlaceholder = "@DATE----|";
inline constexpr int placeholderWidth = 10;
}  // namespace header

// The system date as "mm-dd-yyyy", as wide as the placeholder.
std::string dateText(App& app);

// Whether `text` stands for an empty header (" Blank header", trailing blanks aside).
bool isBlankHeader(std::string_view text);

// How a left-end placeholder is replaced: on a worksheet page the date and one blank come
// before the rest of the header; the editor's sample puts the rest right after the date.
enum class DateFill { Page, Sample };

// `text` padded or cut to 70 characters, with "@DATE----|" at characters 1 to 10 or 61 to
// 70 replaced by `date`. The result is always 70 characters long: on a page the blank
// after a left-end date pushes the last character of the header out.
std::string withDate(std::string_view text, std::string_view date, DateFill fill);

// Bytes that would act on the printer or the terminal instead of showing (codes 0 to 31
// and 127) read as blanks, so a damaged record cannot feed a line or eject a page.
std::string printable(std::string_view bytes);

}  // namespace numbrax2
