#include "formats/format_prompts.h"

#include "platform/keys.h"
#include "shell/screen_kit.h"

std::string waitForKey(App& app, std::initializer_list<std::string> wanted) {
  flushKeys(app);
  for (;;) {
    std::string key = keys::upper(waitKey(app));
    for (const std::string& w : wanted)
      if (key == w) return key;
  }
}

bool waitYesNo(App& app) { return waitForKey(app, {"Y", "N"}) == "Y"; }

void writeQuestion(App& app, int row, int col, const std::string& before,
                   const std::string& word, const std::string& after) {
  writePieces(app, row, col,
              {{before, colors::black, colors::white},
               {word, colors::blue, colors::white},
               {after, colors::black, colors::white}});
}
