// The IBM PC character set: names of the bytes the screens use, and the glyph of every byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbrax2 {

namespace cp437 {

inline constexpr char boxTopLeft = char(218), boxTopRight = char(191);
inline constexpr char boxBottomLeft = char(192), boxBottomRight = char(217);
inline constexpr char boxHorizontal = char(196), boxVertical = char(179);
inline constexpr char boxTeeLeft = char(195), boxTeeRight = char(180);
inline constexpr char doubleTopLeft = char(201), doubleTopRight = char(187);
inline constexpr char doubleBottomLeft = char(200), doubleBottomRight = char(188);
inline constexpr char doubleHorizontal = char(205), doubleVertical = char(186);
inline constexpr char doubleTeeLeft = char(204), doubleTeeRight = char(185);
inline constexpr char fullBlock = char(219);
inline constexpr char smallDot = char(249);
inline constexpr char arrowUp = char(24), arrowDown = char(25);
inline constexpr char arrowRight = char(26), arrowLeft = char(27);
inline constexpr char divisionSign = char(246);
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
