// The one-line editor used for every typed text: a fixed-width field between "<" and ">",
// overwrite editing, and an exit code that says how editing ended. Keys typed ahead are
// dropped before each key; text pasted into the field goes in as if typed.
#pragma once
#include <cstdint>
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// What the editor returns when the user cancels: one character longer than any text a
// 20-character field can give back.
inline const std::string cancelText(21, '2');

// Where the field stands and which keys end editing. The file names' modes only choose a
// layout and then edit as Rename.
// clang-format off
enum class EditMode : std::int16_t {
  FormatName = 1,       // a format's name when it is saved; Enter and Esc answer it
  Header = 2,           // a page header line; Enter answers it
  PrinterCodes = 3,     // a line of the custom printer's codes; Enter answers it
  PrinterName = 33,     // the custom printer's name; Enter answers it as PrinterCodes does
  Rename = 4,           // a format's new name; Enter and Esc answer it
  UtilityFileName = 5,  // a file name in the file utilities, then edited as Rename
  OutputFileLeft = 6,   // an output file's name when printing a recalled format, then as Rename
  OutputFileRight = 7,  // an output file's name when printing from the create screen, then as Rename
  Search = 333,         // the Locate search string; Enter and Esc answer it
};

// How the editor was left. Enter, and Esc where it cancels (the text is then cancelText),
// answer with the mode the field was edited as; a header or printer line has keys of its
// own that leave it.
enum class EditExit : std::int16_t {
  FormatName = 1,    // Enter or Esc in a format's name
  Header = 2,        // Enter on a header line
  PrinterLine = 3,   // Enter on a printer line, its name or its codes
  Rename = 4,        // Enter or Esc in a new name or a file name
  Search = 333,      // Enter or Esc in the search string
  MakeActive = 7,    // F5 on a header line
  Previous = 8,      // Up or PgUp on a header or printer line
  Next = 9,          // Down or PgDn on a header or printer line
  EraseAll = 10,     // F4 on a header line, F1 on a printer line
  Esc = 27,          // Esc on a header or printer line
};
// clang-format on

// Edits `text` in a field of `mode`: in, the initial content; out, the result.
EditExit editLine(App& app, std::string& text, EditMode mode);

}  // namespace numbrax2
