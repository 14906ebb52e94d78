// The questions of a print run and the places where the print screens draw them: two
// layouts, one beside the create-worksheet screen (origin 1) and one beside the format
// details of a recalled format (origin 2).
#pragma once
#include <string>

#include "printer/printer_codes.h"
#include "printing/print_questions.h"
#include "printing/worksheet_engine.h"
#include "shell/app.h"
#include "shell/line_editor.h"

namespace numbrax2 {

// clearArea arguments: rows top..top+extraRows, `width` columns from `left`.
struct ScreenArea {
  int top = 0, left = 0, extraRows = 0, width = 0;
};
// drawBox arguments (always a blue frame on cyan): rows top..top+extraRows, `width`
// columns from `left`.
struct BoxPlace {
  int top = 0, left = 0, width = 0, extraRows = 0;
};

struct PrintLayout {
  int pagesRow, pagesCol;        // "Number of pages to print (1 to 5) "
  int pageModeRow, pageModeCol;  // the "Each different" / "All the same" box
  BoxPlace destination;          // the DESTINATION box
  ScreenArea beforeList;         // erased before a function list, a line type or a file name
  ScreenArea selectInside;       // inside of DESTINATION for "Select function"
  int selectRow, selectCol;
  int lineTypeRow, lineTypeCol;  // the "Line Type" box
  ScreenArea afterLineType;
  PrinterCodesMode functionList;
  ScreenArea escErase[2];  // erased when the user leaves with Esc
  int escEraseCount;
  ScreenArea hintInside;  // inside of DESTINATION for the Y/N hint
  int hintRow, hintCol;
  BoxPlace question;  // "Print as shown ?" and the side-mixed questions
  ScreenArea afterQuestions;
  int statusLeft;             // the output's status inside DESTINATION starts behind it
  ScreenArea fileNameInside;  // inside of DESTINATION for "Input file name"
  int fileNameRow, fileNameCol;
  EditMode fileNameMode;     // where the output file's name is edited
  ScreenArea afterFileName;  // erased once the name is given
  BoxPlace answers;          // the ANSWERS box
  ScreenArea endErase[2];    // the set-up boxes erased at the end of a run
  int endEraseCount;
  ScreenArea pageModeErase;  // the page-mode box, erased unless the run goes back to it
};

const PrintLayout& printLayout(PrintOrigin origin);

// Erases `area` in black on white, or in black on cyan inside a box.
void eraseArea(App& app, const ScreenArea& area, int background = colors::white);

// The fraction bar chosen in the "Line Type" box: Solid (196), or Hyphen (45), which Esc
// always selects.
char askLineType(App& app, PrintOrigin origin);

// "Left side mixed ?" or "Right side mixed ?": "Y" or "N".
std::string askSideMixed(App& app, PrintOrigin origin, const std::string& side);

// Which of the questions of how to print a problem type is asked: "Print as shown ?" of
// every type but Comparison and Reduction, the side-mixed questions of every type but
// Reduction (and only while the problems hold an improper fraction on that side).
bool asksPrintAsShown(const std::string& problemType);
bool asksSideMixed(const std::string& problemType);

// How the pages will be printed: the Y/N hint, "Print as shown ?" and the side-mixed
// questions as the problem type and the printed slots call for them, answered by
// `questions`. The answers go into `form` (asShown, leftMixed, rightMixed); the question
// area is erased afterwards.
void askPrintQuestions(App& app, PrintOrigin origin, PrintQuestions& questions,
                       const SlotGrid& grid, int pages, PageForm& form);
// The same, asked on the screen.
void askPrintQuestions(App& app, PrintOrigin origin, const SlotGrid& grid, int pages,
                       PageForm& form);

// The questions of a print run asked on the screen, in the places of `origin`'s layout.
// (Each is built beside the screen it draws: pages, page mode and destination in
// print_set_up.cpp, the file's name and the ANSWERS prompt in output_worksheets.cpp.)
class ScreenQuestions : public PrintQuestions {
 public:
  ScreenQuestions(App& app, PrintOrigin origin) : app_(app), origin_(origin) {}

  int pages() override;
  PageMode pageMode(int pages) override;
  std::optional<Destination> destination(char& barChar) override;
  NameChoice fileName(std::string& name, FileId& check) override;
  bool printAsShown() override;
  bool sideMixed(const std::string& side) override;
  bool answerSheets(Destination destination) override;

 private:
  App& app_;
  PrintOrigin origin_;
};

}  // namespace numbrax2
