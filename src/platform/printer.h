// The line printer: bytes in order, each write answering 0 or an error code.
#pragma once
#include <string_view>

class LinePrinter {
 public:
  virtual ~LinePrinter() = default;
  // Sends bytes, opening a print job with the first byte of a task. Answers 0, 25 when the
  // printer cannot be reached or refuses, 27 when it reports that it is out of paper.
  virtual int write(std::string_view bytes) = 0;
  // Finishes the job of the current task, if one is open (when the task returns to the
  // main menu).
  virtual int endJob() = 0;
};
