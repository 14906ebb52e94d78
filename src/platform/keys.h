// Keys as the program reads them: one character, or the character 0 followed by a scan code.
#pragma once
#include <string>
#include <vector>

namespace numbrax2 {

namespace keys {

inline std::string extended(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

inline const std::string enter = "\r", esc = "\x1b", tab = "\t";
inline const std::string backspace = "\b", ctrlBackspace = "\x7f";
inline const std::string up = extended(72), down = extended(80), left = extended(75),
                         right = extended(77), home = extended(71), end = extended(79),
                         pgUp = extended(73), pgDn = extended(81), ins = extended(82),
                         del = extended(83);
inline const std::string f1 = extended(59), f2 = extended(60), f3 = extended(61), f4 = extended(62),
                         f5 = extended(63), f6 = extended(64), f7 = extended(65), f8 = extended(66),
                         f9 = extended(67), f10 = extended(68);

inline bool isExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }
// The scan code of an extended key, else 0.
inline int scanCode(const std::string& key) {
  return isExtended(key) ? static_cast<unsigned char>(key[1]) : 0;
}

// A one-character key in upper case; extended keys and the empty string are unchanged.
std::string upper(const std::string& key);

// Text the user pasted in one piece arrives as one key: the character 0, the byte 255 and
// the text as it came. It is neither one character nor an extended key, so no screen takes
// it for a key it lists; only the screens where the user types text ask for it
// (Keyboard::waitKeyOrPaste).
inline const std::string pasteLead = std::string("\0\xff", 2);
inline std::string pasted(const std::string& text) { return pasteLead + text; }
inline bool isPaste(const std::string& key) {
  return key.size() > pasteLead.size() && key.compare(0, pasteLead.size(), pasteLead) == 0;
}
// The printable characters of a paste (codes 32 to 126), each as the key typing it gives;
// line ends, tabs and other bytes are left out. Nothing for a key that is no paste.
std::vector<std::string> pastedKeys(const std::string& key);

}  // namespace keys

}  // namespace numbrax2
