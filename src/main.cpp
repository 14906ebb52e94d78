// NUMBRAX 2: worksheets of fraction exercises for teachers.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "batch/command_line_tasks.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/folder_lock.h"
#include "platform/posix_files.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/system_printer.h"
#include "platform/terminal.h"
#include "program.h"
#include "shell/main_menu.h"

using namespace numbrax2;

namespace {

// --list-formats and --print: done without a terminal and without the folder's lock, on
// files that are only read, so that a copy of the program may have the folder open.
int runTask(const CommandLine& line) {
  SystemClock clock;
  Random random(clock, Random::startSeed());
  DiskLayout layout = systemDiskLayout();
  layout.sweepStale = false;  // a temporary file there may be that copy's, in the middle of a save
  PosixFiles files(layout);
  auto printer = makeSystemPrinter();
  const TaskServices services{*printer, files, clock, random};
  std::string out, error;
  const int status = line.action == CommandLine::Action::listFormats
                         ? listSavedFormats(services, line.listForm, out, error)
                         : printSavedFormat(services, line.print, error);
  if (!error.empty()) std::fprintf(stderr, "numbrax2: %s\n", error.c_str());
  if (!out.empty() && writeStandardOutput(out) != 0) return 1;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = parseCommandLine(std::vector<std::string>(argv, argv + argc));
  // --help, --version, a wrong option or a folder that cannot be entered end here. Every
  // start refused goes through refuseStart, which keeps the menu entry's message readable.
  if (std::optional<int> ended = handleCommandLine(line)) return *ended;
  if (line.action == CommandLine::Action::listFormats ||
      line.action == CommandLine::Action::printFormat)
    return runTask(line);
  if (std::string why; !Terminal::streamsAreTerminals(why)) return refuseStart(line, why);
  // Two copies in one folder would overwrite each other's files.
  FolderLock folderLock;
  if (folderLock.busy()) return refuseStart(line, FolderLock::busyMessage());
  Screen screen;
  SystemClock clock;
  Random random(clock, Random::startSeed());
  PosixFiles files(systemDiskLayout());
  auto printer = makeSystemPrinter();
  int status = 0;
  {
    Terminal terminal(screen);
    App app{screen, terminal, *printer, files, clock, random};
    wireRoutines(app);
    try {
      mainMenu(app);
    } catch (const ProgramTerminated& ended) {
      status = 128 + ended.signal;
      files.closeAll();
      try {
        if (app.routines.beforeExit) app.routines.beforeExit(app, true);
      } catch (...) {
      }
    }
    // Whatever a task ended by a signal had printed, as a line printer would have it.
    printer->endJob({});
    files.closeAll();
  }
  return status;
}
