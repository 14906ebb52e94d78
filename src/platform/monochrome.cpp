#include "platform/monochrome.h"

#include <initializer_list>

#include "platform/screen.h"

namespace numbrax2 {

namespace {

bool plainGround(int bg) {
  return bg == colors::black || bg == colors::white || bg == colors::cyan;
}

bool redLetter(int fg) { return fg == colors::red || fg == colors::lightRed; }

bool bright(int fg) { return fg >= colors::darkGrey; }

}  // namespace

TextStyle monochromeStyle(int fg, int bg, TextStyle offered) {
  TextStyle wanted;
  if (plainGround(bg)) {
    wanted.underline = redLetter(fg);
    wanted.bold = bright(fg);
  } else if (bg == colors::red) {
    wanted.reverse = true;
    if (fg == colors::black)
      wanted.underline = true;
    else
      wanted.bold = true;
  } else {
    wanted.reverse = true;
    wanted.bold = bright(fg);
  }
  // What the terminal lacks is shown by what it has, so that nothing that stands out
  // turns plain: reverse by bold (else underline), underline by bold, bold by underline.
  TextStyle shown;
  auto showAs = [&](bool want, std::initializer_list<bool TextStyle::*> choices) {
    if (!want) return;
    for (bool TextStyle::* choice : choices)
      if (offered.*choice) {
        shown.*choice = true;
        return;
      }
  };
  showAs(wanted.reverse, {&TextStyle::reverse, &TextStyle::bold, &TextStyle::underline});
  showAs(wanted.bold, {&TextStyle::bold, &TextStyle::underline});
  showAs(wanted.underline, {&TextStyle::underline, &TextStyle::bold});
  return shown;
}

}  // namespace numbrax2
