// The real console: draws the Screen on the user's terminal through ncursesw and reads
// the keyboard. The grid is sent when the program is about to wait for a key or to do
// work that may take a while, and only the cells that changed since the last time.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace numbrax2 {

class Terminal : public Keyboard {
 public:
  // How long one pollKey waits at most, in milliseconds.
  static constexpr int pollTick = 100;

  // Standard input and output must both be a terminal, of a type that can place the
  // cursor; otherwise false, with `why` saying what is wrong and what to do instead.
  static bool streamsAreTerminals(std::string& why);

  explicit Terminal(Screen& screen);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::string waitKey() override;
  std::string pollKey() override;
  std::string waitKeyFor(int milliseconds) override;
  void flush() override;
  void present() override;

 private:
  std::string readKey(int timeoutMs);  // -1 waits for ever
  void render();
  void redrawAll();
  void resized();
  bool skipMetaKey();
  bool largeEnough() const;
  void showTooSmall();

  Screen& screen_;
  std::array<Cell, Screen::rows * Screen::cols> drawn_{};
  bool drawnValid_ = false;
  bool tooSmallShown_ = false;
  int cursorState_ = -1;  // what curs_set was last given
  int cursorShapeSent_ = -1;
  int eraseByte_ = 127;
  bool manyColors_ = false;
  int askedRows_ = 0, askedCols_ = 0;  // the window size asked for at start, if any
  bool endingReported_ = false;        // an ending signal has been thrown as ProgramTerminated
};

}  // namespace numbrax2
