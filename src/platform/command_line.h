// The program's command line: the options read (GNU style, through getopt_long), the
// texts of --help and --version, and the change into the folder the program works in.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numbrax2 {

// --print=NAME and the choices of its print run, each the print dialogue's own default when
// its option is left out.
struct PrintRequest {
  std::string format;                 // the saved format's name, or its number in the list
  int pages = 1;                      // --pages=N, 1 to 5
  bool same = false;                  // --same: all pages the same (else each different)
  bool solid = false;                 // --solid: the Solid fraction bar (else Hyphen)
  bool missingNumerator = false;      // --missing-numerator: "Print as shown ?" answered Y
  bool leftMixed = false;             // --left-mixed: "Left side mixed ?" answered Y
  bool rightMixed = false;            // --right-mixed: "Right side mixed ?" answered Y
  bool answers = false;               // --answers: the answer sheets after the pages
  std::optional<std::string> output;  // --output=FILE; none: the printer
  std::optional<std::uint64_t> seed;  // --seed=N: the same draws in every run
};

struct CommandLine {
  // listFormats and printFormat are tasks done without the screen (--list-formats,
  // --print); `run` starts the program's menus.
  enum class Action { run, help, version, usageError, listFormats, printFormat };
  enum class ListForm { plain, tsv };
  Action action = Action::run;
  std::optional<std::string> directory;  // -C DIR: work in DIR, not the current directory
  bool ownFolder = false;  // --own-folder: work in the program's folder in the home folder
  // --menu-entry, the desktop menu's entry: as --own-folder, and a refused start waits
  // for Enter, since the terminal window the menu opened closes when the program ends.
  bool menuEntry = false;
  ListForm listForm = ListForm::plain;  // --list-formats=tsv: fields parted by tabs
  PrintRequest print;                   // --print and its choices
  std::string error;  // a usage error's message (getopt_long writes its own to stderr)
};

// The folder in the home folder that --own-folder works in, made at the first start.
inline constexpr const char* ownFolderName = "NUMBRAX2";

// Reads the arguments; args[0] is the program's name and is not looked at. getopt_long
// itself reports an unknown option or a missing argument on stderr.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The --help text; `suppliedDir` is where the supplied data files are installed.
std::string usageText(const std::string& suppliedDir);
// The --version text: the program's name and version, the copyright line and the licence.
std::string versionText();

// `home`/NUMBRAX2, made if it is not there, or "" with a message when it cannot be.
std::string ownFolderPath(const std::string& home, std::string& message);

// Changes into the folder the command line asks for, if any: "" on success, else the
// message to show.
std::string enterWorkFolder(const CommandLine& line);

// Everything the command line asks for before the program starts: prints the help, the
// version or a usage error, changes the folder. A status means "end now with it";
// nothing means "start the program".
std::optional<int> handleCommandLine(const CommandLine& line);

// Writes `text` on standard output: 0, or 1 after saying on stderr why it could not be
// written ("numbrax2: write error: ...").
int writeStandardOutput(const std::string& text);

// Every start that cannot go on ends here, with the status 2 it returns: "numbrax2: " and
// `message` on stderr (when there is one), then `more` as it is. Started as the menu
// entry, it then waits until the user presses Enter, so the message can be read.
int refuseStart(const CommandLine& line, const std::string& message, const std::string& more = "");

}  // namespace numbrax2
