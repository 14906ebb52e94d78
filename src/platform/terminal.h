// The real console: draws the Screen on the user's terminal through ncursesw and reads
// the keyboard. The grid is sent when the program is about to wait for a key or to do
// work that may take a while, and only the cells that changed since the last time. A
// window of 24 rows shows the screen without its title line; a terminal without colours
// shows them by reverse video, bold and underline. Text pasted while bracketed paste is on
// comes as one paste, never as keys.
#pragma once
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "platform/monochrome.h"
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
  std::string waitKeyOrPaste() override;
  std::string pollKey() override;
  std::string waitKeyFor(int milliseconds) override;
  void flush() override;
  void present() override;

 private:
  using Clock = std::chrono::steady_clock;

  // -1 waits for ever; `wantPaste` delivers a paste as one key instead of dropping it.
  std::string readKey(int timeoutMs, bool wantPaste);
  std::optional<std::string> keyFromInput(bool wantPaste);
  void waitForMore(int wait);
  std::string take(int code, bool wantPaste);
  std::string afterEsc(bool wantPaste);
  std::string endPaste(bool wantPaste);
  int nextCode(Clock::time_point deadline);
  void render();
  bool drawChangedCells(int first);
  void drawCell(int y, int x, const Cell& cell);
  void showCursor(int first, bool changed);
  void sendCursorShape();
  void askForFullSize();
  void readEraseByte();
  void startColours();
  void redrawAll();
  void resized();
  bool fullSize() const;
  bool usable() const;
  int firstRowShown() const;
  void showTooSmall();

  Screen& screen_;
  std::array<Cell, Screen::rows * Screen::cols> drawn_{};
  bool drawnValid_ = false;
  int drawnFirstRow_ = 1;  // the Screen row on the window's first row when last drawn
  bool tooSmallShown_ = false;
  int cursorState_ = -1;  // what curs_set was last given
  int cursorShapeSent_ = -1;
  int eraseByte_ = 127;
  bool manyColors_ = false;
  TextStyle monochromeOffered_;        // what a terminal without colours can show
  int askedRows_ = 0, askedCols_ = 0;  // the window size asked for at start, if any
  bool endingReported_ = false;        // an ending signal has been thrown as ProgramTerminated
  // A paste under way: its bytes so far, whether it is to be dropped (a read that takes no
  // pastes, or a flush, had a part of it), and when its last byte came.
  bool inPaste_ = false;
  bool pasteDropped_ = false;
  std::string paste_;
  Clock::time_point pasteLastByte_{};
};

}  // namespace numbrax2
