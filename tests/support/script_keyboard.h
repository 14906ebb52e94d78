// A keyboard that delivers a test's script of keys one at a time as the program reads.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/keyboard.h"

class Screen;

// Thrown when the program reads past the end of the script; the test has already been
// failed with the screen printed. Deliberately no std::exception, so no screen catches it.
struct ScriptExhausted {};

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
  // Polls that find no key (waitKey skips them).
  ScriptKeyboard& idle(int polls = 1);
  // Runs `check` when the program reaches this point of the script (asks for the next
  // key), so a test can look at the screen in the middle of a run.
  ScriptKeyboard& check(std::function<void()> check);

  std::string waitKey() override;
  std::string pollKey() override;
  std::string waitKeyFor(int milliseconds) override;
  void flush() override;

  bool exhausted() const { return script_.empty(); }
  std::size_t left() const { return script_.size(); }
  int flushes() const { return flushes_; }
  // Milliseconds the program spent in timed waits (they return at once).
  long waitedMilliseconds() const { return waited_; }

 private:
  struct Entry {
    std::string key;  // empty: an idle poll
    bool typedAhead = false;
    std::function<void()> check;
  };
  std::string next(bool waiting);
  [[noreturn]] void runOut() const;

  const Screen& screen_;
  std::deque<Entry> script_;
  int flushes_ = 0;
  long waited_ = 0;
};
