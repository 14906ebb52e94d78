// The one-line editor used for every typed text: a fixed-width field between "<" and ">",
// overwrite editing, and an exit code that says how editing ended.
#pragma once
#include <string>

#include "shell/app.h"

// What the editor returns when the user cancels: one character longer than any text a
// 20-character field can give back.
inline const std::string cancelText(21, '2');

// Edit modes (the field's place and the keys that end editing) and exit codes.
namespace editMode {
inline constexpr int formatName = 1, header = 2, printerCodes = 3, printerName = 33,
                     rename = 4, utilityFileName = 5, outputFileLeft = 6,
                     outputFileRight = 7, search = 333;
}
namespace editExit {
inline constexpr int makeActive = 7, previous = 8, next = 9, eraseAll = 10, esc = 27;
}

// `text` in: the initial content; out: the result. `mode` in: the edit mode; out: the
// exit code.
void editLine(App& app, std::string& text, int& mode);
