#include "support/script_keyboard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/keys.h"
#include "support/screen_text.h"

namespace numbrax2 {

ScriptKeyboard& ScriptKeyboard::press(const std::string& key) {
  script_.push_back({key, false});
  return *this;
}

ScriptKeyboard& ScriptKeyboard::press(std::initializer_list<std::string> keys) {
  for (const auto& k : keys) press(k);
  return *this;
}

ScriptKeyboard& ScriptKeyboard::type(const std::string& text) {
  for (char c : text) press(std::string(1, c));
  return *this;
}

ScriptKeyboard& ScriptKeyboard::typeAhead(const std::string& key) {
  script_.push_back({key, true});
  return *this;
}

ScriptKeyboard& ScriptKeyboard::paste(const std::string& text) {
  script_.push_back({keys::pasted(text), false});
  return *this;
}

ScriptKeyboard& ScriptKeyboard::check(std::function<void()> check) {
  script_.push_back({"", false, std::move(check)});
  return *this;
}

ScriptKeyboard& ScriptKeyboard::idle(int polls) {
  for (int i = 0; i < polls; ++i) script_.push_back({"", false});
  return *this;
}

void ScriptKeyboard::runOut() const {
  if (endQuietly_) throw ScriptEnded{};
  ADD_FAILURE() << "the program asked for a key after the script ended; the screen:\n"
                << screenDump(screen_);
  throw ScriptExhausted{};
}

std::string ScriptKeyboard::next(bool waiting, bool wantPaste) {
  ++reads_;
  for (;;) {
    if (script_.empty()) runOut();
    Entry e = script_.front();
    script_.pop_front();
    if (e.check) {
      e.check();
      continue;
    }
    if (e.key.empty() && waiting) continue;
    if (keys::isPaste(e.key) && !wantPaste) {
      ++pastesDropped_;
      continue;
    }
    if (!e.key.empty()) {
      if (shots_.size() == failAt_) {
        failAt_ = std::size_t(-1);
        throw std::runtime_error("unexpected failure");
      }
      shots_.push_back({e.key, screen_});
    }
    return e.key;
  }
}

std::string ScriptKeyboard::waitKey() { return next(true); }
std::string ScriptKeyboard::waitKeyOrPaste() { return next(true, true); }
std::string ScriptKeyboard::pollKey() { return next(false); }

std::string ScriptKeyboard::waitKeyFor(int milliseconds) {
  ++reads_;
  waited_ += milliseconds;
  return "";
}

void ScriptKeyboard::flush() {
  ++flushes_;
  while (!script_.empty() && (script_.front().typedAhead || script_.front().check)) {
    if (script_.front().check) {
      auto check = std::move(script_.front().check);
      script_.pop_front();
      check();
      continue;
    }
    script_.pop_front();
  }
}

void ScriptKeyboard::present() {
  ++presents_;
  if (keepPresented_) presented_.push_back(screen_);
}

}  // namespace numbrax2
