// NUMBRAX 2: worksheets of fraction exercises for teachers.
#include <optional>
#include <string>
#include <vector>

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

int main(int argc, char** argv) {
  const CommandLine line = parseCommandLine(std::vector<std::string>(argv, argv + argc));
  // --help, --version, a wrong option or a folder that cannot be entered end here. Every
  // start refused goes through refuseStart, which keeps the menu entry's message readable.
  if (std::optional<int> ended = handleCommandLine(line)) return *ended;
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
