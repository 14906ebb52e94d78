// A keyboard for tests that keeps a copy of the screen as it was when each key was read,
// so that a test can look at a dialog while it waited for a given key.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "shell/app.h"
#include "support/test_platform.h"

class SnapshotKeyboard : public Keyboard {
 public:
  explicit SnapshotKeyboard(TestPlatform& t) : keys_(t.keys), screen_(t.screen) {}

  std::string waitKey() override { return taken(keys_.waitKey()); }
  std::string pollKey() override { return taken(keys_.pollKey()); }

  // The read of key `n` (counted like `at`) fails once with a standard exception, as an
  // unexpected failure inside a screen would.
  void failAt(std::size_t n) { failAt_ = n; }
  std::string waitKeyFor(int milliseconds) override {
    return taken(keys_.waitKeyFor(milliseconds));
  }
  void flush() override { keys_.flush(); }

  // The screen when key `n` (counted from 0, idle polls not counted) was read.
  const Screen& at(std::size_t n) const { return shots_.at(n); }
  std::size_t keysRead() const { return shots_.size(); }

 private:
  std::string taken(std::string key) {
    if (key.empty()) return key;
    if (shots_.size() == failAt_) {
      failAt_ = std::size_t(-1);
      throw std::runtime_error("unexpected failure");
    }
    shots_.push_back(screen_);
    return key;
  }
  ScriptKeyboard& keys_;
  const Screen& screen_;
  std::vector<Screen> shots_;
  std::size_t failAt_ = std::size_t(-1);
};

// An App on the test platform that reads its keys through `keys`.
inline App appWith(TestPlatform& t, Keyboard& keys) {
  App app{t.screen, keys, t.printer, t.files, t.clock, t.random};
  app.routines = t.app.routines;
  return app;
}
