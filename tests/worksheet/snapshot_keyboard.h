// What the worksheet screens showed when they took each key: a view of the scripted
// keyboard's record, under the names the worksheet tests use.
#pragma once
#include <string>

#include "platform/screen.h"
#include "shell/app.h"
#include "support/test_platform.h"

namespace numbrax2 {

class SnapshotKeyboard {
 public:
  explicit SnapshotKeyboard(TestPlatform& t) : keys_(t.keys) {}

  // Taking key `n` (counted like `at`) fails once with a standard exception.
  void failAt(std::size_t n) { keys_.failAt(n); }
  // The screen when key `n` (counted from 0, idle polls not counted) was taken.
  const Screen& at(std::size_t n) const { return keys_.screenAt(n); }
  std::size_t keysRead() const { return keys_.shots().size(); }

 private:
  ScriptKeyboard& keys_;
};

// An App on the test platform with the test's routines.
inline App appWith(TestPlatform& t, SnapshotKeyboard&) {
  App app{t.screen, t.keys, t.printer, t.files, t.clock, t.random};
  app.routines = t.app.routines;
  return app;
}

}  // namespace numbrax2
