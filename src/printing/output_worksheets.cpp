#include "printing/output_worksheets.h"

#include "core/problem_type.h"
#include "core/text.h"
#include "headers/header_print.h"
#include "headers/header_text.h"
#include "headers/headers.h"
#include "platform/keys.h"
#include "platform/paper.h"
#include "platform/pdf_pages.h"
#include "printer/printer_codes.h"
#include "printing/print_dialogue.h"
#include "shell/error_recovery.h"
#include "shell/file_copy.h"
#include "shell/line_editor.h"
#include "shell/print_job.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// Where a run shows itself beside each origin's layout: what stands the same for both.
namespace place {
// The output's status inside the DESTINATION box, counted from the layout's statusLeft:
// rows 19 to 21 blanked over 18 columns from three columns in, then "Downloading to", the
// destination's word centred in the 14 columns under it and the page number, each five
// columns in.
constexpr int statusTop = 19, statusBottom = 21;
constexpr int downloadingRow = statusTop, wordRow = statusTop + 1, pageRow = statusBottom;
constexpr int statusClearIndent = 3, statusClearWidth = 18;
constexpr int statusIndent = 5, statusWordWidth = 14;
// In the ANSWERS box, counted from its left edge: the title on row 19, five columns in, the
// key on row 20, two columns in, and on row 21 "to" and the destination's word, the word
// centred in the 16 columns from one column in.
constexpr int answersTitleRow = 19, answersKeyRow = 20, answersWordRow = 21;
constexpr int answersTitleIndent = 5, answersKeyIndent = 2;
constexpr int answersWordIndent = 1, answersWordWidth = 16;
// The overwrite question on the legend row, placed by centring the file's name in the row's
// first 47 columns.
constexpr int overwriteLeft = 1, overwriteWidth = 47;
}  // namespace place

// Every line of a worksheet ends with a carriage return and a line feed, on the printer
// and in a file.
const std::string lineEnd = "\r\n";
const std::string initialFileName = "Filename.ext";
const std::string comparisonReminder = "  " " <, >, = ";  // two blanks, then the signs

std::string destinationWord(Destination destination) {
  return destination == Destination::Printer ? "printer" : "file";
}

// The column from which the status of the output is shown (inside the DESTINATION box).
int statusBase(PrintOrigin origin) { return printLayout(origin).statusLeft; }

void showPageNumber(App& app, int page, PrintOrigin origin) {
  writePieces(
      app, place::pageRow, statusBase(origin) + place::statusIndent,
      {{"   Page ", colors::black, colors::cyan}, {numberText(page), colors::blue, colors::cyan}});
}

void showStatus(App& app, int page, Destination destination, PrintOrigin origin) {
  fillRow(app, legend::row, colors::white, colors::blue);
  const int base = statusBase(origin);
  for (int row = place::statusTop; row <= place::statusBottom; ++row)
    writeAt(app, row, base + place::statusClearIndent, blanks(place::statusClearWidth),
            colors::black, colors::cyan);
  writeAt(app, place::downloadingRow, base + place::statusIndent, "Downloading to", colors::black,
          colors::cyan);
  const std::string word = destinationWord(destination);
  writeAt(app, place::wordRow,
          centredColumn(base + place::statusIndent, place::statusWordWidth, word), word,
          colors::black, colors::cyan);
  showPageNumber(app, page, origin);
}

std::string pageIdText(const PageHeaders& headers, int page) {
  return std::to_string(headers.pageId[page]) + "-" + std::to_string(page);
}

// The problem type of a recalled format is stored text: a control byte in it (a damaged
// file) is written as a blank, never sent to the printer as a command.
std::string sheetTitle(const PageHeaders& headers, const std::string& problemType, int page) {
  return "ANSWER SHEET" + blanks(2) + pageIdText(headers, page) + blanks(2) +
         printable(problemType);
}

// A file whose name ends in ".PDF" (any case) receives the run as a PDF instead of text.
bool isPdfName(const std::string& name) { return upperCase(name).ends_with(".PDF"); }

// How much of a PDF goes to the disk in one write.
constexpr std::size_t pdfWriteSize = 4096;

// The statements of a PDF's writing, run with the prompts of the output, or quietly when
// the program has been told to end and no key can be asked for.
FileStatement promptedStatement(App& app) {
  return [&app](const std::function<IoError()>& operation) {
    return guarded(app, RecoveryProfile::PRINT, operation);
  };
}
FileStatement quietStatement(App& app) {
  return [&app](const std::function<IoError()>& operation) { return quietly(app, operation); };
}

// Writes `pdf` as the new file `name` in one piece: until the whole file is on the disk
// the old one stays, and a failed try starts again from the beginning. False when the
// user gave it up; no part of the new file is left then, nor when the program is told to
// end in the middle of it.
bool writeWholeFile(App& app, const FileStatement& run, const std::string& name,
                    const std::string& pdf) {
  struct Replacement {
    Files& files;
    FileId id = 0;
    void abandon() {
      if (id) files.abandonReplacement(id);
      id = 0;
    }
    ~Replacement() { abandon(); }
  } file{app.files};
  return run([&] {
    file.abandon();
    if (IoError code = app.files.openReplacement(name, file.id); code != IoError::Ok) return code;
    for (std::size_t at = 0; at < pdf.size(); at += pdfWriteSize)
      if (IoError code = app.files.write(file.id, std::string_view(pdf).substr(at, pdfWriteSize));
          code != IoError::Ok)
        return code;
    const IoError code = app.files.commitReplacement(file.id);
    if (code == IoError::Ok) file.id = 0;
    return code;
  });
}

// Lays the text of a run out as pages and writes them as the PDF file `name`. False when
// the user gave up the laying out (no font, say) or the writing.
bool writePdfFile(App& app, const FileStatement& run, const std::string& name,
                  const std::string& text, const std::string& title) {
  std::string pdf;
  if (!run([&] { return renderPdf(text, choosePaper(), title, pdf); })) return false;
  return writeWholeFile(app, run, name, pdf);
}

// One run's destination: every line written to it is a guarded operation. A PDF file's
// lines are kept until the run ends, then written as one file. A text file is written in
// place, or, when it is to be written whole, to a temporary file that takes its name when
// the run ends.
struct Output {
  App& app;
  Destination destination;
  FileId file = 0;
  bool asPdf = false;
  bool whole = app.recovery == RecoveryPolicy::EndTask;
  std::string kept;

  bool open(const std::string& name) {
    return guarded(app, RecoveryProfile::PRINT, [&] {
      return whole ? app.files.openReplacement(name, file)
                   : app.files.open(name, FileMode::Write, file);
    });
  }
  bool close() {
    const FileId opened = file;
    file = 0;
    return guarded(app, RecoveryProfile::PRINT, [&] {
      return whole ? app.files.commitReplacement(opened) : app.files.close(opened);
    });
  }

  bool line(const std::string& text) {
    if (destination == Destination::Printer)
      return sendPrinterLine(app, RecoveryProfile::PRINT, text);
    const std::string bytes = text + lineEnd;
    if (asPdf) {
      kept += bytes;
      return true;
    }
    return guarded(app, RecoveryProfile::PRINT, [&] { return app.files.write(file, bytes); });
  }
  bool lines(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
      if (!line(text)) return false;
    return true;
  }
};

// " NAME already exists - Overwrite Y/N " on row 25: true for "Y".
bool askOverwrite(App& app, const std::string& name) {
  const std::string question = " " + name + " already exists - Overwrite Y/N ";
  writePieces(app, legend::row, legend::firstCol,
              legendPieces({{centredColumn(place::overwriteLeft, place::overwriteWidth, name),
                             question, colors::white, colors::red}}));
  for (;;) {
    const std::string key = keys::upper(waitKey(app));
    if (key == "Y") return true;
    if (key == "N") return false;
  }
}

// Opens the file that `name` names for the name check. A text file is opened as it will be
// written, created when missing. A PDF is only ever written whole, through a temporary
// file beside it, so its name never holds less than a whole file: an existing one is
// opened without creating anything, and for a new name (`fresh`, no file open) a
// temporary file made there and removed again shows that the folder takes the file.
IoError openToCheck(Files& files, const std::string& name, FileId& check, bool& fresh) {
  fresh = false;
  if (!isPdfName(name)) return files.open(name, FileMode::ReadWrite, check);
  IoError code = files.open(name, FileMode::Update, check);
  if (code != IoError::FileNotFound) return code;
  fresh = true;
  FileId trial = 0;
  code = files.openReplacement(name, trial);
  if (code == IoError::Ok) code = files.abandonReplacement(trial);
  return code;
}

// Asks for the output file's name until one is accepted: a new or empty file, or an
// existing one that the user agreed to overwrite. Nothing is written to the file here.
NameChoice askFileName(App& app, PrintOrigin origin, std::string& name, FileId& check) {
  const PrintLayout& layout = printLayout(origin);
  for (;;) {
    name = initialFileName;
    eraseArea(app, layout.fileNameInside, colors::cyan);
    writeAt(app, layout.fileNameRow, layout.fileNameCol, "Input file name", colors::black,
            colors::cyan);
    editLine(app, name, layout.fileNameMode);
    eraseArea(app, layout.afterFileName);
    if (name == cancelText) return NameChoice::Cancelled;

    showPleaseWait(app);
    bool fresh = false;
    if (!guarded(app, RecoveryProfile::PRINT,
                 [&] { return openToCheck(app.files, name, check, fresh); }))
      return NameChoice::Abandoned;
    if (fresh) return NameChoice::Accepted;
    std::int64_t bytes = 0;
    if (!guarded(app, RecoveryProfile::PRINT, [&] { return app.files.length(check, bytes); }))
      return NameChoice::Abandoned;
    const bool overwrite = bytes == 0 || askOverwrite(app, name);
    const FileId opened = check;
    if (!guarded(app, RecoveryProfile::PRINT, [&] { return app.files.close(opened); }))
      return NameChoice::Abandoned;
    check = 0;
    if (overwrite) return NameChoice::Accepted;
  }
}

// Erases the set-up boxes (the DESTINATION box, and unless the user goes back to it, the
// page-mode box) at the end of a run.
void eraseSetUpBoxes(App& app, PrintOrigin origin, bool backToDestination) {
  const PrintLayout& layout = printLayout(origin);
  for (int i = 0; i < layout.endEraseCount; ++i) eraseArea(app, layout.endErase[i]);
  if (!backToDestination) eraseArea(app, layout.pageModeErase);
}

}  // namespace

bool printPageHeader(App& app, PageHeaders& headers, const std::string& problemType, int page,
                     SheetKind kind, Destination destination, PrintOrigin origin) {
  app.random.reseedFromTime();
  showStatus(app, page, destination, origin);
  const bool worksheet = kind == SheetKind::WorksheetPage;
  if (worksheet && page == 1) {
    headers.headerText = loadActiveHeader(app);
    if (isBlankHeader(headers.headerText)) headers.headerText.clear();
    for (int k = 1; k <= PageHeaders::maxPages; ++k)
      headers.pageId[k] = app.random.between(100, 999);
  }

  if (destination == Destination::File) {
    for (int k = 1; k <= PageHeaders::maxPages; ++k) {
      if (worksheet) {
        headers.headerLine[k] = trimmedRight(blanks(6) + headers.headerText);
        headers.idLine[k] = blanks(6) + pageIdText(headers, k);
      } else {
        headers.idLine[k] = blanks(6) + sheetTitle(headers, problemType, k);
      }
    }
    return true;
  }

  // The printer: the lines go out one by one; the status is shown again between the two
  // empty lines at the top.
  const auto between = [&] { showStatus(app, page, destination, origin); };
  if (worksheet) {
    const std::string reminder =
        problemKind(problemType) == ProblemKind::Comparison ? comparisonReminder : "";
    return printHeaderLines(app, RecoveryProfile::PRINT,
                            {headers.headerText, pageIdText(headers, page) + reminder}, between);
  }
  return printHeaderLines(app, RecoveryProfile::PRINT, {sheetTitle(headers, problemType, page)},
                          between);
}

NameChoice ScreenQuestions::fileName(std::string& name, FileId& check) {
  return askFileName(app_, origin_, name, check);
}

bool ScreenQuestions::answerSheets(Destination destination) {
  return askForAnswers(app_, origin_, destination);
}

bool askForAnswers(App& app, PrintOrigin origin, Destination destination) {
  const std::string word = destinationWord(destination);
  const BoxPlace& box = printLayout(origin).answers;
  const int left = box.left;
  drawBox(app, box.top, left, box.width, box.extraRows, colors::blue, colors::cyan);
  writeAt(app, place::answersTitleRow, left + place::answersTitleIndent, " ANSWERS ", colors::blue,
          colors::cyan);
  writeAt(app, place::answersKeyRow, left + place::answersKeyIndent, "<Enter> - output",
          colors::black, colors::cyan);
  writeAt(app, place::answersWordRow,
          centredColumn(left + place::answersWordIndent, place::answersWordWidth, word),
          "to " + word, colors::black, colors::cyan);
  writeLegend(app, {legend::exitKey()});
  flushKeys(app);
  for (;;) {
    const std::string key = pollKey(app);
    if (key == keys::enter) return true;
    if (key == keys::esc) return false;
  }
}

namespace {

// One run of output, step by step: the file's name, the start of the file, the worksheet
// pages, the answer sheets, and the end that every step leads to. A step answers false
// when the run stops there.
struct WorksheetRun {
  App& app;
  PrintQuestions& questions;
  const std::string& problemType;
  int pages;
  const SlotGrid& grid;
  PrintOrigin origin;
  Destination destination;
  PageForm form;
  bool toFile = destination == Destination::File;
  bool backToDestination = false;
  FileId check = 0;
  Output out{app, destination};
  PageHeaders headers;
  std::string name;
  bool pdfPending = false;  // the run's pages are to be written as a PDF at its end
  std::string codes;

  bool run();
  bool chooseFile();
  bool startFile();
  bool worksheetPage(int page);
  bool answerSheet(int page);
  std::string title() const;
  bool end();
  void endWhenTerminated();
};

bool WorksheetRun::run() {
  if (toFile && !chooseFile()) return end();
  askPrintQuestions(app, origin, questions, grid, pages, form);
  if (toFile && !startFile()) return end();
  for (int page = 1; page <= pages; ++page)
    if (!worksheetPage(page)) return end();
  if (!questions.answerSheets(destination)) {
    app.abortFlag = AbortFlag::Abandoned;
    return end();
  }
  if (toFile)
    printPageHeader(app, headers, problemType, 1, SheetKind::AnswerSheet, destination, origin);
  for (int page = 1; page <= pages; ++page)
    if (!answerSheet(page)) return end();
  return end();
}

bool WorksheetRun::chooseFile() {
  const NameChoice choice = questions.fileName(name, check);
  if (choice == NameChoice::Cancelled) backToDestination = true;
  if (choice != NameChoice::Accepted) return false;
  out.asPdf = isPdfName(name);
  return true;
}

// The printer's codes and the headers of every page, then the file itself opened.
bool WorksheetRun::startFile() {
  // A PDF takes the text only: the printer's codes would be drawn as text.
  app.abortFlag = AbortFlag::Clear;
  if (!out.asPdf) sendPrinterCodes(app, PrinterCodesMode::PageStartFile, codes);
  if (app.abortFlag == AbortFlag::CodesAbandoned) return false;
  if (!printPageHeader(app, headers, problemType, 1, SheetKind::WorksheetPage, destination, origin))
    return false;
  if (out.asPdf)
    pdfPending = true;
  else if (!out.open(name))
    return false;
  return true;
}

bool WorksheetRun::worksheetPage(int page) {
  app.abortFlag = AbortFlag::Clear;
  if (toFile) {
    showPageNumber(app, page, origin);
    if (!out.lines({page == 1 ? trimmed(codes) : "", "", headers.headerLine[page],
                    headers.idLine[page], ""}))
      return false;
  } else {
    if (page == 1) {
      app.abortFlag = AbortFlag::Clear;
      sendPrinterCodes(app, PrinterCodesMode::PageStartPrinter, codes);
      if (app.abortFlag == AbortFlag::CodesAbandoned) return false;
    }
    app.abortFlag = AbortFlag::Clear;
    if (!printPageHeader(app, headers, problemType, page, SheetKind::WorksheetPage, destination,
                         origin))
      return false;
  }
  return out.lines(pageBody(grid, page, form));
}

bool WorksheetRun::answerSheet(int page) {
  app.abortFlag = AbortFlag::Clear;
  if (toFile) {
    showPageNumber(app, page, origin);
    if (!out.lines({"", "", headers.idLine[page], ""})) return false;
  } else if (!printPageHeader(app, headers, problemType, page, SheetKind::AnswerSheet, destination,
                              origin)) {
    return false;
  }
  return out.lines(answerSheetBody(grid, page, form));
}

// The run's name, as its PDF and its print job carry it: "NUMBRAX 2 worksheet" and the
// identifier of its first page, once that is drawn.
std::string WorksheetRun::title() const {
  const std::string title = "NUMBRAX 2 worksheet";
  return headers.pageId[1] ? title + " " + pageIdText(headers, 1) : title;
}

// Whatever ends the run: the boxes go, both files are closed, the print job is sent, and an
// abandoned run stays reported as abandoned even when the closing succeeds. A PDF file gets
// the pages laid out so far, also when the user declined the answer sheets.
bool WorksheetRun::end() {
  eraseSetUpBoxes(app, origin, backToDestination);
  AbortFlag flag = app.abortFlag;
  if (check) quietly(app, [&] { return app.files.close(check); });
  if (out.file) out.close();
  if (pdfPending) {
    const bool written = writePdfFile(app, promptedStatement(app), name, out.kept, title());
    pdfPending = false;
    if (!written) flag = AbortFlag::Abandoned;
  }
  // Back at the DESTINATION box the set-up goes on: what it sent to the printer stays for
  // the run that follows.
  if (!backToDestination && !finishPrintJob(app, RecoveryProfile::PRINT, title()))
    flag = AbortFlag::Abandoned;
  if (flag != AbortFlag::Clear) app.abortFlag = flag;
  return backToDestination;
}

// The program was told to end (the terminal closed, SIGTERM) during the run: a PDF gets
// the pages made so far, as a text file keeps the pages written to it, in one quiet try
// within the time the program has left; should that fail, or the time run out, the name
// holds what it held before. Before the first page nothing is written.
void WorksheetRun::endWhenTerminated() {
  if (!pdfPending) return;
  pdfPending = false;
  writePdfFile(app, quietStatement(app), name, out.kept, title());
}

}  // namespace

bool outputWorksheets(App& app, PrintQuestions& questions, const std::string& problemType,
                      int acrossCount, int downCount, int pages, const SlotGrid& grid,
                      PrintOrigin origin, Destination destination, char barChar) {
  PageForm form;
  form.problemType = problemType;
  form.acrossCount = acrossCount;
  form.downCount = downCount;
  form.barChar = barChar;
  WorksheetRun run{app, questions, problemType, pages, grid, origin, destination, form};
  try {
    return run.run();
  } catch (const ProgramTerminated&) {
    run.endWhenTerminated();
    throw;
  }
}

bool outputWorksheets(App& app, const std::string& problemType, int acrossCount, int downCount,
                      int pages, const SlotGrid& grid, PrintOrigin origin, Destination destination,
                      char barChar) {
  ScreenQuestions questions(app, origin);
  return outputWorksheets(app, questions, problemType, acrossCount, downCount, pages, grid, origin,
                          destination, barChar);
}

}  // namespace numbrax2
