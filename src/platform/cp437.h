// The IBM PC character set: names of the bytes the screens use, and the glyph of every byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbrax2 {

namespace cp437 {

// The character that holds byte `code` (0 to 255) in a string of bytes; char is signed
// here, so bytes 128 to 255 are negative characters.
constexpr char byteChar(int code) { return static_cast<char>(code); }

inline constexpr char boxTopLeft = byteChar(218), boxTopRight = byteChar(191);
inline constexpr char boxBottomLeft = byteChar(192), boxBottomRight = byteChar(217);
inline constexpr char boxHorizontal = byteChar(196), boxVertical = byteChar(179);
inline constexpr char boxTeeLeft = byteChar(195), boxTeeRight = byteChar(180);
inline constexpr char doubleTopLeft = byteChar(201), doubleTopRight = byteChar(187);
inline constexpr char doubleBottomLeft = byteChar(200), doubleBottomRight = byteChar(188);
inline constexpr char doubleHorizontal = byteChar(205), doubleVertical = byteChar(186);
inline constexpr char doubleTeeLeft = byteChar(204), doubleTeeRight = byteChar(185);
inline constexpr char fullBlock = byteChar(219);
inline constexpr char smallDot = byteChar(249);
inline constexpr char arrowUp = byteChar(24), arrowDown = byteChar(25);
inline constexpr char arrowRight = byteChar(26), arrowLeft = byteChar(27);
inline constexpr char divisionSign = byteChar(246);
inline constexpr char solidBar = boxHorizontal;

// The Unicode character that shows byte `code` (codes 1 to 31 as their glyphs).
char32_t glyph(std::uint8_t code);

// UTF-8 text of a string of code page 437 bytes (for messages and test output).
std::string toUtf8(const std::string& bytes);

// The code page 437 bytes of UTF-8 text, each character the byte that shows it (as toUtf8
// gives it back); nothing when the text is no UTF-8 or holds a character without a byte.
std::optional<std::string> fromUtf8(std::string_view text);

}  // namespace cp437

}  // namespace numbrax2
