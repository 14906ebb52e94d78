#include "batch/command_line_tasks.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "batch/read_only_files.h"
#include "core/data_files.h"
#include "core/problem_numbers.h"
#include "core/text.h"
#include "formats/format_details.h"
#include "formats/formats_file.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "printing/print_dialogue.h"
#include "printing/print_questions.h"
#include "printing/print_set_up.h"
#include "shell/error_recovery.h"

namespace numbrax2 {

namespace {

// A task has no keyboard: a key asked for would be a fault of the program, and is
// reported as an unanticipated error instead of waiting for ever.
class NoKeyboard : public Keyboard {
 public:
  std::string waitKey() override { return refuse(); }
  std::string pollKey() override { return refuse(); }
  std::string waitKeyFor(int) override { return refuse(); }
  void flush() override {}

 private:
  static std::string refuse() {
    throw std::logic_error("a task of the command line asked for a key");
  }
};

// The context of one task: a screen nobody sees, no keyboard, the files only read but for
// `output`, and a failure that ends the task instead of a prompt.
struct Task {
  Screen screen;
  NoKeyboard keys;
  ReadOnlyFiles files;
  App app;

  Task(const TaskServices& services, const std::string& output)
      : files(services.files, output),
        app{screen, keys, services.printer, files, services.clock, services.random} {
    app.recovery = RecoveryPolicy::EndTask;
  }

  // Runs `work`, which answers the task's status. A failure that ends it leaves nothing
  // behind, neither a temporary file nor a print job, and is said in `error`: status 1.
  int run(std::string& error, const std::function<int()>& work) {
    try {
      const int status = work();
      app.files.closeAll();
      return status;
    } catch (const TaskFailed& failed) {
      error = failed.message;
    } catch (const std::exception& failure) {
      error = failureMessage(unexpectedErrorCode(failure), RecoveryProfile::PRINT);
    }
    app.printer.discardJob();
    app.files.closeAll();
    return 1;
  }
};

// The files the program keeps or is supplied with: a worksheet written under one of these
// names would take the place of the program's own file.
constexpr const char* programFiles[] = {datafile::formats,       datafile::formatsScratch,
                                        datafile::headers,       datafile::installedPrinter,
                                        datafile::customPrinter, datafile::printerDatabase,
                                        datafile::help};

bool isProgramFile(const std::string& name) {
  std::string base = name.substr(name.find_last_of('/') + 1);
  if (base.size() >= 2 && base[1] == ':') base = base.substr(2);  // on a drive, "A:NAME"
  for (const char* file : programFiles)
    if (base == file) return true;
  return false;
}

// A name of the list's formats as text for the terminal: the stored bytes without the
// blanks around them, in UTF-8.
std::string shown(std::string_view stored) { return cp437::toUtf8(trimmed(stored)); }

// The unique count as the details show it, without the blanks around it.
std::string uniqueText(int count) {
  return pastUniqueCountLimit(count) ? "> 100" : std::to_string(count);
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string listLine(const WorksheetFormat& format, int number, CommandLine::ListForm form) {
  const WorksheetSettings& s = format.settings;
  const std::string size = std::to_string(s.acrossCount) + " x " + std::to_string(s.downCount);
  if (form == CommandLine::ListForm::tsv)
    return std::to_string(number) + "\t" + shown(format.formatName) + "\t" + shown(s.problemType) +
           "\t" + size + "\t" + uniqueText(s.uniqueCount) + "\n";
  // Padded as code page 437 bytes, one a character, before they become UTF-8.
  const std::string name = cp437::toUtf8(padded(trimmed(format.formatName), 20));
  const std::string type = cp437::toUtf8(padded(trimmed(s.problemType), 15));
  return rightAligned(std::to_string(number), 3) + "  " + name + "  " + type + "  " +
         rightAligned(size, 6) + "  " + rightAligned(uniqueText(s.uniqueCount), 5) + "\n";
}

// The number of a format in the list, written in digits alone; 0 for anything else.
int listNumber(const std::string& text, int count) {
  if (text.empty() || text.size() > 3) return 0;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= count ? number : 0;
}

// The format that `given` names: the one of that name, compared as the list compares
// names (the blanks around a name do not count, letter case does), else the one of that
// number in the list; 0 when there is none.
int namedFormat(const FormatTable& table, const std::string& given) {
  const std::string name = cp437::fromUtf8(given).value_or(given);
  if (const FoundFormat found = findFormat(table, name); found.found) return found.index;
  return listNumber(trimmed(given), table.formatCount);
}

// A format that Locate of the formats list would find for `given`: the first whose name
// begins with it, else the first that holds it; 0 for none.
int likelyFormat(const FormatTable& table, const std::string& given) {
  const std::string text = trimmed(cp437::fromUtf8(given).value_or(given));
  if (text.empty()) return 0;
  for (int i = 1; i <= table.formatCount; ++i)
    if (trimmed(table.entries[i].formatName).starts_with(text)) return i;
  for (int i = 1; i <= table.formatCount; ++i)
    if (trimmed(table.entries[i].formatName).find(text) != std::string::npos) return i;
  return 0;
}

std::string notFound(const FormatTable& table, const std::string& given) {
  if (table.formatCount == 0) return "there are no saved formats in this folder";
  std::string message = "no saved format is named '" + given + "'";
  if (const int likely = likelyFormat(table, given))
    message += "; did you mean '" + shown(table.entries[likely].formatName) + "'?";
  return message + " (see --list-formats)";
}

// A choice that the print run of this problem type never asks about.
std::string refusedChoice(const PrintRequest& request, const std::string& type,
                          const std::string& name) {
  const std::string format = "'" + name + "' is a " + cp437::toUtf8(type) + " format";
  if (request.missingNumerator && !asksPrintAsShown(type))
    return "--missing-numerator: " + format + ", which is never printed as shown";
  if ((request.leftMixed || request.rightMixed) && !asksSideMixed(type))
    return std::string(request.leftMixed ? "--left-mixed" : "--right-mixed") + ": " + format +
           ", which has no mixed numbers";
  return "";
}

PrintChoices choicesOf(const PrintRequest& request) {
  PrintChoices choices;
  choices.pages = request.pages;
  choices.pageMode = request.same ? PageMode::AllTheSame : PageMode::EachDifferent;
  choices.barChar = request.solid ? cp437::solidBar : '-';
  choices.destination = request.output ? Destination::File : Destination::Printer;
  choices.fileName = request.output.value_or("");
  choices.asShown = request.missingNumerator;
  choices.leftMixed = request.leftMixed;
  choices.rightMixed = request.rightMixed;
  choices.answers = request.answers;
  return choices;
}

}  // namespace

int listSavedFormats(const TaskServices& services, CommandLine::ListForm form, std::string& out,
                     std::string& error) {
  Task task(services, "");
  return task.run(error, [&] {
    loadFormats(task.app);
    const FormatTable& table = task.app.formats;
    for (int i = 1; i <= table.formatCount; ++i) out += listLine(table.entries[i], i, form);
    return 0;
  });
}

int printSavedFormat(const TaskServices& services, const PrintRequest& request,
                     std::string& error) {
  if (request.output && isProgramFile(*request.output)) {
    error = "--output='" + *request.output + "': that is the name of one of the program's files";
    return 2;
  }
  Task task(services, request.output.value_or(""));
  App& app = task.app;
  return task.run(error, [&] {
    loadFormats(app);
    const int index = namedFormat(app.formats, request.format);
    if (index == 0) {
      error = notFound(app.formats, request.format);
      return 2;
    }
    WorksheetSettings settings = loadSettings(app.formats, index);
    const std::string name = shown(app.formats.entries[index].formatName);
    if (std::string refused = refusedChoice(request, settings.problemType, name);
        !refused.empty()) {
      error = refused;
      return 2;
    }
    if (std::string why = whyNothingToPrint(settings); !why.empty()) {
      error = "'" + name + "': " + trimmed(why);
      return 1;
    }
    if (request.seed) app.random.repeatFrom(*request.seed);
    GivenAnswers answers(choicesOf(request));
    printRun(app, settings, PrintOrigin::RecalledFormat, answers);
    return 0;
  });
}

}  // namespace numbrax2
