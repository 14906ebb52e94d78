#include "formats/printed_list.h"

#include <cstdio>
#include <vector>

#include "core/problem_numbers.h"
#include "core/problem_type.h"
#include "formats/format_prompts.h"
#include "formats/formats_file.h"
#include "headers/header_text.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/print_job.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

namespace place {
// The printed list's columns: the date and "SAVED FORMATS" over the table; each column's
// heading, and where its entries start when they do not start under the heading. The mix
// of operations stands on column 39; the four ranges sit under "_________RANGES_________".
namespace print {
constexpr int dateCol = 5, titleCol = 33;
constexpr int nameCol = 4, typeHeadingCol = 24, typeCol = typeHeadingCol + 1;
constexpr int acrossCol = 28, downHeadingCol = 32, downCol = downHeadingCol - 1;
constexpr int mixHeadingCol = 38, mixMiddle = mixHeadingCol + 1;
constexpr int numbersCol = 45, uniqueCol = 50, uniqueWidth = 4;
constexpr int leftTopCol = 56, leftBottomCol = 62, rightTopCol = 68, rightBottomCol = 74;
constexpr int rangesCol = leftTopCol;
}  // namespace print
// The prompt row above the legend row; it is blanked over 78 columns.
constexpr int promptRow = 22, promptCol = 22, promptEraseWidth = 78;
// "Downloading to printer" on the legend row.
constexpr int downloadingCol = 30;
// The "No Saved Formats" box and its message one row down, two columns in.
constexpr int noFormatsTop = 10, noFormatsLeft = 15, noFormatsWidth = 22, noFormatsExtraRows = 2;
constexpr int noFormatsRow = noFormatsTop + 1, noFormatsCol = noFormatsLeft + 2;
}  // namespace place

const std::string lineEnd = "\r\n";
constexpr char formFeed = '\f';
constexpr const char* listTitle = "SAVED FORMATS";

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
    position_ = column + lengthOf(text);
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
  std::string digits = pastUniqueCountLimit(count) ? ">100" : std::to_string(count);
  return blanks(place::print::uniqueWidth - lengthOf(digits)) + digits;
}

std::string rangeText(const WorksheetSettings& s, int number) {
  return std::to_string(s.low[number]) + "-" + std::to_string(s.high[number]);
}

std::vector<std::string> headingLines(App& app) {
  const CalendarDate today = app.clock.date();
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month, today.day, today.year);
  using namespace place::print;
  // clang-format off
  return {
      lineEnd,
      lineEnd,
      PrintLine().at(dateCol, date).at(titleCol, listTitle).bytes() + lineEnd,
      lineEnd,
      PrintLine().at(rangesCol, "_________RANGES_________").bytes() + lineEnd,
      PrintLine()
              .at(nameCol, "NAME").at(typeHeadingCol, "TYP").at(acrossCol, "NPH")
              .at(downHeadingCol, "NPV").at(mixHeadingCol, "MIX").at(numbersCol, "NUM")
              .at(uniqueCol, "UNIQ").at(leftTopCol, "Top").at(leftBottomCol, "Bot")
              .at(rightTopCol, "Top").at(rightBottomCol, "Bot")
              .bytes() + lineEnd,
      PrintLine()
              .at(leftTopCol, "Left").at(leftBottomCol, "Left").at(rightTopCol, "Right")
              .at(rightBottomCol, "Right")
              .bytes() + lineEnd,
      lineEnd,
  };
  // clang-format on
}

bool printLine(App& app, const std::string& bytes) {
  return guarded(app, RecoveryProfile::FORMAT3, [&] { return app.printer.write(bytes); });
}

// The heading and a line for each format, then the form feed; the first line whose printing
// is abandoned ends the list there.
void printTable(App& app, const FormatTable& table) {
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

void showNoFormats(App& app) {
  drawBox(app, place::noFormatsTop, place::noFormatsLeft, place::noFormatsWidth,
          place::noFormatsExtraRows, colors::blue, colors::cyan);
  app.screen.showCursor(false);
  writeAt(app, place::noFormatsRow, place::noFormatsCol, " No Saved Formats ", colors::white,
          colors::red);
  writeLegend(app, {legend::leftKey("<Esc> to exit")});
  askForKey(app, {keys::esc});
}

}  // namespace

std::string formatListLine(const WorksheetFormat& f) {
  const WorksheetSettings& s = f.settings;
  const std::string type = trimmed(s.problemType);
  const std::string mix = mixOfOperations(type) ? mixText(s.mixCode) : "";
  // The stored texts go to the printer as text: a control byte in them (from an edited or
  // damaged file) is printed as a blank, never sent as a command.
  using namespace place::print;
  PrintLine line;
  line.at(nameCol, printable(padded(f.formatName, WorksheetFormat::nameWidth)))
      .at(typeCol, printable(typeLetter(type)))
      .at(acrossCol, numberText(s.acrossCount))
      .at(downCol, numberText(s.downCount))
      .at(centredOn(mixMiddle, lengthOf(mix)), mix)
      .at(numbersCol, evenNumbersOnly(s.numbersCode) ? "E" : "O+E")
      .at(uniqueCol, uniqueText(s.uniqueCount))
      .at(leftTopCol, rangeText(s, number::leftTop))
      .at(leftBottomCol, rangeText(s, number::leftBottom));
  if (!leftFractionOnly(type))
    line.at(rightTopCol, rangeText(s, number::rightTop))
        .at(rightBottomCol, rangeText(s, number::rightBottom));
  return line.bytes();
}

void printFormatsList(App& app) {
  FormatTable& table = app.formats;
  fillRow(app, legend::row, colors::white, colors::blue);
  app.screen.showCursor(false);
  writeAt(app, place::promptRow, place::promptCol, "List of formats will be printed Y/N ?",
          colors::black, colors::white);
  const bool yes = askYesNo(app);
  writeAt(app, place::promptRow, 1, blanks(place::promptEraseWidth), colors::black, colors::white);
  if (!yes) return;

  app.abortFlag = AbortFlag::Clear;
  if (!table.formatsLoaded) loadFormats(app);
  if (app.abortFlag == AbortFlag::Abandoned) return;
  if (table.formatCount == 0) return showNoFormats(app);

  writeLegend(app, {{place::downloadingCol, "Downloading to printer"}});
  printTable(app, table);
  // The list goes to the printer as one job, under its heading, however far it got.
  finishPrintJob(app, RecoveryProfile::FORMAT3, listTitle);
}

}  // namespace numbrax2
