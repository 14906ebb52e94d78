#include "shell/line_editor.h"

#include <optional>

#include "core/text.h"
#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// Where each mode puts its field and its caption. Modes 5, 6 and 7 only choose a layout
// and then edit as mode 4 (a rename).
struct Layout {
  EditMode mode;
  int row, col, width;
  int captionRow, captionCol;
  const char* caption;  // nullptr: none
  int captionBlanks;    // blanks written after the caption
};

constexpr char useEditKeys[] = "Use edit keys to modify";

constexpr Layout layouts[] = {
    {EditMode::FormatName, 20, 15, 20, 22, 14, useEditKeys, 0},
    {EditMode::Header, 18, 6, 70, 0, 0, nullptr, 0},
    {EditMode::PrinterCodes, 19, 6, 70, 17, 6,
     "Function name,..............decimal control codes.....................", 0},
    {EditMode::PrinterName, 19, 6, 70, 17, 6, "Printer name (max of 15 characters)", 35},
    {EditMode::Rename, 20, 29, 20, 22, 28, useEditKeys, 0},
    {EditMode::UtilityFileName, 20, 33, 12, 22, 28, useEditKeys, 0},
    {EditMode::OutputFileLeft, 14, 7, 24, 16, 7, useEditKeys, 0},
    {EditMode::OutputFileRight, 19, 51, 24, 21, 51, useEditKeys, 0},
    {EditMode::Search, 20, 29, 20, 22, 29, "Input search string", 0},
};

// Where the editor draws besides each mode's field, its caption and the legend row: the rows
// around the field that finishing blanks.
namespace place {
// Every exit blanks the row above the field over 20 columns from the field's start, where
// the printer name's dots stand.
constexpr int aboveWidth = 20;
// Every exit but a move to another line blanks the row two above the field, where a printer
// line's caption stands, over the field and its brackets; Esc blanks row 23, columns 36 to
// 47, as well.
constexpr int captionAboveRows = 2;
constexpr int escEraseRow = 23, escEraseCol = 36, escEraseWidth = 12;
// A format's name or a search blanks the row two under the field, where their captions
// stand, over 30 columns from five columns before the field.
constexpr int captionBelowRows = 2, captionBelowLead = 5, captionBelowWidth = 30;
}  // namespace place

// Under the printer name's caption: how long the name may be.
constexpr char printerNameDots[] = "...............";

constexpr char legendLead[] = " EDIT KEYS: ";
constexpr char legendKeys[] =
    " Lt-Rt Arrow | Del | BckSpace | Ctrl-BckSpace | Home | End | Enter  ";

// F1 and F2 of the header line: the date placeholder at the left or right end.
constexpr char datePlaceholder[] = "@DATE----|";
// The header editor's stand-in for an empty header.
constexpr char blankHeader[] = " Blank header";

const Layout* layoutOf(EditMode mode) {
  for (const Layout& l : layouts)
    if (l.mode == mode) return &l;
  return nullptr;
}

class LineEditor {
 public:
  LineEditor(App& app, const Layout& layout, EditMode mode, std::string initial)
      : app_(app), l_(layout), mode_(mode), initial_(std::move(initial)) {
    // A caller's text longer than the field is cut to it, so that nothing is drawn over
    // the closing bracket and the keys never reach past the field.
    work_ = initial_.substr(0, l_.width);
  }

  // Edits until a key ends editing; answers how it ended and leaves the text to return in
  // `result`.
  EditExit run(std::string& result);

 private:
  void drawCaption();
  void drawLegendAndBrackets();
  void showField();
  void reprint();
  void placeCursor() { app_.screen.locate(l_.row, l_.col + cursor_); }
  // The text as the editing keys see it: the first `length_` characters.
  void beginChange() { work_.resize(length_); }
  void editKey(const std::string& key);
  void blankCharacter(int at, int cursorAfter);
  void typeCharacter(char c);
  std::optional<EditExit> commonKey(const std::string& key, std::string& result);
  // Enter or Esc answering a name or the search string, as the mode edited as says.
  EditExit answer() const;
  void finish(EditExit exit);
  bool headerEditKey(const std::string& key);
  std::optional<EditExit> headerExitKey(const std::string& key, std::string& result);
  std::optional<EditExit> printerKey(const std::string& key, std::string& result);

  App& app_;
  const Layout& l_;
  EditMode mode_;
  std::string initial_;
  std::string work_;
  int cursor_ = 0;
  int length_ = 0;
};

void LineEditor::drawCaption() {
  if (!l_.caption) return;
  writeAt(app_, l_.captionRow, l_.captionCol, l_.caption + blanks(l_.captionBlanks), colors::black,
          colors::white);
  if (mode_ == EditMode::PrinterName)
    writeAt(app_, l_.captionRow + 1, l_.captionCol, printerNameDots, colors::black, colors::white);
}

void LineEditor::drawLegendAndBrackets() {
  writePieces(app_, legend::row, legend::firstCol,
              legendPieces({{legend::firstCol, legendLead, colors::white, colors::red},
                            {legend::firstCol + lengthOf(legendLead), legendKeys}}));
  writeAt(app_, l_.row, l_.col - 1, "<", colors::white, colors::blue);
  writeAt(app_, l_.row, l_.col + l_.width, ">", colors::white, colors::blue);
}

void LineEditor::showField() {
  cursor_ = length_ = lengthOf(work_);
  app_.screen.cursorShape(0, 7);
  app_.screen.showCursor(true);
  std::string shown = work_;
  shown.resize(l_.width, ' ');
  writeAt(app_, l_.row, l_.col, shown, colors::black, colors::cyan);
  placeCursor();
}

void LineEditor::reprint() {
  writeAt(app_, l_.row, l_.col, work_, colors::black, colors::cyan);
  placeCursor();
}

// The keys that edit the text, common to every mode.
void LineEditor::editKey(const std::string& key) {
  if (key == keys::left) {
    if (cursor_ > 0) --cursor_;
  } else if (key == keys::right) {
    if (cursor_ < length_) ++cursor_;
  } else if (key == keys::end) {
    cursor_ = length_;
  } else if (key == keys::home) {
    cursor_ = 0;
  } else if (key == keys::ctrlBackspace) {
    writeAt(app_, l_.row, l_.col, blanks(length_), colors::black, colors::cyan);
    work_.clear();
    length_ = cursor_ = 0;
  } else if (key == keys::del) {
    if (length_ > 0 && cursor_ < length_) blankCharacter(cursor_, cursor_ + 1);
  } else if (key == keys::backspace) {
    if (length_ > 0 && cursor_ > 0) blankCharacter(cursor_ - 1, cursor_ - 1);
  } else if (key.size() == 1 && key[0] >= 32 && key[0] <= 126) {
    if (length_ > l_.width || cursor_ >= l_.width) return;  // the field is full
    typeCharacter(key[0]);
  }
  placeCursor();
}

// Del and Backspace blank a character rather than close the gap, so the text never shifts.
void LineEditor::blankCharacter(int at, int cursorAfter) {
  beginChange();
  work_[at] = ' ';
  cursor_ = cursorAfter;
  reprint();
}

// A typed character is added at the end of the text or replaces the one under the cursor.
void LineEditor::typeCharacter(char c) {
  beginChange();
  if (cursor_ == length_) {
    work_ += c;
    ++length_;
  } else {
    work_[cursor_] = c;
  }
  ++cursor_;
  reprint();
}

// The header line's own editing keys: true when `key` was one of them.
bool LineEditor::headerEditKey(const std::string& key) {
  if (key == keys::f1 || key == keys::f2) {
    const bool left = key == keys::f1;
    // The placeholder at one end of the field, blanks over the rest of it.
    const int placeholderLength = lengthOf(datePlaceholder);
    const std::string rest = blanks(l_.width - placeholderLength);
    work_ = left ? datePlaceholder + rest : rest + datePlaceholder;
    writeAt(app_, l_.row, l_.col, work_, colors::black, colors::cyan);
    cursor_ = left ? placeholderLength : 0;
    length_ = left ? placeholderLength : l_.width;
    placeCursor();
    return true;
  }
  if (key == keys::f3) {
    if (app_.routines.printSampleHeader)
      app_.routines.printSampleHeader(app_, trimmedRight(work_) == blankHeader ? "" : work_);
    drawLegendAndBrackets();
    showField();
    return true;
  }
  return false;
}

// The keys that end editing a header line; none when `key` is not one of them.
std::optional<EditExit> LineEditor::headerExitKey(const std::string& key, std::string& result) {
  if (key == keys::enter) {
    result = work_;
    return EditExit::Header;
  }
  if (key == keys::f5) return EditExit::MakeActive;
  if (key == keys::up || key == keys::pgUp) return EditExit::Previous;
  if (key == keys::down || key == keys::pgDn) return EditExit::Next;
  if (key == keys::f4) return EditExit::EraseAll;
  if (key == keys::esc) return EditExit::Esc;
  return std::nullopt;
}

// The keys that end editing a custom printer's line (its name or its codes); none when
// `key` is not one of them.
std::optional<EditExit> LineEditor::printerKey(const std::string& key, std::string& result) {
  if (key == keys::enter) {
    const std::string text = trimmed(work_);
    result = text.empty() ? initial_ : text;
    return EditExit::PrinterLine;
  }
  if (key == keys::up || key == keys::pgUp) return EditExit::Previous;
  if (key == keys::down || key == keys::pgDn) return EditExit::Next;
  if (key == keys::esc) return EditExit::Esc;
  if (key == keys::f1) return EditExit::EraseAll;
  return std::nullopt;
}

EditExit LineEditor::run(std::string& result) {
  drawCaption();
  drawLegendAndBrackets();
  showField();
  result = initial_;  // every exit but Enter (and Esc that cancels) hands back the caller's text
  for (;;) {
    flushKeys(app_);
    const std::string key = app_.keys.waitKeyOrPaste();
    // Pasted text goes in as if typed one character at a time, the field's length cutting
    // it; it neither moves to another line nor ends editing.
    if (keys::isPaste(key)) {
      for (const std::string& typed : keys::pastedKeys(key)) editKey(typed);
      continue;
    }
    std::optional<EditExit> exit;
    if (mode_ == EditMode::Header) {
      if (headerEditKey(key)) continue;
      exit = headerExitKey(key, result);
    } else if (mode_ == EditMode::PrinterCodes || mode_ == EditMode::PrinterName) {
      exit = printerKey(key, result);
    }
    if (!exit) exit = commonKey(key, result);
    if (exit) {
      finish(*exit);
      return *exit;
    }
  }
}

// The keys of every mode that its own keys did not take: Enter answers with the text (an
// empty field gets its first text back, but for a search), Esc cancels, the others edit.
std::optional<EditExit> LineEditor::commonKey(const std::string& key, std::string& result) {
  if (key == keys::enter) {
    const std::string text = trimmed(work_);
    if (!text.empty()) {
      result = text;
      return answer();
    }
    if (mode_ != EditMode::Search) {
      work_ = initial_.substr(0, l_.width);
      showField();
    }
    return std::nullopt;
  }
  if (key == keys::esc) {
    result = cancelText;
    return answer();
  }
  editKey(key);
  return std::nullopt;
}

EditExit LineEditor::answer() const {
  switch (mode_) {
    case EditMode::FormatName: return EditExit::FormatName;
    case EditMode::Search: return EditExit::Search;
    default: return EditExit::Rename;  // every other mode that Enter and Esc answer
  }
}

// Takes the field, its brackets and the caption off the screen.
void LineEditor::finish(EditExit exit) {
  Screen& s = app_.screen;
  const int fieldSpan = l_.width + 2;
  if (exit != EditExit::Previous && exit != EditExit::Next) {
    s.showCursor(false);
    writeAt(app_, l_.row, l_.col - 1, blanks(fieldSpan), colors::black, colors::white);
    writeAt(app_, l_.row - place::captionAboveRows, l_.col - 1, blanks(fieldSpan), colors::black,
            colors::white);
    if (exit == EditExit::Esc) {
      writeAt(app_, place::escEraseRow, place::escEraseCol, blanks(place::escEraseWidth),
              colors::black, colors::white);
      writeAt(app_, l_.row - 1, l_.col, blanks(place::aboveWidth), colors::black, colors::white);
    } else if (mode_ == EditMode::FormatName || mode_ == EditMode::Search) {
      writeAt(app_, l_.row + place::captionBelowRows, l_.col - place::captionBelowLead,
              blanks(place::captionBelowWidth), colors::black, colors::white);
    }
  }
  // The row above the field (the printer name's dots) is desktop again on every exit.
  writeAt(app_, l_.row - 1, l_.col, blanks(place::aboveWidth), colors::black, colors::white);
  s.cursorShape(6, 7);
  // Moving to another line keeps the cursor shown: it stays in the field, not behind the
  // blanks just written.
  if (s.cursorVisible()) placeCursor();
}

}  // namespace

EditExit editLine(App& app, std::string& text, EditMode mode) {
  const Layout* layout = layoutOf(mode);
  if (!layout) return EditExit::Esc;  // no field for this mode: nothing to edit, the text stays
  EditMode editAs = mode;
  if (mode == EditMode::UtilityFileName || mode == EditMode::OutputFileLeft ||
      mode == EditMode::OutputFileRight)
    editAs = EditMode::Rename;
  if (mode == EditMode::PrinterCodes || mode == EditMode::PrinterName) text = trimmedRight(text);

  LineEditor editor(app, *layout, editAs, text);
  std::string result;
  const EditExit exit = editor.run(result);
  text = result;
  return exit;
}

}  // namespace numbrax2
