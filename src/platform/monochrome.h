// How the screen's colours are shown on a terminal without colours (vt220, vt100): by the
// attributes such a terminal has, so that what stands out in colour still stands out.
#pragma once

namespace numbrax2 {

// Reverse video, bold and underline: what a cell is drawn with, or what a terminal offers.
struct TextStyle {
  bool reverse = false;
  bool bold = false;
  bool underline = false;
  bool operator==(const TextStyle&) const = default;
};

// The style of a cell in foreground `fg` (0 to 15) on background `bg` (0 to 7), on a
// terminal that offers `offered`. The grounds everything stands on (the white desktop, the
// cyan boxes and menu bar, black) are plain; red, the highlight and error background, is
// reverse and bold (a black letter on it, the hot letter of a highlighted item, reverse and
// underlined); blue and the other backgrounds (the title line, the legend row, today in the
// calendar) are reverse. On a plain ground, red letters (hot letters) are underlined and
// bright ones bold. An attribute the terminal lacks is shown by one it has: reverse by
// bold (else underline), underline by bold, bold by underline.
TextStyle monochromeStyle(int fg, int bg, TextStyle offered);

}  // namespace numbrax2
