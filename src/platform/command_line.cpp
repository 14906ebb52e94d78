/*
 * Turns the program's arguments into a CommandLine and settles what can be settled before the
 * menus or a task begin. parseCommandLine scans and checks without acting; handleCommandLine then
 * takes its result, prints the help or version, or checks the printing settings and enters the
 * work folder. It hands back an exit status, or nothing when the caller is to go on. Values of the
 * task options gather in a TaskOptions and are judged together after the scan, so their order on
 * the command line hardly matters. Refusals end in refuseStart, with their text on standard error
 * and status 2.
 */
#include "platform/command_line.h"

#include <getopt.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix_files.h"
#include "platform/system_printer.h"
#include "version.h"

namespace numbrax2 {

namespace {

constexpr const char* programName = "numbrax2";
// Long options without a short form. The choices of --print run from pagesOption to
// seedOption.
enum : int {
  // Starting at 256 keeps these clear of the character codes 'C', 'h', 'V' and '?' that share the
  // switch in parseCommandLine. The order counts too: that switch passes everything from
  // listFormatsOption upwards to readTaskOption, so an option that is not a task's belongs before
  // it.
  ownFolderOption = 256,
  menuEntryOption,
  listFormatsOption,
  printOption,
  pagesOption,
  sameOption,
  solidOption,
  missingNumeratorOption,
  leftMixedOption,
  rightMixedOption,
  answersOption,
  outputOption,
  seedOption,
};

// 'C', 'h' and 'V' give a long option the same case as its short letter. An optional argument is
// taken only when joined by "=": in "--list-formats tsv" the second word is left over and refused
// as unexpected. The row of nulls ends the table for getopt_long.
const option longOptions[] = {
    {"directory", required_argument, nullptr, 'C'},
    {"own-folder", no_argument, nullptr, ownFolderOption},
    {"menu-entry", no_argument, nullptr, menuEntryOption},
    {"list-formats", optional_argument, nullptr, listFormatsOption},
    {"print", required_argument, nullptr, printOption},
    {"pages", required_argument, nullptr, pagesOption},
    {"same", no_argument, nullptr, sameOption},
    {"solid", no_argument, nullptr, solidOption},
    {"missing-numerator", no_argument, nullptr, missingNumeratorOption},
    {"left-mixed", no_argument, nullptr, leftMixedOption},
    {"right-mixed", no_argument, nullptr, rightMixedOption},
    {"answers", no_argument, nullptr, answersOption},
    {"output", required_argument, nullptr, outputOption},
    {"seed", required_argument, nullptr, seedOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The name of a long option, for the messages about it.
std::string optionName(int option) {
  // The parameter hides the getopt type of the same name, so the type needs the word struct here.
  // The name is tested because the closing row has none.
  for (const struct option& o : longOptions)
    if (o.name && o.val == option) return std::string("--") + o.name;
  return "";
}

// A whole number written in decimal digits only (no sign, no blanks), within `most`.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t most) {
  // The largest 64-bit number has 20 digits. Leading zeros count towards that length but do no
  // other harm: "005" reads as 5.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Asks whether value * 10 + digit would pass `most` without computing it, so nothing
    // overflows. With most = 5, "12" reaches value 1 and digit 2, and 1 > (5 - 2) / 10 = 0 refuses
    // it. The first test must stay first, or the unsigned subtraction could wrap round.
    if (digit > most || value > (most - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The options read so far stay, so that a wrong command line of the menu entry is
// refused as the menu entry's.
CommandLine usageError(CommandLine line, std::string message) {
  line.action = CommandLine::Action::usageError;
  line.error = std::move(message);
  return line;
}

// A HOME that is set but empty counts as unset; the user database is asked next. An empty result
// means that neither knew a folder, which ownFolderPath turns into a message.
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "";
}

// The installed folder as the user would type it ("/usr/share/numbrax2", not
// "/usr/bin/../share/numbrax2").
std::string tidyPath(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath fails when the folder does not exist, and the path is then shown as it was given.
  if (::realpath(path.c_str(), resolved)) return resolved;
  return path;
}

// Takes its reason from errno, so it has to be called straight after the system call that failed.
std::string systemError(const std::string& what, const std::string& path) {
  return what + " '" + path + "': " + std::strerror(errno);
}

}  // namespace

// A write that fails (a full disk, a closed stream) is said as GNU programs say it.
int writeStandardOutput(const std::string& text) {
  // Cleared first, so that a failure which sets no errno is reported without a reason instead of
  // with a stale one.
  errno = 0;
  // The flush is part of the check: fputs may only fill the buffer, and a full disk would then
  // show up after the status had been decided.
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  // Saved at once, as the fprintf below may change errno.
  const int reason = errno;
  std::fprintf(stderr, "%s: write error%s%s\n", programName, reason ? ": " : "",
               reason ? std::strerror(reason) : "");
  return 1;
}

namespace {

// Holds a refused start of the menu entry on the screen: the terminal window the desktop
// opened for the program closes as soon as it ends, and the message with it. The terminal
// is read in the mode it has (normally line by line, with echo); Enter ends the wait in
// any mode, as a newline or a carriage return. Keys typed before the message do not count.
void waitForEnter() {
  if (!::isatty(STDIN_FILENO)) return;  // no terminal: nobody could press the key
  std::fputs("Press Enter to end.\n", stderr);
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  for (char key;;) {
    ssize_t got = ::read(STDIN_FILENO, &key, 1);
    // A signal may interrupt the read without a key having come, so the wait goes on.
    if (got < 0 && errno == EINTR) continue;
    // End of input or a read error also ends the wait; otherwise a closed terminal would keep the
    // loop running for ever.
    if (got <= 0 || key == '\n' || key == '\r') return;
  }
}

}  // namespace

namespace {

// What the options of the tasks without the menus (--list-formats, --print and its
// choices) have asked for so far.
struct TaskOptions {
  // Kept as two flags, not as one action, so that chooseTask can tell when both tasks were asked
  // for.
  bool list = false, print = false;
  // 0 stands for none, which works because the option values start at 256.
  int firstChoice = 0;  // the first choice of --print given
  std::string problem;  // the first wrong value, said once every option is read
};

// Reads one option of the tasks into `line`.
void readTaskOption(int option, const char* argument, CommandLine& line, TaskOptions& seen) {
  // A missing argument and an empty one both give "" here. Where the difference matters the
  // pointer is tested: plain --list-formats is accepted, while "--list-formats=" is refused.
  const std::string value = argument ? argument : "";
  PrintRequest& print = line.print;
  std::string wrong;
  // Relies on the choices standing together in the enum. Only the first is kept, so "--solid
  // --pages=2" without --print is refused with a message about --solid.
  if (option >= pagesOption && option <= seedOption && !seen.firstChoice) seen.firstChoice = option;
  switch (option) {
    case listFormatsOption:
      seen.list = true;
      if (!argument)
        line.listForm = CommandLine::ListForm::plain;
      else if (value == "tsv")
        line.listForm = CommandLine::ListForm::tsv;
      else
        wrong = "the only form to choose is tsv";
      break;
    case printOption:
      seen.print = true;
      // Only stored here; whether such a format exists is not checked during the scan. If --print
      // is repeated, the last value stands.
      print.format = value;
      if (value.empty()) wrong = "give the name or the number of a saved format";
      break;
    case pagesOption:
      // wholeNumber already refuses anything above 5, and the second test refuses 0, which it lets
      // through.
      if (std::optional<std::uint64_t> n = wholeNumber(value, 5); n && *n >= 1)
        print.pages = static_cast<int>(*n);
      else
        wrong = "the pages are 1 to 5";
      break;
    case sameOption: print.same = true; break;
    case solidOption: print.solid = true; break;
    case missingNumeratorOption: print.missingNumerator = true; break;
    case leftMixedOption: print.leftMixed = true; break;
    case rightMixedOption: print.rightMixed = true; break;
    case answersOption: print.answers = true; break;
    case outputOption:
      print.output = value;
      if (value.empty()) wrong = "give the name of the file to write";
      break;
    case seedOption:
      // An optional keeps seed 0 apart from no seed: the test below asks whether a number was
      // read, not whether it is zero.
      print.seed = wholeNumber(value, UINT64_MAX);
      if (!print.seed) wrong = "a seed is a whole number from 0 to 18446744073709551615";
      break;
  }
  // Gives, for example, "--pages='9': the pages are 1 to 5". The scan carries on after it, so a
  // later --help is still seen and answered.
  if (!wrong.empty() && seen.problem.empty())
    seen.problem = optionName(option) + "='" + value + "': " + wrong;
}

// The task the options ask for, set as the line's action: "" when they fit together,
// else the usage error to say.
std::string chooseTask(CommandLine& line, const TaskOptions& seen) {
  // The checks run from the single value to the combination, and the first that fails supplies the
  // message. The action is set only after all have passed; with neither task asked for it stays as
  // it was.
  const PrintRequest& print = line.print;
  if (!seen.problem.empty()) return seen.problem;
  if (seen.list && seen.print) return "--list-formats and --print are two tasks; give one of them";
  if (seen.firstChoice && !seen.print)
    return optionName(seen.firstChoice) + " is a choice of --print=FORMAT";
  // When both mixed choices are given, the message names --left-mixed.
  if (print.missingNumerator && (print.leftMixed || print.rightMixed))
    return std::string(print.leftMixed ? "--left-mixed" : "--right-mixed") +
           " does not go with --missing-numerator, which prints no fraction as a mixed number";
  if (seen.list) line.action = CommandLine::Action::listFormats;
  if (seen.print) line.action = CommandLine::Action::printFormat;
  return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  // getopt_long permutes its array, so it works on a copy; its messages name the program
  // by its plain name, wherever it was started from.
  std::vector<std::string> words = args;
  // A program can be started with no arguments at all, not even its name, and words[0] is written
  // next.
  if (words.empty()) words.emplace_back();
  words[0] = programName;
  std::vector<char*> argv;
  // These pointers lead into the strings of `words`, so `words` must neither change nor go away
  // while the scan uses them.
  for (std::string& word : words) argv.push_back(word.data());
  // The closing null that an argv has by convention; it is not counted in argc.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  CommandLine line;
  TaskOptions tasks;
  bool wantHelp = false, wantVersion = false, bad = false;
  optind = 0;  // start afresh: glibc then also forgets an earlier scan
  // Lets getopt_long print its own message for an unknown option or a missing argument.
  opterr = 1;
  for (int option; (option = getopt_long(argc, argv.data(), "C:hV", longOptions, nullptr)) != -1;) {
    switch (option) {
      case 'C': line.directory = optarg; break;
      case ownFolderOption: line.ownFolder = true; break;
      case menuEntryOption: line.menuEntry = true; break;
      case 'h': wantHelp = true; break;
      case 'V': wantVersion = true; break;
      default:
        // getopt_long returns '?' for an option it refuses; that code lies below 256 and so falls
        // to the else branch.
        if (option >= listFormatsOption)
          readTaskOption(option, optarg, line, tasks);
        else
          bad = true;  // getopt_long has said what is wrong
        break;
    }
  }
  // --menu-entry implies the own folder. The flag is set before the first return below, so refused
  // lines carry it as well, and folderOption remembers which spelling to name in a message.
  const bool chosenFolder = line.ownFolder || line.menuEntry;
  const char* folderOption = line.menuEntry ? "--menu-entry" : "--own-folder";
  line.ownFolder = chosenFolder;
  // The empty message keeps refuseStart from adding a second line to what getopt_long has printed.
  if (bad) return usageError(line, "");
  // getopt_long has moved the words that are not options to the end, so the first of them, if any,
  // stands at optind.
  if (optind < argc)
    return usageError(line, std::string("unexpected argument '") + argv[optind] + "'");
  // Help and version come before the folder and task checks: "--help --pages=9" shows the help. An
  // unknown option or a stray word has already been refused above.
  if (wantHelp) {
    line.action = CommandLine::Action::help;
  } else if (wantVersion) {
    line.action = CommandLine::Action::version;
  } else if (chosenFolder && line.directory) {
    return usageError(
        line, std::string(folderOption) + " and --directory choose two folders; give one of them");
  } else if (std::string problem = chooseTask(line, tasks); !problem.empty()) {
    return usageError(line, problem);
  }
  return line;
}

// The limits and defaults told here are written out by hand, such as "1 to 5" for --pages, and
// have to be changed together with the checks in readTaskOption and chooseTask.
std::string usageText(const std::string& suppliedDir) {
  return std::string("Usage: ") + programName + " [OPTION]...\n" +
         "  or:  " + programName + " [-C DIR | --own-folder] --list-formats[=tsv]\n" +
         "  or:  " + programName + " [-C DIR | --own-folder] --print=FORMAT [CHOICE]...\n" +
         "Make worksheets of fraction exercises and their answer sheets from full-screen\n"
         "menus in a terminal of at least 80 by 24, and send them to the printer, a text\n"
         "file or a PDF file; an office printer needs no setting. Saved formats, page\n"
         "headers and printer set-ups are kept in data files, which the file utilities\n"
         "copy to and from drives A: to K:.\n"
         "\n"
         "  -C, --directory=DIR  work in DIR instead of the current directory\n"
         "      --own-folder     work in the folder " + ownFolderName + " in the home folder,\n"
         "                       made at the first start\n"
         "      --menu-entry     the desktop menu's entry: as --own-folder, and a start\n"
         "                       that is refused shows why until Enter is pressed\n"
         "  -h, --help           show this help and end\n"
         "  -V, --version        show the version and the licence and end\n"
         "\n"
         "Without the menus, from the saved formats of the folder the program works in\n"
         "(this needs no terminal, and works beside a copy of the program in the folder):\n"
         "      --list-formats[=tsv]  list the saved formats, one a line: number, name,\n"
         "                       problem type, across x down, unique problems; with\n"
         "                       =tsv the fields are parted by tabs\n"
         "      --print=FORMAT   print the saved format of that name (or that number in\n"
         "                       the list) with these choices, each the print dialogue's\n"
         "                       default when left out:\n"
         "      --pages=N        N pages, 1 to 5 (default 1)\n"
         "      --same           all pages the same (default: each page different)\n"
         "      --solid          the Solid fraction bar (default: Hyphen)\n"
         "      --missing-numerator  \"Print as shown ?\" answered Y: each problem with\n"
         "                       its answer and a numerator to find\n"
         "      --left-mixed     improper left fractions as mixed numbers\n"
         "      --right-mixed    improper right fractions as mixed numbers\n"
         "      --answers        the answer sheets after the pages\n"
         "      --output=FILE    write to FILE, a PDF when its name ends in \".PDF\" (any\n"
         "                       case), else text; without it, to the printer\n"
         "      --seed=N         make the run repeatable: the same N gives the same\n"
         "                       problems, page identifiers and answers\n"
         "\n"
         "Environment:\n"
         "  NUMBRAX2_PRINTER         where printing goes: a device or file when the value\n"
         "                           holds a \"/\", else a CUPS destination; unset, the\n"
         "                           CUPS default destination (LPDEST, PRINTER)\n"
         "  NUMBRAX2_PRINTER_FORMAT  what a CUPS job holds: unset (or \"auto\"), the bytes\n"
         "                           as they are for a raw queue, else PDF pages, one\n"
         "                           worksheet page to a sheet; \"raw\" or \"pdf\" (\"text\")\n"
         "                           chooses one of them for every destination\n"
         "  NUMBRAX2_PAPER           \"letter\" or \"a4\", the paper of a PDF (default: the\n"
         "                           destination's, else the locale's, else Letter)\n"
         "  NUMBRAX2_DRIVE_A to _K   the folders of drives A: to K: (default\n"
         "                           $XDG_DATA_HOME/numbrax2/drives/A and so on)\n"
         "\n"
         "Files: the formats (NUMBRAX2.DAT), headers (NUMBRAX2.HDR), installed printer\n"
         "(NUMBRAX2.PRN) and custom printer (NUMBRAX2.PRC) are kept in the folder the\n"
         "program works in. The supplied printer database (NUMBRAX2.PDB) and help text\n"
         "(NUMBRAX2.HLP) are read from that folder if they are there, else from\n" +
         tidyPath(suppliedDir) + ".\n"
         "\n"
         "The menus need standard input and output to be a terminal. See numbrax2(1).\n";
}

std::string versionText() {
  return std::string(programName) + " " + NUMBRAX2_VERSION + "\n" + NUMBRAX2_COPYRIGHT +
         "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// An empty result means failure, with the reason in `message`; on success `message` is empty.
std::string ownFolderPath(const std::string& home, std::string& message) {
  message.clear();
  if (home.empty()) {
    message = "cannot find the home folder (HOME is not set)";
    return "";
  }
  // A home folder of "/" already ends in the slash, so none is added.
  std::string path = home + (home.back() == '/' ? "" : "/") + ownFolderName;
  // Making the folder and accepting "already exists" needs no separate look beforehand. A plain
  // file of that name passes here too, but chdir in enterWorkFolder then refuses it. The user's
  // umask narrows the mode 0777.
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
    message = systemError("cannot make the folder", path);
    return "";
  }
  return path;
}

// Returns "" on success, else the message to refuse the start with. Without a folder option the
// current directory stays.
std::string enterWorkFolder(const CommandLine& line) {
  std::string folder;
  if (line.ownFolder) {
    std::string message;
    folder = ownFolderPath(homeFolder(), message);
    if (folder.empty()) return message;
  } else if (line.directory) {
    folder = *line.directory;
  } else {
    return "";
  }
  // This moves the whole process: relative paths opened afterwards start from this folder.
  if (::chdir(folder.c_str()) != 0) return systemError("cannot work in the folder", folder);
  return "";
}

std::optional<int> handleCommandLine(const CommandLine& line) {
  std::string supplied = systemDiskLayout().suppliedDir;
  switch (line.action) {
    case CommandLine::Action::help: return writeStandardOutput(usageText(supplied));
    case CommandLine::Action::version: return writeStandardOutput(versionText());
    case CommandLine::Action::usageError: return refuseStart(line, line.error, usageText(supplied));
    // These actions leave the switch and go on to the checks below, since each of them needs valid
    // printing settings and the work folder.
    case CommandLine::Action::run:
    case CommandLine::Action::listFormats:
    case CommandLine::Action::printFormat: break;
  }
  // A mistyped printing setting ends here, as a wrong option does, not unnoticed at a print.
  if (const std::vector<std::string> settings = printSettingsProblems(); !settings.empty()) {
    std::string message;
    // refuseStart puts the program's name before the first problem only, so each later one brings
    // its own line break and name.
    for (const std::string& problem : settings)
      message += (message.empty() ? "" : std::string("\n") + programName + ": ") + problem;
    return refuseStart(line, message);
  }
  // Comes last because it can create the own folder and changes the current directory; a start
  // refused for its options or settings does neither.
  if (std::string message = enterWorkFolder(line); !message.empty())
    return refuseStart(line, message);
  return std::nullopt;
}

// An empty message prints no line of its own, and `more` follows without the program's name. The
// wait comes after both, so that everything is on the screen by then. The 2 is returned, not
// exited with, and sets a refusal apart from the 1 of a failed write.
int refuseStart(const CommandLine& line, const std::string& message, const std::string& more) {
  if (!message.empty()) std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
  std::fputs(more.c_str(), stderr);
  if (line.menuEntry) waitForEnter();
  return 2;
}

}  // namespace numbrax2
