// Turning terminal input into the program's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(SequenceState, Table) {
  struct Case {
    std::string bytes;
    SequenceState state;
  };
  using S = SequenceState;
  // clang-format off
  const Case cases[] = {
      {"\033[", S::Incomplete},         {"\033[A", S::Complete},
      {"\033O", S::Incomplete},         {"\033OP", S::Complete},
      {"\033[1", S::Incomplete},        {"\033[1;", S::Incomplete},
      {"\033[1;5", S::Incomplete},      {"\033[1;5A", S::Complete},   // Ctrl-Up
      {"\033[15", S::Incomplete},       {"\033[15~", S::Complete},    // F5
      {"\033[200", S::Incomplete},      {"\033[200~", S::Complete},   // a paste begins
      {"\033[?", S::Incomplete},        {"\033[?1;2c", S::Complete},  // private parameters
      {"\033[1 ", S::Incomplete},       {"\033[1 q", S::Complete},    // an intermediate byte
      {"\033[[", S::Incomplete},        {"\033[[A", S::Complete},     // linux's F1
      {"\033[1\001", S::Broken},        {"\033[1\033", S::Broken},    // a control byte cuts it
      {"\033[1 2", S::Broken},                                          // a parameter after an intermediate
      {"\033O\r", S::Broken},           {"\033[[\r", S::Broken},
      {"\033x", S::Broken},             {"x[A", S::Broken},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(sequenceState(c.bytes), c.state) << c.bytes.substr(1);
}

TEST(PastedKeys, ThePrintableCharactersEachAsTheKeyTypingIt) {
  struct Case {
    std::string text;
    std::vector<std::string> keys;
  };
  // clang-format off
  const Case cases[] = {
      {"WEEK1.PDF", {"W", "E", "E", "K", "1", ".", "P", "D", "F"}},
      {"a b", {"a", " ", "b"}},
      {"line\r\nnext\n", {"l", "i", "n", "e", "n", "e", "x", "t"}},  // line ends go
      {"a\tb\001\177c", {"a", "b", "c"}},                             // tabs and controls go
      {"caf\xc3\xa9!", {"c", "a", "f", "!"}},                           // so do other bytes
      {"~ }", {"~", " ", "}"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string key = keys::pasted(c.text);
    EXPECT_TRUE(keys::isPaste(key)) << c.text;
    EXPECT_FALSE(keys::isExtended(key)) << c.text;
    EXPECT_NE(key.size(), 1u) << c.text;
    EXPECT_EQ(keys::pastedKeys(key), c.keys) << c.text;
  }
}

TEST(PastedKeys, NoKeyIsAPaste) {
  for (const std::string& key : {keys::enter, keys::esc, keys::up, keys::f10, std::string("a"),
                                 std::string(""), keys::pasteLead, keys::extended(255)}) {
    EXPECT_FALSE(keys::isPaste(key)) << key;
    EXPECT_TRUE(keys::pastedKeys(key).empty()) << key;
  }
  EXPECT_EQ(keys::upper(keys::pasted("y")), keys::pasted("y"));  // no letter of a menu
}

}  // namespace
