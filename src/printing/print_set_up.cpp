#include "printing/print_set_up.h"

#include "platform/keys.h"
#include "printer/printer_codes.h"
#include "printing/output_worksheets.h"
#include "printing/print_dialogue.h"
#include "printing/worksheet_engine.h"
#include "shell/menu_box.h"
#include "shell/print_job.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// Where the set-up draws beside each origin's layout: what stands the same for both.
namespace place {
// The pages prompt is erased over its own length and the cell behind it, where the cursor
// stood.
constexpr int pagesEraseWidth = 35;
// One page: the "Pages" box, rows 18 to 21, columns 33 to 43, its title on the row under
// the top edge three columns in, the count on the row under that four columns in.
constexpr int pagesBoxTop = 18, pagesBoxLeft = 33, pagesBoxWidth = 11, pagesBoxExtraRows = 3;
constexpr int pagesTitleRow = pagesBoxTop + 1, pagesTitleCol = pagesBoxLeft + 3;
constexpr int pagesCountRow = pagesTitleRow + 1, pagesCountCol = pagesBoxLeft + 4;
// In the DESTINATION box, counted from its left edge: the title on row 19, four columns
// in, the two keys on rows 20 and 21, two columns in.
constexpr int destinationTitleRow = 19, destinationTitleIndent = 4;
constexpr int printerKeyRow = 20, fileKeyRow = 21, keysIndent = 2;
// On the legend row: the key of the line type, and the PLEASE WAIT while the problems are
// made.
constexpr int lineTypeCol = 33, pleaseWaitCol = 25;
}  // namespace place

// "Number of pages to print (1 to 5) ": only a digit 1 to 5 leaves the prompt.
int askPages(App& app, const PrintLayout& layout) {
  const std::string prompt = "Number of pages to print (1 to 5) ";
  for (;;) {
    app.screen.showCursor(true);
    writeAt(app, layout.pagesRow, layout.pagesCol, prompt, colors::black, colors::white);
    const std::string key = waitKey(app);
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
      writeAt(app, layout.pagesRow, layout.pagesCol, blanks(place::pagesEraseWidth), colors::black,
              colors::white);
      return key[0] - '0';
    }
  }
}

// Several pages: "Each different" or "All the same", a choice that cannot be skipped.
// One page: the "Pages" box showing 1.
PageMode askPageMode(App& app, const PrintLayout& layout, int pages) {
  if (pages == 1) {
    drawBox(app, place::pagesBoxTop, place::pagesBoxLeft, place::pagesBoxWidth,
            place::pagesBoxExtraRows, colors::blue, colors::cyan);
    writeAt(app, place::pagesTitleRow, place::pagesTitleCol, "Pages", colors::black, colors::cyan);
    writeAt(app, place::pagesCountRow, place::pagesCountCol, numberText(1), colors::blue,
            colors::cyan);
    return PageMode::EachDifferent;
  }
  const MenuDefinition menu{
      "Print " + std::to_string(pages) + " pages", "", {"Each different", "All the same"}};
  for (;;) {
    const int result =
        menuBox(app, layout.pageModeRow, layout.pageModeCol, menu, MenuBoxMode::UpDownNoExit)
            .chosen();
    if (result == 1) return PageMode::EachDifferent;
    if (result == 2) return PageMode::AllTheSame;
  }
}

void drawDestination(App& app, const PrintLayout& layout) {
  fillRow(app, legend::row, colors::white, colors::blue);
  const BoxPlace& box = layout.destination;
  drawBox(app, box.top, box.left, box.width, box.extraRows, colors::blue, colors::cyan);
  writeAt(app, place::destinationTitleRow, box.left + place::destinationTitleIndent, "DESTINATION",
          colors::blue, colors::cyan);
  writeAt(app, place::printerKeyRow, box.left + place::keysIndent, "<P> - to printer",
          colors::black, colors::cyan);
  writeAt(app, place::fileKeyRow, box.left + place::keysIndent, "<F> - to file", colors::black,
          colors::cyan);
  writeLegend(app, {legend::exitKey(),
                    {place::lineTypeCol, "<L> - Line type"},
                    legend::rightKey("<M> - Printer")});
}

std::string pollDestinationKey(App& app) {
  flushKeys(app);
  for (;;) {
    const std::string key = keys::upper(pollKey(app));
    if (key == "P" || key == "F" || key == "L" || key == "M" || key == keys::esc) return key;
  }
}

}  // namespace

int ScreenQuestions::pages() { return askPages(app_, printLayout(origin_)); }

PageMode ScreenQuestions::pageMode(int pages) {
  return askPageMode(app_, printLayout(origin_), pages);
}

std::optional<Destination> ScreenQuestions::destination(char& barChar) {
  const PrintLayout& layout = printLayout(origin_);
  for (;;) {
    drawDestination(app_, layout);
    const std::string key = pollDestinationKey(app_);
    if (key == "L" || key == "M") {
      eraseArea(app_, layout.beforeList);
      eraseArea(app_, layout.selectInside, colors::cyan);
      writeAt(app_, layout.selectRow, layout.selectCol,
              key == "M" ? "Select function" : "Select line type", colors::black, colors::cyan);
      if (key == "M") {
        std::string codes;
        sendPrinterCodes(app_, layout.functionList, codes);
      } else {
        barChar = askLineType(app_, origin_);
      }
      continue;
    }
    if (key == keys::esc) {
      for (int i = 0; i < layout.escEraseCount; ++i) eraseArea(app_, layout.escErase[i]);
      return std::nullopt;
    }
    if (key == "F") {
      eraseArea(app_, layout.beforeList);
      return Destination::File;
    }
    return Destination::Printer;
  }
}

void printSetUp(App& app, WorksheetSettings& settings, PrintOrigin origin) {
  ScreenQuestions questions(app, origin);
  printRun(app, settings, origin, questions);
}

void printRun(App& app, WorksheetSettings& settings, PrintOrigin origin,
              PrintQuestions& questions) {
  settings.problemType = trimmed(settings.problemType);
  fillRow(app, legend::row, colors::black, colors::blue);

  const int pages = questions.pages();
  const PageMode mode = questions.pageMode(pages);

  app.screen.showCursor(false);
  writeAt(app, legend::row, legend::firstCol,
          legendLine({{place::pleaseWaitCol, "PLEASE WAIT - preparing problems"}}), colors::blue,
          colors::cyan);
  SlotGrid grid;
  app.keys.present();  // generating may take a while: the PLEASE WAIT shows meanwhile
  fillSlots(app.random, grid, settings, pages, mode);

  char barChar = '-';
  for (;;) {
    const std::optional<Destination> destination = questions.destination(barChar);
    if (!destination) {
      // The printer functions sent from the list go to the printer now, with no worksheet.
      finishPrintJob(app, RecoveryProfile::PRINT, printerFunctionsTitle);
      return;
    }
    const bool back =
        outputWorksheets(app, questions, settings.problemType, settings.acrossCount,
                         settings.downCount, pages, grid, origin, *destination, barChar);
    if (!(*destination == Destination::File && back)) return;
  }
}

}  // namespace numbrax2
