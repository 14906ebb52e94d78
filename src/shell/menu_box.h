// The one routine behind every pull-down menu and every small choice list.
#pragma once
#include <string>
#include <vector>

#include "shell/app.h"

namespace numbrax2 {

enum class MenuBoxMode { FullArrows, UpDown, UpDownNoExit, ListPaged, ListView };

// How the item texts of a menu are read.
enum class MenuItemText {
  // The program's own texts: one beginning with "-" is the separator line, and a "^"
  // marks the next character as the hot letter.
  Markup,
  // Texts read from a data file (printer names, help topics): every text is an item,
  // whatever it begins with, so the item chosen is the entry its caller acts on; the
  // first "^" still marks the hot letter.
  DataWithHotLetter,
  // Stored texts shown exactly as stored (names of formats, printer functions): no
  // separator, no caret; the first character is the hot letter.
  Data,
};

struct MenuDefinition {
  std::string title;
  std::string separatorLabel;
  // Up to 15 texts, ending at the first empty one, read as `itemText` says. In the list
  // modes the texts are always read as Data.
  std::vector<std::string> items;
  MenuItemText itemText = MenuItemText::Markup;
};

struct MenuColors {
  int background = colors::cyan;
  int frame = colors::blue;
  int title = colors::blue;
  int item = colors::black;
  int hotLetter = colors::red;
  int highlight = colors::red;
};

// How a menu box ended: an item was chosen, or a key that leaves the box was pressed.
// Each key carries its code (Esc its character, the others their scan codes).
enum class MenuExit { chosen = 0, esc = 27, pgUp = 73, left = 75, right = 77, pgDn = 81 };

struct MenuChoice {
  MenuExit exit = MenuExit::esc;
  int item = 0;  // the item chosen, counted without the separator; 0 when a key ended the box

  // The item chosen, or 0 when a key ended the box.
  int chosen() const { return exit == MenuExit::chosen ? item : 0; }
  // The result as one number: the item chosen, or the code of the key.
  int code() const { return exit == MenuExit::chosen ? item : static_cast<int>(exit); }
};

// Draws the box (except in the list modes, where the caller has drawn it), writes its
// legend on row 25 and lets the user choose. Answers the chosen item or the key that
// ended the box. `currentItem` is the highlighted position (counting the separator) on
// entry and on return. The box stays on the screen.
MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu,
                   const MenuColors& colors, int style, MenuBoxMode mode, int& currentItem);

// menuBox with the program's standard colours and single-line style.
MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode,
                   int& currentItem);
// The same, highlighting item 1 first.
MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode);

}  // namespace numbrax2
