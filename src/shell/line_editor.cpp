#include "shell/line_editor.h"

// The editor's keys are built with the error recovery issue; until then every edit is
// cancelled.
void editLine(App&, std::string& text, int& mode) {
  if (mode == 1 || mode == 4 || mode == 5 || mode == 6 || mode == 7 || mode == 333) {
    text = cancelText;
    if (mode >= 5 && mode <= 7) mode = 4;
  } else {
    mode = 27;
  }
}
