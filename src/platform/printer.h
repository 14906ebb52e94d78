// The line printer: bytes in order, each write answering IoError::Ok or an error code.
#pragma once
#include <string_view>

#include "platform/io_error.h"

namespace numbrax2 {

class LinePrinter {
 public:
  virtual ~LinePrinter() = default;
  // Sends bytes, opening a print job with the first byte of a task. Answers Ok, PrinterNotReady
  // when the printer cannot be reached or refuses, OutOfPaper when it reports so.
  virtual IoError write(std::string_view bytes) = 0;
  // Finishes the job of the current task, if one is open, when the task is done. `title` names
  // the job in the printer's queue and is the document's title of a PDF ("NUMBRAX 2" when
  // empty); it is the program's own text (code page 437). A printer that keeps the task's
  // bytes until the job is taken answers the failure and keeps them, so that calling it again
  // finishes the same task once.
  virtual IoError endJob(std::string_view title) = 0;
  // Drops the current task's job and whatever of it is kept, when the user gave up
  // finishing it.
  virtual void discardJob() {}
  // True for a printer that takes the text only (one that lays the text out on pages
  // itself): printer control codes are not sent to it.
  virtual bool textOnly() const { return false; }
};

}  // namespace numbrax2
