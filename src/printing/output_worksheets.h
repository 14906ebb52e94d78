// Writing a print run to the printer or to a file: the file name, the questions, the
// page set-up codes, the worksheet pages with their header lines, the ANSWERS prompt and
// the answer sheets.
#pragma once
#include <array>
#include <string>

#include "printing/print_questions.h"
#include "printing/worksheet_engine.h"
#include "shell/app.h"

namespace numbrax2 {

enum class SheetKind { WorksheetPage, AnswerSheet };

// The header state of one run: the active header, read when page 1 is prepared, and the
// page identifiers drawn then, which the answer sheets repeat. For a file the header
// lines of every possible page are prepared at once: lines 3 and 4 of a worksheet page,
// or the title line of an answer sheet.
struct PageHeaders {
  static constexpr int maxPages = 5;
  std::string headerText;
  std::array<int, maxPages + 1> pageId{};              // 1..5
  std::array<std::string, maxPages + 1> headerLine{};  // worksheet line 3
  std::array<std::string, maxPages + 1> idLine{};      // worksheet line 4, or the sheet title
};

// Shows where the output goes and which page is written; on worksheet page 1 reads the
// active header and draws the page identifiers. For the printer it sends the header lines
// of `page`; for a file it prepares the lines of all pages, which the caller writes.
// False when a send was abandoned (abortFlag 1).
bool printPageHeader(App& app, PageHeaders& headers, const std::string& problemType, int page,
                     SheetKind kind, Destination destination, PrintOrigin origin);

// "<Enter> - output" the answers to the printer or the file: true on Enter, false on Esc.
bool askForAnswers(App& app, PrintOrigin origin, Destination destination);

// Writes the run, its questions (the file's name, how to print, the answer sheets)
// answered by `questions`. `problemType` is "Variety" for a Variety worksheet (each slot
// has its own sign). True (back to the destination choice) when the user cancelled the
// file name. When a failure ends the task (RecoveryPolicy::EndTask) a text file, too, is
// written whole through a temporary file, so that its name never holds part of a run.
bool outputWorksheets(App& app, PrintQuestions& questions, const std::string& problemType,
                      int acrossCount, int downCount, int pages, const SlotGrid& grid,
                      PrintOrigin origin, Destination destination, char barChar);
// The same, the questions asked on the screen.
bool outputWorksheets(App& app, const std::string& problemType, int acrossCount, int downCount,
                      int pages, const SlotGrid& grid, PrintOrigin origin, Destination destination,
                      char barChar);

}  // namespace numbrax2
