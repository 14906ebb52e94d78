// Small prompt helpers that the saved-formats screens share.
#pragma once
#include <string>

#include "shell/app.h"

namespace numbrax2 {

// Discards waiting keys, then reads keys until "Y" or "N" (either case); true for "Y".
bool askYesNo(App& app);

// Discards waiting keys, then reads keys until one of `wanted` is pressed and answers it.
std::string askForKey(App& app, std::initializer_list<std::string> wanted);

// A question on the desktop with a word from the data in it: `before` and `after` in black
// on white, `word` in blue on white, written from (row, col); the output position is left
// behind the text.
void writeQuestion(App& app, int row, int col, const std::string& before, const std::string& word,
                   const std::string& after);

}  // namespace numbrax2
