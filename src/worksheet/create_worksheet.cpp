#include "worksheet/create_worksheet.h"

#include <vector>

#include "core/problem_type.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "shell/error_recovery.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"
#include "worksheet/number_ranges.h"
#include "worksheet/problem_sign.h"
#include "worksheet/problems_per_page.h"

namespace numbrax2 {

namespace {

// A right-hand number whose fraction has two 1-digit numbers is marked so while the digits
// are chosen; it is shown left-aligned and stored as 1.
constexpr std::int16_t rightAligned1 = 3;

// Where the flow draws: the digits box with its picture and pointers, the digits prompt,
// the ranges box erased on going back, and the Select Mix box.
namespace place {
// The digits box (rows 4 to 10, columns 28 to 44).
constexpr int boxTop = 4, boxLeft = 28, boxWidth = 17, boxExtraRows = 6;
// The picture's rows from column 32: the top numbers, the bars and sign, the bottom numbers;
// the pointers one column in, on the rows above and below it.
constexpr int pictureCol = 32, topRow = 6, barRow = 7, bottomRow = 8;
constexpr int arrowCol = pictureCol + 1, topArrowRow = topRow - 1, bottomArrowRow = bottomRow + 1;
// The prompt: rows 20 to 23, columns 23 to 52 cleared before it is written at row 21,
// column 14; rows 21 and 22, columns 1 to 75 cleared after the digits are chosen.
constexpr int promptEraseTop = 20, promptEraseLeft = 23, promptEraseExtraRows = 3;
constexpr int promptEraseWidth = 30;
constexpr int promptRow = 21, promptCol = 14;
constexpr int promptClearCol = 1, promptClearExtraRows = 1, promptClearWidth = 75;
// The number ranges box, rows 4 to 11, columns 23 to 50, cleared when the user goes back to
// the digits.
constexpr int rangesTop = 4, rangesLeft = 23, rangesExtraRows = 7, rangesWidth = 28;
// The Select Mix box.
constexpr int mixTop = 11, mixLeft = 27;
// "<F10> - save format" in the legend: behind "<Esc> - exit", or behind the longer
// "<Esc> - reselect mix" of a Variety.
constexpr int saveKeyCol = 24, varietySaveKeyCol = 29;
}  // namespace place

const std::string saveFormatKey = "<F10> - save format";

const MenuDefinition mixMenu{"Select Mix", "", {"1 A + S", "2 M + D", "3 A + S + M + D"}};

const std::string erasedArrow = blanks(7);

struct DigitsPicture {
  const std::string& sign;
  bool reduction;
  Numbers& digits;
  std::string leftBar = "--", rightBar = "--";

  std::string label(int k) const {
    if (digits[k] == rightAligned1) return "d ";
    return digits[k] == 1 ? " d" : "dd";
  }

  void draw(App& app) const {
    std::string top = " " + label(1), bar = " " + leftBar + " " + sign, bottom = label(3);
    if (!reduction) {
      top += blanks(3) + label(2);
      bar += " " + rightBar;
      bottom = " " + label(3) + blanks(3) + label(4);
    }
    writeAt(app, place::topRow, place::pictureCol, top, colors::blue, colors::cyan);
    writeAt(app, place::barRow, place::pictureCol, bar, colors::blue, colors::cyan);
    writeAt(app, place::bottomRow, place::pictureCol, bottom, colors::blue, colors::cyan);
  }

  // Number k's pointer: down arrows above the top row for 1 and 2, up arrows below the
  // bottom row for 3 and 4.
  static void drawArrow(App& app, int k) {
    const bool top = k == 1 || k == 2;
    const std::string lead = k == 1 || k == 3 ? " " : blanks(6);
    writeAt(app, top ? place::topArrowRow : place::bottomArrowRow, place::arrowCol,
            lead + (top ? cp437::arrowDown : cp437::arrowUp), colors::black, colors::cyan);
  }

  void setDigits(int k, std::int16_t value) {
    digits[k] = value;
    auto one = [&](int n) { return digits[n] == 1 || digits[n] == rightAligned1; };
    if (one(1) && one(3)) leftBar = " -";
    if (one(2) && one(4)) {
      rightBar = "- ";
      digits[2] = digits[4] = rightAligned1;
    }
  }
};

std::string waitForDigitKey(App& app) {
  for (;;) {
    const std::string key = waitKey(app);
    if (key == "1" || key == "2" || key == keys::esc || key == keys::enter) return key;
  }
}

// Runs one step of the flow so that an unexpected failure is reported with the step's
// profile; false when that happened (the flow then ends).
template <typename Step>
bool reported(App& app, RecoveryProfile profile, Step step) {
  bool completed = false;
  runScreen(app, profile, [&] {
    step();
    completed = true;
  });
  return completed;
}

void writeChoiceLegend(App& app, bool variety) {
  if (variety)
    writeLegend(app, {legend::leftKey("<Esc> - reselect mix"),
                      {place::varietySaveKeyCol, saveFormatKey},
                      legend::printWorksheetsKey()});
  else
    writeLegend(
        app, {legend::exitKey(), {place::saveKeyCol, saveFormatKey}, legend::printWorksheetsKey()});
}

// Saving and printing, as often as the user likes, until Esc.
void saveOrPrint(App& app, WorksheetSettings& settings, bool variety) {
  for (;;) {
    writeChoiceLegend(app, variety);
    flushKeys(app);
    std::string key;
    do key = pollKey(app);
    while (key != keys::enter && key != keys::esc && key != keys::f10);
    if (key == keys::esc) return;
    if (key == keys::f10) {
      app.screen.color(colors::black, colors::white);
      if (app.routines.saveFormat) app.routines.saveFormat(app, settings);
    } else if (app.routines.printSetUp) {
      app.routines.printSetUp(app, settings, PrintOrigin::CreateFlow);
    }
  }
}

}  // namespace

bool chooseDigits(App& app, const std::string& problemType, const std::string& sign,
                  Numbers& digits) {
  digits = {0, 2, 2, 2, 2};
  DigitsPicture picture{sign, leftFractionOnly(problemType), digits};
  drawBox(app, place::boxTop, place::boxLeft, place::boxWidth, place::boxExtraRows, colors::blue,
          colors::cyan);
  writeLegend(app, {legend::exitKey(), legend::continueKey()});
  clearArea(app, place::promptEraseTop, place::promptEraseLeft, place::promptEraseExtraRows,
            place::promptEraseWidth, colors::black, colors::white);
  writeAt(app, place::promptRow, place::promptCol,
          "Select number of digits for indicated number (1 or 2) ", colors::black, colors::white);
  app.screen.showCursor(false);

  const std::vector<int> order =
      picture.reduction ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3, 4};
  bool allAsked = true;
  for (int k : order) {
    if (k == 3 || k == 4)
      writeAt(app, place::topArrowRow, place::arrowCol, erasedArrow, colors::black, colors::cyan);
    if (k == 1 || k == 2) DigitsPicture::drawArrow(app, k);
    picture.draw(app);
    if (k == 3 || k == 4) DigitsPicture::drawArrow(app, k);
    const std::string key = waitForDigitKey(app);
    if (key == keys::esc) return false;
    if (key == keys::enter) {
      writeAt(app, place::bottomArrowRow, place::arrowCol, erasedArrow, colors::black,
              colors::cyan);
      writeAt(app, place::topArrowRow, place::arrowCol, erasedArrow, colors::black, colors::cyan);
      allAsked = false;
      break;
    }
    picture.setDigits(k, static_cast<std::int16_t>(key[0] - '0'));
  }
  if (allAsked) {
    picture.draw(app);
    writeAt(app, place::bottomArrowRow, place::arrowCol, erasedArrow, colors::black, colors::cyan);
  }
  for (int k : {2, 4})
    if (digits[k] == rightAligned1) digits[k] = 1;
  clearArea(app, place::promptRow, place::promptClearCol, place::promptClearExtraRows,
            place::promptClearWidth, colors::black, colors::white);
  return true;
}

void createWorksheet(App& app, const std::string& problemType) {
  const std::string sign = problemSign(problemType);
  if (sign.empty()) return;  // not a problem type: nothing to create
  const bool variety = mixOfOperations(problemType);

  WorksheetSettings settings;
  settings.problemType = problemType;
  for (;;) {
    settings.mixCode = 0;
    settings.numbersCode = 0;
    bool digitsChosen = false;
    if (!reported(app, RecoveryProfile::NUMBRAX2,
                  [&] { digitsChosen = chooseDigits(app, problemType, sign, settings.digits); }))
      return;
    if (!digitsChosen) return;
    RangesOutcome outcome = RangesOutcome::Back;
    if (!reported(app, RecoveryProfile::FORMAT2, [&] {
          outcome = editNumberRanges(app, problemType, sign, settings.digits, settings.low,
                                     settings.high, settings.numbersCode, settings.uniqueCount);
        }))
      return;
    if (outcome == RangesOutcome::Finished) break;
    clearArea(app, place::rangesTop, place::rangesLeft, place::rangesExtraRows, place::rangesWidth,
              colors::black, colors::white);
  }
  if (!reported(app, RecoveryProfile::FORMAT2, [&] {
        askProblemsPerPage(app, problemType, settings.digits, settings.acrossCount,
                           settings.downCount);
      }))
    return;

  for (;;) {
    if (variety) {
      const int mix =
          menuBox(app, place::mixTop, place::mixLeft, mixMenu, MenuBoxMode::UpDown).chosen();
      if (mix < 1 || mix > 3) return;
      settings.mixCode = static_cast<std::int16_t>(mix);
    }
    saveOrPrint(app, settings, variety);
    if (!variety) return;
  }
}

}  // namespace numbrax2
