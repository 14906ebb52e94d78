#include "calendar/calendar.h"

#include <array>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/keys.h"
#include "shell/line_input.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

constexpr std::array<int, 12> monthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int firstYear = 1899, lastYear = 2099;

// Where the calendar draws: the desktop it clears, the box with its title, weekday heading
// and day cells, and the prompts of a new year and month.
namespace place {
// Rows 3 to 22, columns 5 to 74: cleared before a month is drawn.
inline constexpr int screenTop = 3, screenLeft = 5, screenExtraRows = 19, screenWidth = 70;
// The calendar box: rows 7 to 17, columns 20 to 58.
inline constexpr int boxTop = 7, boxLeft = 20, boxWidth = 39, boxExtraRows = 10;
// The title on the box's first inner row, centred; it and the row under it are blanked
// from 2 columns right of the box's left edge first.
inline constexpr int titleRow = boxTop + 1, titleBlankRow = titleRow + 1;
inline constexpr int titleBlankCol = boxLeft + 2, titleBlankWidth = 35;
// The weekday heading, and the day cells under it, 5 columns wide: Sunday in columns 23
// and 24, Saturday in 53 and 54.
inline constexpr int headingRow = boxTop + 3, firstDayRow = headingRow + 1;
inline constexpr int sundayColumn = 23, saturdayColumn = 53, cellWidth = 5;
// The typed number's field, right after the prompt; the year is asked on the heading's
// row, the month on the row under it.
inline constexpr int promptColumn = boxLeft + 2, fieldWidth = 8;
inline constexpr int yearRow = headingRow, monthRow = yearRow + 1;
}  // namespace place

int tableLength(int month) { return monthLengths.at(month - 1); }

void drawCalendarBox(App& app) {
  drawBox(app, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::blue,
          colors::cyan);
}

void drawMonth(App& app, int year, int month, int today) {
  clearArea(app, place::screenTop, place::screenLeft, place::screenExtraRows, place::screenWidth,
            colors::black, colors::white);
  drawCalendarBox(app);
  const MonthStart start = monthStart(year, month);
  writeLegend(app, {legend::exitKey(), legend::rightKey("<S> - select new year or month")});

  const std::string title = std::string(monthNames.at(month - 1)) + " " + std::to_string(year);
  writeAt(app, place::titleRow, place::titleBlankCol, blanks(place::titleBlankWidth), colors::black,
          colors::cyan);
  writeAt(app, place::titleBlankRow, place::titleBlankCol, blanks(place::titleBlankWidth),
          colors::black, colors::cyan);
  writeAt(app, place::titleRow, centredColumn(place::boxLeft, place::boxWidth, title), title,
          colors::black, colors::cyan);
  writeAt(app, place::headingRow, place::sundayColumn, "Su    M   Tu    W   Th    F   Sa",
          colors::red, colors::cyan);

  Screen& s = app.screen;
  s.locate(place::firstDayRow, place::sundayColumn + place::cellWidth * start.firstWeekday);
  for (int d = 1; d <= start.days; ++d) {
    std::string number = std::to_string(d);
    if (number.size() < 2) number = " " + number;
    const std::string rest = blanks(place::cellWidth - lengthOf(number));
    if (d == today) {
      s.color(colors::cyan, colors::blue);
      s.print(number);
      s.color(colors::blue, colors::cyan);
      s.print(rest);
    } else {
      s.color(colors::blue, colors::cyan);
      s.print(number + rest);
    }
    if (s.col() > place::saturdayColumn) s.locate(s.row() + 1, place::sundayColumn);
  }
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

MonthStart monthStart(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month");
  int sum = 0;
  // 365 days leave 1 weekday over, 366 leave 2.
  for (int y = firstYear; y < year; ++y) sum += isLeapYear(y) ? 2 : 1;
  for (int m = 1; m < month; ++m) sum += tableLength(m);
  MonthStart start;
  start.days = tableLength(month);
  if (isLeapYear(year)) {
    if (month > 2) sum += 1;
    if (month == 2) start.days = 29;
  }
  // 1 January 1899 was a Sunday.
  start.firstWeekday = sum % 7;
  return start;
}

int askNumber(App& app, const std::string& prompt, int row, int lowest, int highest) {
  Screen& s = app.screen;
  s.showCursor(true);
  writeAt(app, row, place::promptColumn, prompt, colors::black, colors::cyan);
  const int field = s.col();
  for (;;) {
    writeAt(app, row, field, blanks(place::fieldWidth), colors::black, colors::cyan);
    s.locate(row, field);
    // At most the field's width, so the echo stays inside the box. Blanks anywhere in the
    // answer are ignored: "19 99" is 1999.
    const std::optional<int> value =
        wholeValue(readLineInput(app, place::fieldWidth), NumberBlanks::ignored);
    if (value && *value >= lowest && *value <= highest) return *value;
  }
}

void showCalendar(App& app, int year, int month, const std::string& day) {
  // The same day number stays highlighted in every month shown.
  const std::optional<int> today = wholeValue(day);
  for (;;) {
    drawMonth(app, year, month, today.value_or(0));
    flushKeys(app);
    std::string key;
    do key = keys::upper(waitKey(app));
    while (key != "S" && key != keys::esc && key != keys::enter && key != keys::up);
    if (key != "S") return;

    fillRow(app, legend::row, colors::white, colors::blue);
    drawCalendarBox(app);
    year = askNumber(
        app, "Year (" + std::to_string(firstYear) + " to " + std::to_string(lastYear) + "): ",
        place::yearRow, firstYear, lastYear);
    month = askNumber(app, "Month (1 to 12): ", place::monthRow, 1, 12);
  }
}

}  // namespace numbrax2
