// How the screen's colours are named to a colour terminal.
#pragma once

namespace numbrax2 {

// The terminal's colour number (as curses and the ANSI colour codes number them: 0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8 to 15 the bright ones) of
// the screen's text-mode colour `textColor` (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 white, 8 to 15 the bright ones): the two keep blue and red in
// opposite bits, so those bits change places and the others stay.
int terminalColor(int textColor);

}  // namespace numbrax2
