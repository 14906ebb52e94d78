#include "worksheet/problems_per_page.h"

#include <vector>

#include "core/problem_type.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/line_input.h"
#include "shell/screen_kit.h"
#include "worksheet/problem_sign.h"

namespace numbrax2 {

namespace {

constexpr int smallestAcross = 3, smallestDown = 3, largestDown = 10;

// The answer is typed behind the prompt's ")" and a blank; the prompt erases six columns
// there, so an answer of five characters never leaves old characters behind.
constexpr int answerLength = 5;

// Where the step draws: the miniature page box and what it holds, the across and down
// indicators inside it, and the prompt below.
namespace place {
// The miniature page box (rows 4 to 19, columns 51 to 77): the sketch of the page heading
// on its first inside row, the miniature's rows from the first inside column, and the
// number of problems per page on the bottom border.
constexpr int boxTop = 4, boxLeft = 51, boxWidth = 27, boxExtraRows = 15;
constexpr int headingRow = boxTop + 1, headingCol = boxLeft + 2;
constexpr int miniatureCol = boxLeft + 1;
constexpr int countRow = boxTop + boxExtraRows, countCol = 62;
// The across indicator: an arrow, 19 dots and an arrow on row 10 from column 54.
constexpr int acrossRow = 10, acrossCol = 54, acrossDots = 19, acrossWidth = acrossDots + 2;
// The down indicator in column 64: an arrow on row 7, dots on rows 8 to 16, an arrow on row 17.
constexpr int downCol = 64, downTop = 7, downBottom = 17;
// The prompt, the columns it erases behind itself, and the rows 22 to 24 (after across)
// and 21 to 24 (after down) cleared once it is answered.
constexpr int promptRow = 23, promptCol = 15, answerEraseWidth = answerLength + 1;
constexpr int clearCol = 1, clearWidth = 80;
constexpr int acrossClearTop = 22, acrossClearExtraRows = 2;
constexpr int downClearTop = 21, downClearExtraRows = 3;
}  // namespace place

// Blanks before the first sign and between signs of a miniature row, by across count.
struct AcrossSpacing {
  int lead, between;
};
constexpr AcrossSpacing spacing[6] = {{0, 0}, {0, 0}, {0, 0}, {5, 6}, {3, 5}, {2, 4}};

// The screen rows of the miniature's problem rows, by down count.
const std::vector<int> miniatureRows[11] = {
    {},
    {},
    {},
    {8, 12, 16},
    {8, 11, 14, 17},
    {8, 10, 12, 14, 16},
    {7, 9, 11, 13, 15, 17},
    {6, 8, 10, 12, 14, 16, 18},
    {8, 9, 10, 11, 12, 13, 14, 15},
    {8, 9, 10, 11, 12, 13, 14, 15, 16},
    {7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
};

// Asks for a whole number at row 23 until it lies within [lowest, highest].
int askNumber(App& app, const std::string& what, int lowest, int highest) {
  for (;;) {
    const std::string prompt = "Input number of problems " + what + " page (" + numberText(lowest) +
                               "to" + numberText(highest) + ")";
    writeAt(app, place::promptRow, place::promptCol, prompt, colors::black, colors::white);
    const int behind = place::promptCol + lengthOf(prompt);
    app.screen.print(blanks(place::answerEraseWidth));
    app.screen.locate(place::promptRow, behind + 1);
    const std::optional<int> value = wholeValue(readLineInput(app, answerLength));
    if (value && *value >= lowest && *value <= highest) return *value;
  }
}

// One sign per problem: the type's own, or a random one for Variety and Comparison.
char miniatureSign(App& app, const std::string& problemType, char ownSign) {
  const ProblemTypeEntry* entry = findProblemType(problemType);
  if (!entry || entry->miniatureSigns.empty()) return ownSign;
  const std::string_view signs = entry->miniatureSigns;
  return signs[app.random.between(0, lengthOf(signs) - 1)];
}

void drawMiniature(App& app, const std::string& problemType, int across, int down) {
  const std::string own = problemSign(problemType);
  const char ownSign = own.empty() ? ' ' : own[0];
  app.random.reseedFromTime();
  for (int row : miniatureRows[down]) {
    std::string text = blanks(spacing[across].lead);
    for (int i = 1; i <= across; ++i) {
      if (i > 1) text += blanks(spacing[across].between);
      text += miniatureSign(app, problemType, ownSign);
    }
    writeAt(app, row, place::miniatureCol, text, colors::blue, colors::cyan);
  }
  writeAt(app, place::countRow, place::countCol, "(" + numberText(across * down) + ")",
          colors::blue, colors::cyan);
}

}  // namespace

int largestAcross(const std::string& problemType, const Numbers& digits) {
  if (fiveAcrossAnyDigits(problemType)) return 5;
  const bool leftSmall = digits[1] == 1 && digits[3] == 1;
  const bool rightSmall = digits[2] == 1 && digits[4] == 1;
  return leftSmall || rightSmall ? 5 : 4;
}

void askProblemsPerPage(App& app, const std::string& problemType, const Numbers& digits,
                        std::int16_t& acrossCount, std::int16_t& downCount) {
  const int mostAcross = largestAcross(problemType, digits);
  for (;;) {
    writeLegend(app, {legend::rightKey("Select number than <Enter>")});
    drawBox(app, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::blue,
            colors::cyan);
    writeAt(app, place::headingRow, place::headingCol, "--                ----", colors::blue,
            colors::cyan);

    writeAt(app, place::acrossRow, place::acrossCol,
            std::string(1, cp437::arrowLeft) + std::string(place::acrossDots, cp437::smallDot) +
                cp437::arrowRight,
            colors::black, colors::cyan);
    const int across = askNumber(app, "across", smallestAcross, mostAcross);
    clearArea(app, place::acrossClearTop, place::clearCol, place::acrossClearExtraRows,
              place::clearWidth, colors::black, colors::white);
    writeAt(app, place::acrossRow, place::acrossCol, blanks(place::acrossWidth), colors::black,
            colors::cyan);

    writeAt(app, place::downTop, place::downCol, std::string(1, cp437::arrowUp), colors::black,
            colors::cyan);
    for (int r = place::downTop + 1; r < place::downBottom; ++r)
      writeAt(app, r, place::downCol, std::string(1, cp437::smallDot), colors::black, colors::cyan);
    writeAt(app, place::downBottom, place::downCol, std::string(1, cp437::arrowDown), colors::black,
            colors::cyan);
    const int down = askNumber(app, "down", smallestDown, largestDown);
    clearArea(app, place::downClearTop, place::clearCol, place::downClearExtraRows,
              place::clearWidth, colors::black, colors::white);
    for (int r = place::downTop; r <= place::downBottom; ++r)
      writeAt(app, r, place::downCol, " ", colors::blue, colors::cyan);

    drawMiniature(app, problemType, across, down);
    writeLegend(app,
                {legend::leftKey("<Esc> - reselect number of problems"), legend::continueKey()});
    flushKeys(app);
    for (;;) {
      const std::string key = pollKey(app);
      if (key == keys::enter) {
        acrossCount = static_cast<std::int16_t>(across);
        downCount = static_cast<std::int16_t>(down);
        return;
      }
      if (key == keys::esc) break;
    }
  }
}

}  // namespace numbrax2
