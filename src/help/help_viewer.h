// The help viewer over NUMBRAX2.HLP: its index as a pick list, its pages in a box.
#pragma once
#include <string>
#include <vector>

#include "help/help_file.h"
#include "platform/files.h"
#include "shell/app.h"

namespace numbrax2 {

// 0: left with Esc (or Up on page 1); 1: Right in the index; 2: Left in the index.
int showHelp(App& app);

struct HelpEntry {
  int page = 0;
  std::string text;  // as the index list shows it; a "^" marks the hot letter
};

struct HelpIndex {
  int pageCount = 0;
  std::vector<HelpEntry> entries;  // at most helpfile::shownEntries
};

// One index line: its page number is two digits when the first two characters read as a
// number above 9, else one digit; the rest of the line is the entry's text.
HelpEntry helpEntryOf(const std::string& line);

// Reads line 1 and the index of the open help file (guarded; an empty file raises the
// " HELP FILE EMPTY " prompt). False when the user abandoned a read.
bool readHelpIndex(App& app, FileId file, HelpIndex& index);

// Positions the file at page `page` and reads up to 19 lines from there (guarded).
// False when the user abandoned the positioning or a read.
bool readHelpPage(App& app, FileId file, int page, std::vector<std::string>& lines);

// Reads up to 19 lines from the current position (guarded). False when abandoned.
bool readHelpLines(App& app, FileId file, std::vector<std::string>& lines);

}  // namespace numbrax2
