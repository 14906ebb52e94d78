// The tasks the command line does without the menus: the list of the saved formats
// (--list-formats) and the printing of one of them (--print). Neither shows a screen or
// waits for a key, takes the folder's lock or changes a data file of the program, so they
// run beside a copy of the program that has the folder open.
#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/random.h"

namespace numbrax2 {

// What a task works with. It makes its own screen, which nobody sees, and has no keyboard.
struct TaskServices {
  LinePrinter& printer;
  Files& files;
  Clock& clock;
  Random& random;
};

// One line per saved format: its number in the list, its name, its problem type, across
// x down and its unique count as the details show it ("> 100" above 100). The plain form
// lines the fields up in columns; the tsv form parts them with a tab each, unpadded.
// Names and types are written in UTF-8. The exit status: 0, or 1 with `error` said.
int listSavedFormats(const TaskServices& services, CommandLine::ListForm form, std::string& out,
                     std::string& error);

// Prints the saved format `request.format` with the request's choices, through the same
// print run as the print dialogue, the questions answered from the request. The exit
// status: 0 when the run is done; 1 when a failure ended it (`error` names it as the error
// prompt would; no file is left and no print job sent) or the format's ranges hold
// nothing to print; 2 for a format that is not there, a choice its problem type does not
// ask, or an output file named like one of the program's own files.
int printSavedFormat(const TaskServices& services, const PrintRequest& request, std::string& error);

}  // namespace numbrax2
