/*
 * Hands prompts to the shared screen routines, emptying the key queue before each wait and
 * splitting a question into three coloured pieces.
 */
#include "formats/format_prompts.h"

#include "shell/screen_kit.h"

namespace numbrax2 {

std::string askForKey(App& app, std::initializer_list<std::string> wanted) {
  // Must precede the wait: a wanted key typed ahead would otherwise answer the prompt.
  flushKeys(app);
  return waitForKey(app, wanted);
}

bool askYesNo(App& app) {
  flushKeys(app);
  return waitYesNo(app);
}

void writeQuestion(App& app, int row, int col, const std::string& before, const std::string& word,
                   const std::string& after) {
  writePieces(app, row, col,
              {{before, colors::black, colors::white},
               {word, colors::blue, colors::white},
               {after, colors::black, colors::white}});
}

}  // namespace numbrax2
