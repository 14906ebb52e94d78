// The questions of a print run and the choices they give: the print dialogue asks them on
// the screen (ScreenQuestions, print_dialogue.h); a run from the command line has them
// answered beforehand (GivenAnswers). Whoever answers, the run itself is the same: the
// same problems, pages, answer sheets and output, written by the same code.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "printing/worksheet_engine.h"

namespace numbrax2 {

enum class Destination { Printer, File };

// How the question of the output file's name ended.
enum class NameChoice { Accepted, Cancelled, Abandoned };

// Every place where a print run waits for an answer, in the order the run asks them.
class PrintQuestions {
 public:
  virtual ~PrintQuestions() = default;
  // "Number of pages to print (1 to 5) ".
  virtual int pages() = 0;
  // "Each different" or "All the same"; one page is always EachDifferent.
  virtual PageMode pageMode(int pages) = 0;
  // The DESTINATION box: the printer or a file, and on the way there the fraction bar
  // (`barChar`, which stays from one visit of the box to the next) and printer functions.
  // Nothing when the user leaves the box.
  virtual std::optional<Destination> destination(char& barChar) = 0;
  // The output file's name. `check` is a file the question may leave open when it ends
  // abandoned; the run closes it.
  virtual NameChoice fileName(std::string& name, FileId& check) = 0;
  // "Print as shown ?": the missing-numerator form.
  virtual bool printAsShown() = 0;
  // "Left side mixed ?" or "Right side mixed ?" (`side` "Left" or "Right").
  virtual bool sideMixed(const std::string& side) = 0;
  // The ANSWERS prompt: true to output the answer sheets.
  virtual bool answerSheets(Destination destination) = 0;
};

// The choices of one print run. A question the run does not ask (the page mode of one
// page, "Print as shown ?" of a Comparison, ...) takes no answer from here.
struct PrintChoices {
  int pages = 1;
  PageMode pageMode = PageMode::EachDifferent;
  char barChar = '-';  // '-' (Hyphen) or cp437::solidBar (Solid)
  Destination destination = Destination::Printer;
  std::string fileName;  // for the File destination
  bool asShown = false, leftMixed = false, rightMixed = false;
  bool answers = false;
};

// The questions answered from `choices`, without a screen or a key: the destination is
// chosen once, and the file's name is taken as given, with no question about a file of
// that name (the run replaces it).
class GivenAnswers : public PrintQuestions {
 public:
  explicit GivenAnswers(PrintChoices choices) : choices_(std::move(choices)) {}

  int pages() override { return choices_.pages; }
  PageMode pageMode(int pages) override {
    return pages > 1 ? choices_.pageMode : PageMode::EachDifferent;
  }
  std::optional<Destination> destination(char& barChar) override {
    if (chosen_) return std::nullopt;
    chosen_ = true;
    barChar = choices_.barChar;
    return choices_.destination;
  }
  NameChoice fileName(std::string& name, FileId&) override {
    name = choices_.fileName;
    return NameChoice::Accepted;
  }
  bool printAsShown() override { return choices_.asShown; }
  bool sideMixed(const std::string& side) override {
    return side == "Left" ? choices_.leftMixed : choices_.rightMixed;
  }
  bool answerSheets(Destination) override { return choices_.answers; }

 private:
  PrintChoices choices_;
  bool chosen_ = false;
};

}  // namespace numbrax2
