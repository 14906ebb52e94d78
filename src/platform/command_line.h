// The program's command line: the options read (GNU style, through getopt_long), the
// texts of --help and --version, and the change into the folder the program works in.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace numbrax2 {

struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  std::optional<std::string> directory;  // -C DIR: work in DIR, not the current directory
  bool ownFolder = false;  // --own-folder: work in the program's folder in the home folder
  // --menu-entry, the desktop menu's entry: as --own-folder, and a refused start waits
  // for Enter, since the terminal window the menu opened closes when the program ends.
  bool menuEntry = false;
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

// Every start that cannot go on ends here, with the status 2 it returns: "numbrax2: " and
// `message` on stderr (when there is one), then `more` as it is. Started as the menu
// entry, it then waits until the user presses Enter, so the message can be read.
int refuseStart(const CommandLine& line, const std::string& message, const std::string& more = "");

}  // namespace numbrax2
