// The keyboard: blocking, polling and timed reads of one key, and dropping waiting keys.
#pragma once
#include <string>

namespace numbrax2 {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key is there.
  virtual std::string waitKey() = 0;
  // The same, where the user types text: text pasted in one piece is one key then,
  // keys::pasted(text). Every other read drops a paste whole (waitKey, pollKey and
  // waitKeyFor never return one, flush drops it with the keys waiting), so a paste never
  // reaches a screen as keys: not a menu's letters, not the "any key" of a prompt.
  virtual std::string waitKeyOrPaste() { return waitKey(); }
  // A key, or the empty string after waiting at most one short tick (so polling loops
  // cost no CPU).
  virtual std::string pollKey() = 0;
  // A key, or the empty string once `milliseconds` have passed without one.
  virtual std::string waitKeyFor(int milliseconds) = 0;
  // Drops every key that is waiting, without waiting.
  virtual void flush() = 0;
  // Brings what the user sees up to date with the screen before work that may take a
  // while (a file or printer operation, a count), so that a status text or PLEASE WAIT
  // written before it is seen while the work runs. Keys typed meanwhile stay waiting.
  virtual void present() {}
};

// Thrown from a key read, or from `present`, when the program was told to end (terminal
// hang-up, SIGTERM, SIGINT). It is deliberately no std::exception, so that screens never
// swallow it.
struct ProgramTerminated {
  int signal = 0;
};

}  // namespace numbrax2
