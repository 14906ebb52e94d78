// Turning what the terminal library reads into the program's keys.
#pragma once
#include <string>
#include <string_view>

namespace numbrax2 {

// `code` below 256 is a byte as typed; otherwise `name` is the library's name of the key
// ("KEY_UP", "KEY_F(5)", ...). `eraseByte` is the byte the terminal sends for its erase
// key (127 on most terminals, 8 on some): that byte is Backspace (8), the other of 8 and
// 127 is Ctrl-Backspace (127). The empty string means a key the program does not use.
std::string decodeKey(int code, const std::string& name, int eraseByte);

// How far the bytes of a key sequence have come: `bytes` starts with Esc and what follows
// it (ESC [ for a control sequence, ESC O for a single shift). Incomplete while more bytes
// belong to it, Complete once its last byte is there, Broken when the last byte cannot be
// part of it (the bytes before it are then the whole sequence, cut short).
enum class SequenceState { Incomplete, Complete, Broken };
SequenceState sequenceState(std::string_view bytes);

}  // namespace numbrax2
