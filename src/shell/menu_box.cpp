#include "shell/menu_box.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr std::size_t maxItems = 15;
// Each item stands two columns in from the box's left edge, behind the border and a blank;
// the box is as much wider than its longest text on either side.
constexpr int itemIndent = 2;

struct Item {
  std::string text;  // as shown, without the caret
  std::size_t hot = 0;
  bool separator = false;
};

const std::string arrowsFull = {cp437::arrowLeft, cp437::arrowDown, cp437::arrowUp,
                                cp437::arrowRight};
const std::string arrowsUpDown = {cp437::arrowDown, ' ', cp437::arrowUp};

std::string legendOf(MenuBoxMode mode) {
  using legend::exitKey, legend::selectKey;
  const LegendText fullArrows = legend::arrowKeys(legend::boxArrowsCol, arrowsFull);
  const LegendText upDownArrows = legend::arrowKeys(legend::boxArrowsCol, arrowsUpDown);
  switch (mode) {
    case MenuBoxMode::FullArrows: return legendLine({exitKey(), fullArrows, selectKey()});
    case MenuBoxMode::UpDown:
    case MenuBoxMode::ListPaged: return legendLine({exitKey(), upDownArrows, selectKey()});
    case MenuBoxMode::UpDownNoExit: return legendLine({upDownArrows, selectKey()});
    case MenuBoxMode::ListView: break;
  }
  return legendLine({exitKey()});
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
    if (text.empty() || items.size() == maxItems) break;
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

// One box from the first drawing to the key that ends it: its items, its size, where
// its separator lies and which item is highlighted.
class MenuBox {
 public:
  MenuBox(App& app, int top, int left, const MenuDefinition& menu, const MenuColors& colors,
          int style, MenuBoxMode mode, int& currentItem);

  // Draws the box and reads keys until one ends it.
  MenuChoice run();

 private:
  void drawBox();
  void drawSeparators();
  void drawItem(int n, bool highlighted);
  void drawItems();
  void step(int direction);
  bool choosable(int n) const { return n >= 1 && n <= count_ && n != separator_; }
  // The item at position `n` counted without the separator.
  int itemNumber(int n) const { return separator_ && n > separator_ ? n - 1 : n; }
  // What a key does: a result that ends the box, or nothing (the highlight may have moved).
  std::optional<MenuChoice> react(const std::string& key, bool& moved);

  App& app_;
  const int top_, left_;
  const MenuDefinition& menu_;
  const MenuColors& colors_;
  const int style_;
  const MenuBoxMode mode_;
  int& current_;
  const std::vector<Item> items_;
  const int count_;
  std::size_t textWidth_ = 0;
  int width_ = 0;
  int separator_ = 0;  // position of the separator line; 0 when there is none
  std::string hotLetters_;
  std::vector<int> hotPositions_;  // the position of each hot letter's item
  // A menu whose one item is a separator has nothing to highlight or choose; the keys
  // that leave the box still do.
  bool nothingChoosable_ = false;
};

MenuBox::MenuBox(App& app, int top, int left, const MenuDefinition& menu, const MenuColors& colors,
                 int style, MenuBoxMode mode, int& currentItem)
    : app_(app),
      top_(top),
      left_(left),
      menu_(menu),
      colors_(colors),
      style_(style),
      mode_(mode),
      current_(currentItem),
      items_(itemsOf(menu, listMode(mode) ? MenuItemText::Data : menu.itemText)),
      count_(static_cast<int>(items_.size())) {
  textWidth_ = std::max(menu.title.size(), menu.separatorLabel.size());
  for (const Item& item : items_) textWidth_ = std::max(textWidth_, item.text.size());
  width_ = static_cast<int>(textWidth_) + 2 * itemIndent;
  for (int n = 1; n <= count_; ++n) {
    if (items_[n - 1].separator) {
      separator_ = n;
    } else {
      hotLetters_ += hotLetterOf(items_[n - 1]);
      hotPositions_.push_back(n);
    }
  }
  nothingChoosable_ = count_ == 1 && separator_ == 1;
}

void MenuBox::drawBox() {
  if (!listMode(mode_))
    drawFrame(app_, top_, left_, width_, count_ + 1, colors_.frame, colors_.background, style_);
  writeLegend(app_, legendOf(mode_));
  writeAt(app_, top_, centredColumn(left_, width_, menu_.title), menu_.title, colors_.title,
          colors_.background);
  drawSeparators();
  writeAt(app_, top_ + separator_, centredColumn(left_, width_, menu_.separatorLabel),
          menu_.separatorLabel, colors_.title, colors_.background);
}

// Every separator item is drawn as a line that joins the side borders.
void MenuBox::drawSeparators() {
  const bool doubled = style_ == frame::doubleLine;
  for (int n = 1; n <= count_; ++n) {
    if (!items_[n - 1].separator) continue;
    std::string line(1, doubled ? cp437::doubleTeeLeft : cp437::boxTeeLeft);
    line += std::string(textWidth_ + 2, doubled ? cp437::doubleHorizontal : cp437::boxHorizontal);
    line += doubled ? cp437::doubleTeeRight : cp437::boxTeeRight;
    writeAt(app_, top_ + n, left_, line, colors_.frame, colors_.background);
  }
}

void MenuBox::drawItem(int n, bool highlighted) {
  const Item& item = items_[n - 1];
  std::string text = padded(item.text, textWidth_);
  int bg = highlighted ? colors_.highlight : colors_.background;
  int fg = highlighted ? colors::white : colors_.item;
  if (listMode(mode_)) {
    writeAt(app_, top_ + n, left_ + itemIndent, text, fg, bg);
    return;
  }
  std::size_t hot = std::min(item.hot, text.size());
  writePieces(app_, top_ + n, left_ + itemIndent,
              {{text.substr(0, hot), fg, bg},
               {text.substr(hot, hot < text.size() ? 1 : 0),
                highlighted ? colors::black : colors_.hotLetter, bg},
               {hot < text.size() ? text.substr(hot + 1) : "", fg, bg}});
}

void MenuBox::drawItems() {
  for (int n = 1; n <= count_; ++n)
    if (n != separator_) drawItem(n, false);
  if (!nothingChoosable_) drawItem(current_, true);
}

// Moves the highlight one item on, stepping over the separator and round the ends.
void MenuBox::step(int direction) {
  do {
    current_ += direction;
    if (current_ > count_) current_ = 1;
    if (current_ < 1) current_ = count_;
  } while (current_ == separator_);
}

std::optional<MenuChoice> MenuBox::react(const std::string& key, bool& moved) {
  auto byKey = [&] { return MenuChoice{MenuExit(keys::scanCode(key)), 0}; };
  if (key == keys::esc) return MenuChoice{MenuExit::esc, 0};
  if (mode_ == MenuBoxMode::ListView) return std::nullopt;
  if (nothingChoosable_ && (key == keys::down || key == keys::up || key == keys::enter))
    return std::nullopt;
  if (key == keys::down || key == keys::up) {
    step(key == keys::down ? +1 : -1);
    moved = true;
    return std::nullopt;
  }
  if (key == keys::enter) return MenuChoice{MenuExit::chosen, itemNumber(current_)};
  const bool arrowsLeftRight =
      mode_ == MenuBoxMode::FullArrows || mode_ == MenuBoxMode::UpDownNoExit;
  if (arrowsLeftRight && (key == keys::left || key == keys::right)) return byKey();
  if (mode_ == MenuBoxMode::ListPaged && (key == keys::pgUp || key == keys::pgDn)) return byKey();
  if (!listMode(mode_) && key.size() == 1 && key[0] != '\0') {
    auto at = hotLetters_.find(key[0]);
    if (at == std::string::npos) return std::nullopt;
    current_ = hotPositions_[at];
    drawItems();
    return MenuChoice{MenuExit::chosen, static_cast<int>(at) + 1};
  }
  return std::nullopt;
}

MenuChoice MenuBox::run() {
  if (count_ == 0) return MenuChoice{MenuExit::esc, 0};
  drawBox();
  if (!choosable(current_)) current_ = choosable(1) || nothingChoosable_ ? 1 : 2;
  for (;;) {
    drawItems();
    flushKeys(app_);
    for (bool moved = false; !moved;) {
      const std::string key = keys::upper(pollKey(app_));
      if (key.empty()) continue;
      if (auto choice = react(key, moved)) return *choice;
    }
  }
}

}  // namespace

MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu,
                   const MenuColors& colors, int style, MenuBoxMode mode, int& currentItem) {
  return MenuBox(app, top, left, menu, colors, style, mode, currentItem).run();
}

MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode,
                   int& currentItem) {
  return menuBox(app, top, left, menu, MenuColors{}, frame::single, mode, currentItem);
}

MenuChoice menuBox(App& app, int top, int left, const MenuDefinition& menu, MenuBoxMode mode) {
  int current = 1;
  return menuBox(app, top, left, menu, mode, current);
}

}  // namespace numbrax2
