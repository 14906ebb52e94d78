// A keyboard that delivers a test's script of keys one at a time as the program reads.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace numbrax2 {

// A key the program took, with the screen as it was when the program asked for it.
struct KeyShot {
  std::string key;
  Screen screen;
};

// Thrown when the program reads past the end of the script; the test has already been
// failed with the screen printed. Deliberately no std::exception, so no screen catches it.
struct ScriptExhausted {};

// Thrown instead when the script ran out on a keyboard told to `endQuietly`: the end of a
// run that is meant to stop wherever the program happens to be, not a failure.
struct ScriptEnded {};

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(const Screen& screen) : screen_(screen) {}

  // Keys pressed once the program waits for them.
  ScriptKeyboard& press(const std::string& key);
  ScriptKeyboard& press(std::initializer_list<std::string> keys);
  // Every character of `text` as a key of its own.
  ScriptKeyboard& type(const std::string& text);
  // A key pressed before the program was ready: the next flush drops it.
  ScriptKeyboard& typeAhead(const std::string& key);
  // Text pasted in one piece once the program waits: waitKeyOrPaste takes it as one key,
  // keys::pasted(text); every other read drops it, as the terminal does.
  ScriptKeyboard& paste(const std::string& text);
  // Polls that find no key (waitKey skips them).
  ScriptKeyboard& idle(int polls = 1);
  // Runs `check` when the program reaches this point of the script (asks for the next
  // key), so a test can look at the screen in the middle of a run.
  ScriptKeyboard& check(std::function<void()> check);

  std::string waitKey() override;
  std::string waitKeyOrPaste() override;
  std::string pollKey() override;
  std::string waitKeyFor(int milliseconds) override;
  void flush() override;
  // Counts the frames the program brought up to date before slow work; with
  // `keepPresented` it also keeps a copy of each, so a test can see what the user saw
  // while the work ran.
  void present() override;
  void keepPresented() { keepPresented_ = true; }
  const std::vector<Screen>& presented() const { return presented_; }
  long presents() const { return presents_; }

  // Every key the program took (idle polls and keys dropped by a flush not counted), with
  // the screen it showed then, so a test can look at a dialog while it waited.
  const std::vector<KeyShot>& shots() const { return shots_; }
  const Screen& screenAt(std::size_t n) const { return shots_.at(n).screen; }
  // Taking key `n` (counted from 0 like shots) fails once with a standard exception, as an
  // unexpected failure inside a screen would.
  void failAt(std::size_t n) { failAt_ = n; }

  // Reading past the end of the script then ends the run with ScriptEnded and fails nothing.
  void endQuietly() { endQuietly_ = true; }
  // Every read of a key the program made (waits, polls that found nothing, and the read that
  // found the script ended), so a test can bound how long the program ran.
  long reads() const { return reads_; }

  bool exhausted() const { return script_.empty(); }
  std::size_t left() const { return script_.size(); }
  int flushes() const { return flushes_; }
  // Pastes that reached a read that drops them.
  int pastesDropped() const { return pastesDropped_; }
  // Milliseconds the program spent in timed waits (they return at once).
  long waitedMilliseconds() const { return waited_; }

 private:
  struct Entry {
    std::string key;  // empty: an idle poll
    bool typedAhead = false;
    std::function<void()> check;
  };
  std::string next(bool waiting, bool wantPaste = false);
  [[noreturn]] void runOut() const;

  const Screen& screen_;
  std::deque<Entry> script_;
  std::vector<KeyShot> shots_;
  std::size_t failAt_ = std::size_t(-1);
  int flushes_ = 0;
  int pastesDropped_ = 0;
  long waited_ = 0;
  long reads_ = 0;
  bool endQuietly_ = false;
  bool keepPresented_ = false;
  long presents_ = 0;
  std::vector<Screen> presented_;
};

}  // namespace numbrax2
