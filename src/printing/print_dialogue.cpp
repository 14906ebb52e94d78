#include "printing/print_dialogue.h"

#include "core/problem_type.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/body_lines.h"
#include "shell/menu_box.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// What stands the same beside both origins; the rest is each origin's PrintLayout.
namespace place {
// In the question box: the question on row 18, four columns in, and an example sum under
// it, numerators on row 20, the bars and signs on row 21, denominators on row 22.
constexpr int questionRow = 18, questionIndent = 4;
constexpr int numeratorRow = 20, barRow = numeratorRow + 1, denominatorRow = barRow + 1;
// The print-as-shown sum: its digits 7 columns in, its bars and signs 5.
constexpr int shownDigitsIndent = 7, shownBarsIndent = 5;
// The mixed-number sum: its digits 8 columns in, its bars and signs 6.
constexpr int mixedDigitsIndent = 8, mixedBarsIndent = 6;
}  // namespace place

// clang-format off
const PrintLayout layouts[2] = {
    // Beside the create-worksheet screen.
    {.pagesRow = 23, .pagesCol = 22,
     .pageModeRow = 18, .pageModeCol = 28,
     .destination = {18, 3, 20, 4},
     .beforeList = {4, 51, 16, 28},
     .selectInside = {19, 4, 2, 18}, .selectRow = 20, .selectCol = 5,
     .lineTypeRow = 5, .lineTypeCol = 52,
     .afterLineType = {5, 51, 13, 27},
     .functionList = PrinterCodesMode::SetUpRight,
     .escErase = {{18, 3, 5, 44}, {}}, .escEraseCount = 1,
     .hintInside = {19, 4, 2, 18}, .hintRow = 20, .hintCol = 6,
     .question = {17, 24, 25, 6},
     .afterQuestions = {17, 24, 7, 26},
     .statusLeft = 1,
     .fileNameInside = {19, 4, 2, 18}, .fileNameRow = 20, .fileNameCol = 5,
     .fileNameMode = EditMode::OutputFileRight,
     .afterFileName = {20, 49, 1, 30},
     .answers = {18, 3, 20, 4},
     .endErase = {{18, 3, 5, 21}, {}}, .endEraseCount = 1,
     .pageModeErase = {18, 32, 5, 15}},
    // Beside the format details.
    {.pagesRow = 21, .pagesCol = 37,
     .pageModeRow = 18, .pageModeCol = 33,
     .destination = {18, 57, 20, 4},
     .beforeList = {9, 3, 14, 24},
     .selectInside = {19, 59, 2, 16}, .selectRow = 20, .selectCol = 59,
     .lineTypeRow = 10, .lineTypeCol = 9,
     .afterLineType = {9, 8, 13, 25},
     .functionList = PrinterCodesMode::SetUpLeft,
     .escErase = {{18, 32, 5, 47}, {9, 3, 14, 24}}, .escEraseCount = 2,
     .hintInside = {19, 58, 2, 18}, .hintRow = 20, .hintCol = 60,
     .question = {17, 29, 25, 6},
     .afterQuestions = {17, 29, 7, 26},
     .statusLeft = 55,
     .fileNameInside = {19, 58, 2, 18}, .fileNameRow = 20, .fileNameCol = 59,
     .fileNameMode = EditMode::OutputFileLeft,
     .afterFileName = {15, 5, 1, 30},
     .answers = {18, 57, 20, 4},
     .endErase = {{9, 3, 14, 24}, {18, 57, 5, 21}}, .endEraseCount = 2,
     .pageModeErase = {18, 33, 5, 15}},
};
// clang-format on

// Polls until the user presses "Y" or "N"; every other key, Esc included, is ignored.
std::string pollYesNo(App& app) {
  for (;;) {
    const std::string key = keys::upper(pollKey(app));
    if (key == "Y" || key == "N") return key;
  }
}

void drawQuestionBox(App& app, const PrintLayout& layout) {
  const BoxPlace& q = layout.question;
  drawBox(app, q.top, q.left, q.width, q.extraRows, colors::blue, colors::cyan);
}

std::string askPrintAsShown(App& app, const PrintLayout& layout) {
  drawQuestionBox(app, layout);
  const int left = layout.question.left;
  writeAt(app, place::questionRow, left + place::questionIndent, "Print as shown ?", colors::black,
          colors::cyan);
  // Two thirds plus a number of sixths make five sixths, the second numerator left blank.
  writeAt(app, place::numeratorRow, left + place::shownDigitsIndent, " 2       5", colors::blue,
          colors::cyan);
  writeAt(app, place::barRow, left + place::shownBarsIndent, "   - + - = -", colors::blue,
          colors::cyan);
  writeAt(app, place::denominatorRow, left + place::shownDigitsIndent, " 3   6   6", colors::blue,
          colors::cyan);
  return pollYesNo(app);
}

// A fraction counts as improper when its numerator is greater than its denominator: 4
// over 4 is a whole number and is never printed as a mixed number. Only the places that
// the pages print are looked at, within the grid that a page body is laid out on, so a
// format whose counts exceed what a page holds reads no place outside the grid.
bool anyImproper(const SlotGrid& grid, int pages, int across, int down, bool left) {
  const body::Grid g = body::gridOf(across, down);
  for (int p = 1; p <= pages; ++p)
    for (int r = 1; r <= g.down; ++r)
      for (int c = 1; c <= g.across; ++c) {
        const Slot& s = grid.at(c, r, p);
        if (left ? s.leftTop > s.leftBottom : s.rightTop > s.rightBottom) return true;
      }
  return false;
}

}  // namespace

const PrintLayout& printLayout(PrintOrigin origin) {
  return layouts[origin == PrintOrigin::RecalledFormat ? 1 : 0];
}

void eraseArea(App& app, const ScreenArea& area, int background) {
  clearArea(app, area.top, area.left, area.extraRows, area.width, colors::black, background);
}

char askLineType(App& app, PrintOrigin origin) {
  const PrintLayout& layout = printLayout(origin);
  const MenuDefinition menu{
      "Line Type", "", {"Solid " + std::string(5, cp437::solidBar), "Hyphen ----"}};
  const int result =
      menuBox(app, layout.lineTypeRow, layout.lineTypeCol, menu, MenuBoxMode::UpDown).chosen();
  eraseArea(app, layout.afterLineType);
  return result == 1 ? cp437::solidBar : '-';
}

std::string askSideMixed(App& app, PrintOrigin origin, const std::string& side) {
  const PrintLayout& layout = printLayout(origin);
  drawQuestionBox(app, layout);
  const int left = layout.question.left;
  writePieces(app, place::questionRow, left + place::questionIndent,
              {{side, colors::blue, colors::cyan}, {" side mixed ?", colors::black, colors::cyan}});
  // Nine fifths make one and four fifths.
  writeAt(app, place::numeratorRow, left + place::mixedDigitsIndent, " 9     4", colors::blue,
          colors::cyan);
  writeAt(app, place::barRow, left + place::mixedBarsIndent, "   - = 1 -", colors::blue,
          colors::cyan);
  writeAt(app, place::denominatorRow, left + place::mixedDigitsIndent, " 5     5", colors::blue,
          colors::cyan);
  return pollYesNo(app);
}

bool asksPrintAsShown(const std::string& problemType) {
  return !leftFractionOnly(problemType) && problemKind(problemType) != ProblemKind::Comparison;
}

bool asksSideMixed(const std::string& problemType) { return !leftFractionOnly(problemType); }

void askPrintQuestions(App& app, PrintOrigin origin, PrintQuestions& questions,
                       const SlotGrid& grid, int pages, PageForm& form) {
  const PrintLayout& layout = printLayout(origin);
  form.asShown = form.leftMixed = form.rightMixed = false;
  const bool reduction = leftFractionOnly(form.problemType);
  if (!reduction) {
    eraseArea(app, layout.hintInside, colors::cyan);
    writePieces(app, layout.hintRow, layout.hintCol,
                {{"<Y>", colors::blue, colors::cyan},
                 {"es or", colors::black, colors::cyan},
                 {" <N>", colors::blue, colors::cyan},
                 {"o", colors::black, colors::cyan}});
    fillRow(app, legend::row, colors::cyan, colors::blue);
  }
  if (asksPrintAsShown(form.problemType)) form.asShown = questions.printAsShown();
  if (!form.asShown && asksSideMixed(form.problemType)) {
    if (anyImproper(grid, pages, form.acrossCount, form.downCount, true))
      form.leftMixed = questions.sideMixed("Left");
    if (anyImproper(grid, pages, form.acrossCount, form.downCount, false))
      form.rightMixed = questions.sideMixed("Right");
  }
  eraseArea(app, layout.afterQuestions);
}

void askPrintQuestions(App& app, PrintOrigin origin, const SlotGrid& grid, int pages,
                       PageForm& form) {
  ScreenQuestions questions(app, origin);
  askPrintQuestions(app, origin, questions, grid, pages, form);
}

bool ScreenQuestions::printAsShown() { return askPrintAsShown(app_, printLayout(origin_)) == "Y"; }

bool ScreenQuestions::sideMixed(const std::string& side) {
  return askSideMixed(app_, origin_, side) == "Y";
}

}  // namespace numbrax2
