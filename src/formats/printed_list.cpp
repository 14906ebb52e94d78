#include "formats/printed_list.h"

#include <cstdio>
#include <vector>

#include "core/problem_type.h"
#include "formats/format_prompts.h"
#include "formats/formats_file.h"
#include "headers/header_text.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

const std::string lineEnd = "\r\n";
constexpr char formFeed = '\f';

// A printer line under construction: text placed at 1-based print columns, blanks sent
// up to each column first. A column the line has already passed starts a new line, as
// the printer's tab does.
class PrintLine {
 public:
  PrintLine& at(int column, const std::string& text) {
    if (position_ > column) {
      bytes_ += lineEnd;
      position_ = 1;
    }
    bytes_ += blanks(column - position_) + text;
    position_ = column + int(text.size());
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int position_ = 1;
};

const char* mixText(int mixCode) {
  switch (mixCode) {
    case 1: return "A+S";
    case 2: return "M+D";
    case 3: return "A+S+M+D";
    default: return "";
  }
}

std::string uniqueText(int count) {
  std::string digits = count > 100 ? ">100" : std::to_string(count);
  return blanks(4 - int(digits.size())) + digits;
}

std::string rangeText(const WorksheetFormat& f, int number) {
  return std::to_string(f.low[number]) + "-" + std::to_string(f.high[number]);
}

std::vector<std::string> headingLines(App& app) {
  const CalendarDate today = app.clock.date();
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month, today.day, today.year);
  return {
      lineEnd,
      lineEnd,
      PrintLine().at(5, date).at(33, "SAVED FORMATS").bytes() + lineEnd,
      lineEnd,
      PrintLine().at(56, "_________RANGES_________").bytes() + lineEnd,
      PrintLine()
              .at(4, "NAME").at(24, "TYP").at(28, "NPH").at(32, "NPV").at(38, "MIX")
              .at(45, "NUM").at(50, "UNIQ").at(56, "Top").at(62, "Bot").at(68, "Top")
              .at(74, "Bot")
              .bytes() + lineEnd,
      PrintLine().at(56, "Left").at(62, "Left").at(68, "Right").at(74, "Right").bytes() + lineEnd,
      lineEnd,
  };
}

bool printLine(App& app, const std::string& bytes) {
  return guarded(app, RecoveryProfile::FORMAT3, [&] { return app.printer.write(bytes); });
}

void showNoFormats(App& app) {
  drawBox(app, 10, 15, 22, 2, colors::blue, colors::cyan);
  app.screen.showCursor(false);
  writeAt(app, 11, 17, " No Saved Formats ", colors::white, colors::red);
  writeLegend(app, {{4, "<Esc> to exit"}});
  askForKey(app, {keys::esc});
}

}  // namespace

std::string formatListLine(const WorksheetFormat& f) {
  const std::string type = trimmed(f.problemType);
  const std::string mix = mixOfOperations(type) ? mixText(f.mixCode) : "";
  // The stored texts go to the printer as text: a control byte in them (from an edited or
  // damaged file) is printed as a blank, never sent as a command.
  PrintLine line;
  line.at(4, printable(padded(f.formatName, WorksheetFormat::nameWidth)))
      .at(25, printable(typeLetter(type)))
      .at(28, numberText(f.acrossCount))
      .at(31, numberText(f.downCount))
      .at(39 - int(mix.size()) / 2, mix)
      .at(45, f.numbersCode == 2 ? "E" : "O+E")
      .at(50, uniqueText(f.uniqueCount))
      .at(56, rangeText(f, number::leftTop))
      .at(62, rangeText(f, number::leftBottom));
  if (!leftFractionOnly(type))
    line.at(68, rangeText(f, number::rightTop)).at(74, rangeText(f, number::rightBottom));
  return line.bytes();
}

void printFormatsList(App& app) {
  FormatTable& table = app.formats;
  fillRow(app, 25, colors::white, colors::blue);
  app.screen.showCursor(false);
  writeAt(app, 22, 22, "List of formats will be printed Y/N ?", colors::black, colors::white);
  const bool yes = askYesNo(app);
  writeAt(app, 22, 1, blanks(78), colors::black, colors::white);
  if (!yes) return;

  app.abortFlag = AbortFlag::Clear;
  if (!table.formatsLoaded) loadFormats(app);
  if (app.abortFlag == AbortFlag::Abandoned) return;
  if (table.formatCount == 0) return showNoFormats(app);

  writeLegend(app, {{30, "Downloading to printer"}});
  app.abortFlag = AbortFlag::Clear;
  for (const std::string& line : headingLines(app))
    if (!printLine(app, line)) return;
  // Each format's line is ended by the move to column 4 of the next one; the last is
  // followed directly by the form feed.
  for (int n = 1; n <= table.formatCount; ++n) {
    const std::string start = n == 1 ? "" : lineEnd;
    if (!printLine(app, start + formatListLine(table.entries[n]))) return;
  }
  printLine(app, std::string(1, formFeed));
}

}  // namespace numbrax2
