// A keyboard for tests that keeps a copy of the screen as it was when each key was read,
// so that a test can look at a dialog while it waited for a given key.
#pragma once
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
  std::string waitKeyFor(int milliseconds) override {
    return taken(keys_.waitKeyFor(milliseconds));
  }
  void flush() override { keys_.flush(); }

  // The screen when key `n` (counted from 0, idle polls not counted) was read.
  const Screen& at(std::size_t n) const { return shots_.at(n); }
  std::size_t keysRead() const { return shots_.size(); }

 private:
  std::string taken(std::string key) {
    if (!key.empty()) shots_.push_back(screen_);
    return key;
  }
  ScriptKeyboard& keys_;
  const Screen& screen_;
  std::vector<Screen> shots_;
};

// An App on the test platform that reads its keys through `keys`.
inline App appWith(TestPlatform& t, Keyboard& keys) {
  App app{t.screen, keys, t.printer, t.files, t.clock, t.random};
  app.routines = t.app.routines;
  return app;
}
