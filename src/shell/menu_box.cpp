#include "shell/menu_box.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace {

constexpr int maxItems = 15;

struct Item {
  std::string text;  // as shown, without the caret
  std::size_t hot = 0;
  bool separator = false;
};

const std::string arrowsFull = {cp437::arrowLeft, cp437::arrowDown, cp437::arrowUp,
                                cp437::arrowRight};
const std::string arrowsUpDown = {cp437::arrowDown, ' ', cp437::arrowUp};

std::string legendOf(MenuBoxMode mode) {
  const std::string select = "<Enter> - select" + blanks(3);
  switch (mode) {
    case MenuBoxMode::FullArrows:
      return blanks(3) + "<Esc> - exit" + blanks(11) + "Arrow keys (" + arrowsFull +
             ") to move" + blanks(10) + select;
    case MenuBoxMode::UpDown:
    case MenuBoxMode::ListPaged:
      return blanks(3) + "<Esc> - exit" + blanks(11) + "Arrow keys (" + arrowsUpDown +
             ") to move" + blanks(11) + select;
    case MenuBoxMode::UpDownNoExit:
      return blanks(3) + blanks(12) + blanks(11) + "Arrow keys (" + arrowsUpDown + ") to move" +
             blanks(11) + select;
    case MenuBoxMode::ListView:
      break;
  }
  return blanks(3) + "<Esc> - exit" + blanks(65);
}

bool listMode(MenuBoxMode mode) {
  return mode == MenuBoxMode::ListPaged || mode == MenuBoxMode::ListView;
}

// Only the program's own texts hold separators and carets. Data (the names of saved
// formats, printer functions, printer models, help topics) is shown as it stands: a
// separator there would shift the numbers of the entries below it, so that the caller
// acted on the wrong one, and a caret in a stored name would vanish from it.
std::vector<Item> itemsOf(const MenuDefinition& menu, MenuItemText reading) {
  const bool separators = reading == MenuItemText::Markup;
  const bool carets = reading != MenuItemText::Data;
  std::vector<Item> items;
  for (const std::string& text : menu.items) {
    if (text.empty() || int(items.size()) == maxItems) break;
    Item item;
    item.separator = separators && text[0] == '-';
    auto caret = carets ? text.find('^') : std::string::npos;
    if (caret != std::string::npos) {
      item.text = text.substr(0, caret) + text.substr(caret + 1);
      item.hot = caret;
    } else {
      item.text = text;
    }
    items.push_back(item);
  }
  return items;
}

char hotLetterOf(const Item& item) {
  if (item.hot >= item.text.size()) return '\0';
  return keys::upper(std::string(1, item.text[item.hot]))[0];
}

}  // namespace

int menuBox(App& app, int top, int left, const MenuDefinition& menu, const MenuColors& colors,
            int style, MenuBoxMode mode, int& currentItem) {
  const std::vector<Item> items =
      itemsOf(menu, listMode(mode) ? MenuItemText::Data : menu.itemText);
  const int count = int(items.size());
  if (count == 0) return menuResult::esc;

  std::size_t textWidth = std::max(menu.title.size(), menu.separatorLabel.size());
  for (const Item& item : items) textWidth = std::max(textWidth, item.text.size());
  const int width = int(textWidth) + 4;

  if (!listMode(mode)) drawFrame(app, top, left, width, count + 1, colors.frame, colors.background, style);
  writeLegend(app, legendOf(mode));
  writeAt(app, top, left + (width - int(menu.title.size())) / 2, menu.title, colors.title,
          colors.background);

  int separator = 0;
  const bool doubled = style == frame::doubleLine;
  for (int n = 1; n <= count; ++n) {
    if (!items[n - 1].separator) continue;
    separator = n;
    std::string line(1, doubled ? cp437::doubleTeeLeft : cp437::boxTeeLeft);
    line += std::string(textWidth + 2, doubled ? cp437::doubleHorizontal : cp437::boxHorizontal);
    line += doubled ? cp437::doubleTeeRight : cp437::boxTeeRight;
    writeAt(app, top + n, left, line, colors.frame, colors.background);
  }
  writeAt(app, top + separator, left + (width - int(menu.separatorLabel.size())) / 2,
          menu.separatorLabel, colors.title, colors.background);

  std::string hotLetters;
  std::vector<int> hotPositions;
  for (int n = 1; n <= count; ++n)
    if (!items[n - 1].separator) {
      hotLetters += hotLetterOf(items[n - 1]);
      hotPositions.push_back(n);
    }

  auto choosable = [&](int n) { return n >= 1 && n <= count && n != separator; };
  // A menu whose one item is a separator has nothing to highlight or choose; the keys
  // that leave the box still do.
  const bool nothingChoosable = count == 1 && separator == 1;
  if (!choosable(currentItem)) currentItem = choosable(1) || nothingChoosable ? 1 : 2;
  auto resultOf = [&](int n) { return separator && n > separator ? n - 1 : n; };

  auto drawItem = [&](int n, bool highlighted) {
    const Item& item = items[n - 1];
    std::string text = padded(item.text, textWidth);
    int bg = highlighted ? colors.highlight : colors.background;
    int fg = highlighted ? colors::white : colors.item;
    if (listMode(mode)) {
      writeAt(app, top + n, left + 2, text, fg, bg);
      return;
    }
    std::size_t hot = std::min(item.hot, text.size());
    writePieces(app, top + n, left + 2,
                {{text.substr(0, hot), fg, bg},
                 {text.substr(hot, hot < text.size() ? 1 : 0),
                  highlighted ? colors::black : colors.hotLetter, bg},
                 {hot < text.size() ? text.substr(hot + 1) : "", fg, bg}});
  };
  auto drawItems = [&] {
    for (int n = 1; n <= count; ++n)
      if (n != separator) drawItem(n, false);
    if (!nothingChoosable) drawItem(currentItem, true);
  };
  auto step = [&](int direction) {
    do {
      currentItem += direction;
      if (currentItem > count) currentItem = 1;
      if (currentItem < 1) currentItem = count;
    } while (currentItem == separator);
  };

  const bool hotLettersOn = !listMode(mode);
  const bool arrowsLeftRight = mode == MenuBoxMode::FullArrows || mode == MenuBoxMode::UpDownNoExit;
  for (;;) {
    drawItems();
    flushKeys(app);
    for (;;) {
      const std::string key = keys::upper(pollKey(app));
      if (key.empty()) continue;
      if (key == keys::esc) return menuResult::esc;
      if (mode == MenuBoxMode::ListView) continue;
      if (nothingChoosable && (key == keys::down || key == keys::up || key == keys::enter)) continue;
      if (key == keys::down) {
        step(+1);
        break;
      }
      if (key == keys::up) {
        step(-1);
        break;
      }
      if (key == keys::enter) return resultOf(currentItem);
      if (arrowsLeftRight && (key == keys::left || key == keys::right))
        return keys::scanCode(key);
      if (mode == MenuBoxMode::ListPaged && (key == keys::pgUp || key == keys::pgDn))
        return keys::scanCode(key);
      if (hotLettersOn && key.size() == 1 && key[0] != '\0') {
        auto at = hotLetters.find(key[0]);
        if (at == std::string::npos) continue;
        currentItem = hotPositions[at];
        drawItems();
        return int(at) + 1;
      }
    }
  }
}

int menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode,
            int& currentItem) {
  return menuBox(app, top, left, menu, MenuColors{}, frame::single, mode, currentItem);
}

int menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode) {
  int current = 1;
  return menuBox(app, top, left, menu, mode, current);
}
