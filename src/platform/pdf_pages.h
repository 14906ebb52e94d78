// Line-printer pages as a PDF: the bytes a line printer with a 66-line form receives,
// laid out as that printer prints them and drawn in a monospaced font embedded in the PDF.
//
// The form: 80 columns at 10 characters per inch and 66 lines at 6 lines per inch (8 by 11
// inches), centred on the paper and scaled down only as much as a printable area with at
// least a quarter inch of margin on every side needs. The bytes:
//   - CR returns to column 1; LF moves down one line and to column 1 (as ESC/P printers
//     do, so text with bare line feeds prints too); the 67th line starts a new page.
//   - FF ends the page (and returns to column 1). A page that has received nothing yet is
//     not ended by FF, so a trailing FF, or FF after a full 66-line page, adds no empty page.
//   - TAB moves to the next tab stop, every 8 columns.
//   - The other bytes below 32, and 127, are printer controls: they are not drawn and take
//     no column. The caller takes the installed printer's codes out of the text: the
//     printable bytes of an escape sequence ("CB" of ESC C B) would be drawn.
//   - Every other byte is its code page 437 glyph, the same one the screen shows; byte 255
//     is a blank. Text past column 80 is cut. Overprinting (text after a CR) replaces what
//     the line held in each cell it writes, except that a blank leaves a cell as it was.
//   - Empty input gives one blank page.
#pragma once
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace numbrax2 {

enum class Paper { Letter, A4 };

// Lays out `text` as a line printer with a 66-line form prints it and answers Ok with the
// PDF's bytes in `pdf`, or an error code (platform/io_error.h) with `pdf` left empty. The PDF
// is titled `title` (code page 437 text, as the program's own) and names "NUMBRAX 2" as its
// creator. The error codes:
// IoError::DeviceUnavailable (68) when the monospaced font with every code page 437 glyph
// (DejaVu Sans Mono) cannot be found, IoError::OutOfMemory (7) when cairo runs out of memory,
// IoError::IllegalFunction (5) for any other failure of cairo. The font is looked up on every
// call, so a retry finds a font installed in the meantime.
IoError renderPdf(std::string_view text, Paper paper, std::string_view title, std::string& pdf);

}  // namespace numbrax2
