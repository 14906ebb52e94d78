// Turning terminal input into the program's keys.
#include <gtest/gtest.h>

#include "platform/key_decode.h"
#include "platform/keys.h"

using namespace numbrax2;

namespace {

TEST(DecodeKey, Table) {
  struct Case {
    int code;
    const char* name;
    int erase;
    std::string key;
  };
  const int named = 0x200;  // any code above the byte range: the name decides
  const Case cases[] = {
      {'a', "", 127, "a"},
      {'Z', "", 127, "Z"},
      {13, "", 127, keys::enter},
      {10, "", 127, keys::enter},
      {27, "", 127, keys::esc},
      {9, "", 127, keys::tab},
      {127, "", 127, keys::backspace},    // xterm's erase key
      {8, "", 127, keys::ctrlBackspace},  // and the other one
      {8, "", 8, keys::backspace},        // a terminal whose erase key is ^H
      {127, "", 8, keys::ctrlBackspace},
      {0xE9, "", 127, ""},  // not a key of the program
      {named, "KEY_UP", 127, keys::up},
      {named, "KEY_DOWN", 127, keys::down},
      {named, "KEY_LEFT", 127, keys::left},
      {named, "KEY_RIGHT", 127, keys::right},
      {named, "KEY_HOME", 127, keys::home},
      {named, "KEY_END", 127, keys::end},
      {named, "KEY_PPAGE", 127, keys::pgUp},
      {named, "KEY_NPAGE", 127, keys::pgDn},
      {named, "KEY_DC", 127, keys::del},
      {named, "KEY_F(1)", 127, keys::f1},
      {named, "KEY_F(5)", 127, keys::f5},
      {named, "KEY_F(10)", 127, keys::f10},
      {named, "KEY_BACKSPACE", 127, keys::backspace},
      {named, "KEY_ENTER", 127, keys::enter},
      {named, "KEY_MOUSE", 127, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(decodeKey(c.code, c.name, c.erase), c.key) << c.code << " " << c.name;
}

TEST(DecodeKey, FunctionKeysHaveTheirScanCodes) {
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(keys::scanCode(decodeKey(0x200, "KEY_F(" + std::to_string(n) + ")", 127)), 58 + n);
}

}  // namespace
