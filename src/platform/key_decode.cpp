#include "platform/key_decode.h"

#include "platform/keys.h"

namespace numbrax2 {

namespace {

struct NamedKey {
  const char* name;
  int scanCode;  // 0 for the one-character keys below
  const char* plain;
};

// Names may share a scan code: KEY_HOME, KEY_A1 and KEY_FIND all give 71.
constexpr NamedKey namedKeys[] = {
    {"KEY_UP", 72, nullptr},     {"KEY_DOWN", 80, nullptr},  {"KEY_LEFT", 75, nullptr},
    {"KEY_RIGHT", 77, nullptr},  {"KEY_HOME", 71, nullptr},  {"KEY_END", 79, nullptr},
    {"KEY_PPAGE", 73, nullptr},  {"KEY_NPAGE", 81, nullptr}, {"KEY_IC", 82, nullptr},
    {"KEY_DC", 83, nullptr},     {"KEY_A1", 71, nullptr},    {"KEY_A3", 73, nullptr},
    {"KEY_C1", 79, nullptr},     {"KEY_C3", 81, nullptr},    {"KEY_FIND", 71, nullptr},
    {"KEY_SELECT", 79, nullptr}, {"KEY_F(1)", 59, nullptr},  {"KEY_F(2)", 60, nullptr},
    {"KEY_F(3)", 61, nullptr},   {"KEY_F(4)", 62, nullptr},  {"KEY_F(5)", 63, nullptr},
    {"KEY_F(6)", 64, nullptr},   {"KEY_F(7)", 65, nullptr},  {"KEY_F(8)", 66, nullptr},
    {"KEY_F(9)", 67, nullptr},   {"KEY_F(10)", 68, nullptr}, {"KEY_F(11)", 133, nullptr},
    {"KEY_F(12)", 134, nullptr}, {"KEY_BACKSPACE", 0, "\b"}, {"KEY_ENTER", 0, "\r"},
};

}  // namespace

std::string decodeKey(int code, const std::string& name, int eraseByte) {
  if (code >= 0 && code < 256) {
    if (code == '\n' || code == '\r') return keys::enter;
    if (code == 8 || code == 127) return code == eraseByte ? keys::backspace : keys::ctrlBackspace;
    if (code >= 128) return "";
    return std::string(1, static_cast<char>(code));
  }
  for (const auto& k : namedKeys)
    if (name == k.name) return k.plain ? std::string(k.plain) : keys::extended(k.scanCode);
  return "";
}

namespace {

// A sequence that ends with one final byte from `low` to `high` at `finalAt`.
SequenceState oneFinalByte(std::string_view bytes, std::size_t finalAt, unsigned char low,
                           unsigned char high) {
  if (bytes.size() == finalAt) return SequenceState::Incomplete;
  const unsigned char c = static_cast<unsigned char>(bytes[finalAt]);
  if (bytes.size() > finalAt + 1 || c < low || c > high) return SequenceState::Broken;
  return SequenceState::Complete;
}

// A control sequence, after ESC [: parameter bytes (0x30 to 0x3F), then intermediate bytes
// (0x20 to 0x2F), then one final byte (0x40 to 0x7E).
SequenceState controlSequence(std::string_view bytes) {
  bool intermediate = false;
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const bool last = i + 1 == bytes.size();
    if (c >= 0x40 && c <= 0x7E) return last ? SequenceState::Complete : SequenceState::Broken;
    if (c >= 0x30 && c <= 0x3F && !intermediate) continue;
    if (c >= 0x20 && c <= 0x2F) {
      intermediate = true;
      continue;
    }
    return SequenceState::Broken;
  }
  return SequenceState::Incomplete;
}

}  // namespace

SequenceState sequenceState(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != '\033') return SequenceState::Broken;
  // Single shift: one byte of 0x20 to 0x7E follows.
  if (bytes[1] == 'O') return oneFinalByte(bytes, 2, 0x20, 0x7E);
  if (bytes[1] != '[') return SequenceState::Broken;
  // The linux console's F1 to F5: ESC [ [ and one letter.
  if (bytes.size() >= 3 && bytes[2] == '[') return oneFinalByte(bytes, 3, 0x40, 0x7E);
  return controlSequence(bytes);
}

}  // namespace numbrax2
