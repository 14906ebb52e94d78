// The tasks of the command line: --print writes the very bytes the print dialogue writes
// for the same choices and seed, --list-formats lists the saved formats, a failure ends
// the task with the prompt's message and leaves nothing behind, and no data file of the
// program is ever made or changed.
#include "batch/command_line_tasks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "formats/format_fixtures.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "support/pdf_tools.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

// The folder's other files, which the worksheets use: an active header with the date and
// an installed printer whose "Set Page" codes a text file shows on its first line.
const std::string headerRecord = padded("@DATE----| Week 12, class 4b", 70);
// The decimal codes 27, 67 and 66 are the bytes ESC, C and B. The printing test looks for them at
// the start of text files and print jobs, so a change here must be made in those expectations too.
const std::string installedPrinter = "Test printer\r\nSet Page,27,67,66\r\n";

// Settings whose left (or right) fractions are all improper, or all proper, so that it is
// known beforehand which side-mixed questions the dialogue will ask.
WorksheetSettings settingsOf(const std::string& type, bool leftImproper, bool rightImproper,
                             int mix = 0) {
  // 5 to 9 over 1 to 4 is improper, 1 to 4 over 5 to 9 proper.
  std::array<std::int16_t, 5> low{}, high{};
  // The ranges cannot straddle 1: the smallest improper fraction they allow is 5/4 and the largest
  // proper one 4/5. Wider ranges could mix both kinds on one side, and answerDialogue could no
  // longer tell from the flags which questions to expect.
  low[number::leftTop] = leftImproper ? 5 : 1;
  high[number::leftTop] = leftImproper ? 9 : 4;
  low[number::leftBottom] = leftImproper ? 1 : 5;
  high[number::leftBottom] = leftImproper ? 4 : 9;
  low[number::rightTop] = rightImproper ? 5 : 1;
  high[number::rightTop] = rightImproper ? 9 : 4;
  low[number::rightBottom] = rightImproper ? 1 : 5;
  high[number::rightBottom] = rightImproper ? 4 : 9;
  return SettingsBuilder(type, 5, 6).mix(mix).ranges(low, high).counted();
}

// Name and type are padded to the fixed widths of a record. The padding is done on the copy inside
// the format, so the caller's settings keep their plain type name and can still be handed to the
// dialogue.
WorksheetFormat formatOf(const std::string& name, const WorksheetSettings& settings) {
  WorksheetFormat f;
  f.formatName = padded(name, WorksheetFormat::nameWidth);
  f.settings = settings;
  f.settings.problemType = padded(settings.problemType, WorksheetFormat::typeWidth);
  return f;
}

enum class Out { Text, Pdf, Printer };

// The two improper flags serve twice: settingsOf turns them into ranges, and answerDialogue uses
// them to predict the mixed number questions. Both must get the same values, or the scripted keys
// drift away from the questions.
struct PrintCase {
  std::string type;
  int mix;
  bool leftImproper, rightImproper;
  Out out;
  PrintRequest request;  // without its format and output, which each case is given
};

// The arguments stand in the order of the table's columns, from pages to answers. Five of the six
// flags are neighbours of the same type, so the compiler does not notice two that are swapped.
PrintRequest request(int pages, bool same, bool solid, bool asShown, bool left, bool right,
                     bool answers) {
  PrintRequest r;
  r.pages = pages;
  r.same = same;
  r.solid = solid;
  r.missingNumerator = asShown;
  r.leftMixed = left;
  r.rightMixed = right;
  r.answers = answers;
  return r;
}

// The keys that answer the dialogue as `c` chooses, for a format whose fractions are as
// the case says; the questions the dialogue does not ask get no key.
void answerDialogue(ScriptKeyboard& keys, const PrintCase& c, const std::string& file) {
  // The keys must be queued in the order of the dialogue's questions. The first case, for example,
  // gives 2, E, F, Ctrl-Backspace, DIALOG.TXT, Enter, N for the missing numerator, Y for the left
  // side and Enter for the answers.
  const PrintRequest& r = c.request;
  keys.press(std::to_string(r.pages));
  // A single page gets no key here, since the choice between the same and different problems needs
  // at least two pages.
  if (r.pages > 1) keys.press(r.same ? "A" : "E");
  // Keys are pressed only to change to solid lines; otherwise the dialogue's own starting choice
  // stands.
  if (r.solid) keys.press({"L", "S"});
  if (c.out == Out::Printer) {
    keys.press("P");
  } else {
    // The typed text has to become the whole file name, because the test reads the file back under
    // exactly that name.
    keys.press({"F", keys::ctrlBackspace}).type(file).press(keys::enter);
  }
  const bool reduction = c.type == "Reduction";
  // Reduction and Comparison are not asked this, which matches the command line, where a missing
  // numerator is refused for both types.
  if (!reduction && c.type != "Comparison") keys.press(r.missingNumerator ? "Y" : "N");
  // A missing numerator rules out both mixed number questions. Otherwise a side is asked about
  // only when its fractions are improper: Comparison with both sides improper gets two keys here,
  // Subtraction with both sides proper gets none.
  if (!reduction && !r.missingNumerator) {
    if (c.leftImproper) keys.press(r.leftMixed ? "Y" : "N");
    if (c.rightImproper) keys.press(r.rightMixed ? "Y" : "N");
  }
  keys.press(r.answers ? keys::enter : keys::esc);
}

// clang-format off
const PrintCase printCases[] = {
    //  type            mix  left   right  output        pages same   solid  shown  left   right  answers
    {"Addition",        0, true,  false, Out::Text,    request(2, false, false, false, true,  false, true)},
    {"Addition",        0, true,  true,  Out::Pdf,     request(1, false, false, true,  false, false, true)},
    {"Subtraction",     0, true,  false, Out::Text,    request(3, true,  true,  false, false, false, false)},
    {"Subtraction",     0, false, false, Out::Pdf,     request(5, false, false, false, false, false, true)},
    {"Multiplication",  0, false, true,  Out::Text,    request(2, false, false, false, false, true,  true)},
    {"Multiplication",  0, false, false, Out::Pdf,     request(2, false, true,  true,  false, false, true)},
    {"Division",        0, true,  true,  Out::Text,    request(2, true,  false, false, true,  false, true)},
    {"Division",        0, true,  true,  Out::Pdf,     request(1, false, false, false, false, true,  true)},
    {"Variety",         3, false, false, Out::Text,    request(4, false, false, false, false, false, true)},
    {"Variety",         1, false, false, Out::Pdf,     request(2, false, true,  true,  false, false, true)},
    {"Comparison",      0, true,  true,  Out::Text,    request(2, false, false, false, true,  true,  true)},
    {"Comparison",      0, false, false, Out::Pdf,     request(1, false, false, false, false, false, false)},
    {"Reduction",       0, false, false, Out::Text,    request(2, false, true,  false, false, false, true)},
    {"Reduction",       0, true,  false, Out::Pdf,     request(5, true,  false, false, false, false, true)},
    {"Addition",        0, false, true,  Out::Printer, request(2, false, true,  false, false, true,  true)},
    {"Comparison",      0, false, false, Out::Printer, request(1, false, false, false, false, false, true)},
};
// clang-format on

std::string caseName(const PrintCase& c, std::size_t n) {
  // Cases are numbered from 1, so the number in a failure message is the row of the table counted
  // from its top.
  return "case " + std::to_string(n + 1) + " (" + c.type + ")";
}

// The search moves on by one character after a match, so overlapping matches would count
// separately. The heading searched for here cannot overlap itself.
int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A formats file of the fuzz corpus, which the tests replay.
std::string corpusFormats(const std::string& name) {
  // The variable may be unset, and a std::string must not be built from a null pointer, hence the
  // test before its use. The fallback path is relative, so it works only when the tests run from
  // the folder that holds tests/data.
  const char* data = std::getenv("NUMBRAX2_TEST_DATA");
  std::ifstream in(std::string(data ? data : "tests/data") + "/../../fuzz/corpus/formats/" + name,
                   std::ios::binary);
  std::stringstream bytes;
  // A file that cannot be opened adds nothing and the result is an empty string, not an error. The
  // caller notices it by checking the size.
  bytes << in.rdbuf();
  return bytes.str();
}

// Both ways of printing share one set of test devices: the dialogue runs on t.app and the task on
// services. Members are initialised in the order of their declaration, so t has to stand before
// services, which is built from it.
struct TaskRig {
  TestPlatform t;
  TaskServices services{t.printer, t.files, t.clock, t.random};

  // The tests expect status 0 for success, 2 for a request that cannot be met as given, such as an
  // unknown name, and 1 when printing fails or the format has nothing to print.
  int print(PrintRequest r, std::string& error) { return printSavedFormat(services, r, error); }
  int list(CommandLine::ListForm form, std::string& out, std::string& error) {
    return listSavedFormats(services, form, out, error);
  }
};

TEST(PrintFromCommandLine, WritesTheBytesTheDialogueWritesForTheSameChoicesAndSeed) {
  constexpr std::uint64_t seed = 1207;
  for (std::size_t n = 0; n < std::size(printCases); ++n) {
    const PrintCase& c = printCases[n];
    const std::string name = caseName(c, n);
    // A new rig for each case keeps files, print jobs and unused keys of one case out of the next.
    TaskRig rig;
    const WorksheetSettings settings = settingsOf(c.type, c.leftImproper, c.rightImproper, c.mix);
    // A format without possible problems is refused before printing, so a count of 0 would leave
    // nothing to compare.
    ASSERT_GT(settings.uniqueCount, 0) << name;
    rig.t.writeFile("NUMBRAX2.DAT", formatImage(formatOf("Week 12 adding", settings)));
    rig.t.writeFile("NUMBRAX2.HDR", headerRecord);
    rig.t.writeFile("NUMBRAX2.PRN", installedPrinter);
    const std::string ext = c.out == Out::Pdf ? ".PDF" : ".TXT";

    // The dialogue, as the details of the recalled format start it.
    answerDialogue(rig.t.keys, c, "DIALOG" + ext);
    // The random numbers are set to the seed just before the dialogue runs, and the task below
    // gets the same seed in its request. Both must draw from the same starting point, or their
    // problems differ.
    rig.t.random.repeatFrom(seed);
    WorksheetSettings copy = settings;
    printSetUp(rig.t.app, copy, PrintOrigin::RecalledFormat);
    // A key left over means that the dialogue asked fewer questions than predicted. It would then
    // have printed with other choices than the task, and the comparison below would mislead.
    ASSERT_TRUE(rig.t.keys.exhausted()) << name;

    PrintRequest r = c.request;
    r.format = "Week 12 adding";
    // A request without an output goes to the printer, so the printer cases leave it unset.
    if (c.out != Out::Printer) r.output = "TASK" + ext;
    r.seed = seed;
    std::string error;
    ASSERT_EQ(rig.print(r, error), 0) << name << ": " << error;
    EXPECT_EQ(error, "") << name;

    if (c.out == Out::Printer) {
      // Dialogue and task print on the same test printer, so job 0 is the dialogue's and job 1 the
      // task's.
      ASSERT_EQ(rig.t.printer.jobs().size(), 2u) << name;
      EXPECT_EQ(rig.t.printer.jobs()[1], rig.t.printer.jobs()[0]) << name;
      EXPECT_EQ(rig.t.printer.jobTitles()[1], rig.t.printer.jobTitles()[0]) << name;
      // The installed printer's "Set Page" codes come first, as the dialogue sends them.
      EXPECT_EQ(rig.t.printer.jobs()[1].substr(0, 3), "\x1b" "CB") << name;
      // The checks further down read a file, which a printer case does not have.
      continue;
    }
    const std::string dialogue = rig.t.readFile("DIALOG" + ext);
    const std::string task = rig.t.readFile("TASK" + ext);
    std::string text = task;
    if (c.out == Out::Text) {
      EXPECT_EQ(task, dialogue) << name;
      // Three code bytes and the line end make the five characters compared.
      EXPECT_EQ(task.substr(0, 5), "\x1b" "CB\r\n") << name;  // the codes as the first line
    } else {
      ASSERT_EQ(task.substr(0, 5), "%PDF-") << name;
      // The two PDFs are compared by their text and title, not byte by byte. The extracted text
      // also replaces the raw bytes in `text`, so that the searches below work for both kinds of
      // file.
      text = pdfText(task);
      EXPECT_EQ(text, pdfText(dialogue)) << name;
      EXPECT_EQ(pdfInfo(task, "Title"), pdfInfo(dialogue, "Title")) << name;
    }
    EXPECT_NE(text.find(" Week 12, class 4b"), std::string::npos) << name;
    // Each printed page has one answer sheet when answers are chosen: 5 pages give 5 headings, and
    // without answers there must be none.
    EXPECT_EQ(occurrences(text, "ANSWER SHEET"), c.request.answers ? c.request.pages : 0) << name;
  }
}

TEST(PrintFromCommandLine, TheSameSeedGivesTheSameFileAndAnotherSeedOtherProblems) {
  TaskRig rig;
  rig.t.writeFile("NUMBRAX2.DAT",
                  formatImage(formatOf("Week 12 adding", settingsOf("Addition", false, false))));
  PrintRequest r = request(5, false, false, false, false, false, true);
  r.format = "Week 12 adding";
  // The request is shared by all the runs, and a run changes just its file name and seed, so a
  // difference between two files can come only from these.
  const auto run = [&](const std::string& file, std::uint64_t seed) {
    r.output = file;
    r.seed = seed;
    std::string error;
    EXPECT_EQ(rig.print(r, error), 0) << error;
    return rig.t.readFile(file);
  };
  const std::string first = run("ONE.TXT", 7), again = run("TWO.TXT", 7);
  const std::string other = run("THREE.TXT", 8);
  EXPECT_EQ(again, first);
  // Other problems, not only other page identifiers: the bodies differ.
  const std::vector<std::string> a = splitCrlf(first), b = splitCrlf(other);
  ASSERT_EQ(a.size(), b.size());
  // A page has 66 lines. Indexes 5 to 65 are the rest of the first page below its heading lines,
  // which leaves out the page identifier at index 3.
  EXPECT_NE(std::vector<std::string>(a.begin() + 5, a.begin() + 66),
            std::vector<std::string>(b.begin() + 5, b.begin() + 66));
  EXPECT_NE(a[3], b[3]);  // "      123-1"
  // The PDF of the same run twice is the same file, byte for byte.
  EXPECT_EQ(run("SAME1.PDF", 7), run("SAME2.PDF", 7));
}

TEST(ListFromCommandLine, TheTestsFormatsFileInBothForms) {
  TaskRig rig;
  const std::string formats =
      corpusFormats("eleven_formats.dat") + corpusFormats("two_formats.dat");
  // Records are 71 bytes long and the file has no heading of its own, so 11 and 2 formats can
  // simply be joined. The check also catches a corpus file that was not found, which reads as
  // empty.
  ASSERT_EQ(formats.size(), 13u * 71);
  rig.t.writeFile("NUMBRAX2.DAT", formats);
  std::string out, error;
  ASSERT_EQ(rig.list(CommandLine::ListForm::plain, out, error), 0);
  EXPECT_EQ(error, "");
  // Number, layout and count are aligned to the right, name and type to the left. A count past 100
  // is listed as "> 100", because counting stops there and the true number is not known.
  EXPECT_EQ(out,
            "  1  F1                    Subtraction       4 x 4      9\n"
            "  2  F2                    Multiplication    5 x 5     18\n"
            "  3  F3                    Division          3 x 6     27\n"
            "  4  F4                    Variety           4 x 7     36\n"
            "  5  F5                    Comparison        5 x 8     45\n"
            "  6  F6                    Reduction         3 x 9     54\n"
            "  7  F7                    Addition         4 x 10     63\n"
            "  8  F8                    Subtraction       5 x 3     72\n"
            "  9  F9                    Multiplication    3 x 4     81\n"
            " 10  F10                   Division          4 x 5     90\n"
            " 11  F11                   Variety           5 x 6     99\n"
            " 12  Fractions one         Addition          3 x 4     57\n"
            " 13  Mixed bag             Variety          5 x 10  > 100\n");
  // Emptied so that the next comparison sees the text of the second form alone.
  out.clear();
  ASSERT_EQ(rig.list(CommandLine::ListForm::tsv, out, error), 0);
  // The tab form drops the padding of names, types and numbers, but keeps the blanks inside a
  // field, as in "4 x 4" and "> 100".
  EXPECT_EQ(out,
            "1\tF1\tSubtraction\t4 x 4\t9\n"
            "2\tF2\tMultiplication\t5 x 5\t18\n"
            "3\tF3\tDivision\t3 x 6\t27\n"
            "4\tF4\tVariety\t4 x 7\t36\n"
            "5\tF5\tComparison\t5 x 8\t45\n"
            "6\tF6\tReduction\t3 x 9\t54\n"
            "7\tF7\tAddition\t4 x 10\t63\n"
            "8\tF8\tSubtraction\t5 x 3\t72\n"
            "9\tF9\tMultiplication\t3 x 4\t81\n"
            "10\tF10\tDivision\t4 x 5\t90\n"
            "11\tF11\tVariety\t5 x 6\t99\n"
            "12\tFractions one\tAddition\t3 x 4\t57\n"
            "13\tMixed bag\tVariety\t5 x 10\t> 100\n");
  // Read, not rewritten: the file keeps its bytes and nothing is added beside it.
  EXPECT_EQ(rig.t.readFile("NUMBRAX2.DAT"), formats);
  EXPECT_EQ(rig.t.listing(), "NUMBRAX2.DAT");
}

TEST(ListFromCommandLine, OddBytesOfAFormatsFileFromElsewhereShowAsTheirGlyphs) {
  TaskRig rig;
  WorksheetFormat odd = fixtures::format("x");
  // These are bytes of code page 437, where 0x82 is é, 0xE9 is Θ and the tab's byte 9 has a circle
  // as its glyph.
  odd.formatName = padded(std::string("Tab\there ") + char(0x82) + "t\xE9", 20);  // é, Θ
  rig.t.writeFile("NUMBRAX2.DAT", formatImage(odd));
  std::string out, error;
  ASSERT_EQ(rig.list(CommandLine::ListForm::tsv, out, error), 0);
  // No tab inside a field, no control byte on the terminal.
  EXPECT_EQ(out, "1\tTab\xE2\x97\x8Bhere \xC3\xA9t\xCE\x98\tAddition\t4 x 4\t1\n");
  // And the name as listed names the format for --print.
  PrintRequest r;
  // The name is given in UTF-8 while the file holds code page 437, so the task has to bring both
  // to one form before it compares them.
  r.format = "Tab\xE2\x97\x8Bhere \xC3\xA9t\xCE\x98";
  r.output = "X.TXT";
  EXPECT_EQ(rig.print(r, error), 0) << error;
  EXPECT_EQ(splitCrlf(rig.t.readFile("X.TXT")).size(), 66u);
}

TEST(ListFromCommandLine, AnEmptyOrMissingFormatsFileListsNothingAndMakesNothing) {
  for (const bool present : {false, true}) {
    TaskRig rig;
    if (present) rig.t.writeFile("NUMBRAX2.DAT", "");
    std::string out, error;
    EXPECT_EQ(rig.list(CommandLine::ListForm::plain, out, error), 0);
    // Joining the two strings checks in one step that both are empty.
    EXPECT_EQ(out + error, "");
    EXPECT_EQ(rig.t.listing(), present ? "NUMBRAX2.DAT" : "");
  }
}

// A folder with the saved formats of every kind a task can meet, and nothing else.
struct FormatsFolder : TaskRig {
  FormatsFolder() {
    WorksheetSettings none = settingsOf("Addition", false, false);
    none.numbersCode = 2;  // even numbers only, and a range of one odd number: no problem
    // The range is narrowed after settingsOf has returned, so the count stored in the format still
    // belongs to the wider ranges. The task has to find out from the ranges themselves that no
    // problem is possible.
    none.low[number::leftTop] = none.high[number::leftTop] = 3;
    WorksheetSettings wide = settingsOf("Addition", false, false);
    wide.high[number::rightBottom] = 300;  // a formats file changed outside the program
    std::string formats;
    // The order of this list gives the formats their numbers 1 to 6, which the tests below rely
    // on. The sixth is named "12" so that a name can be told from a number.
    for (const auto& [name, s] : std::initializer_list<std::pair<std::string, WorksheetSettings>>{
             {"Week 12 adding", settingsOf("Addition", true, false)},
             {"Compare", settingsOf("Comparison", true, true)},
             {"Reduce", settingsOf("Reduction", true, false)},
             {"No problems", none},
             {"Too wide", wide},
             {"12", settingsOf("Division", false, false)}})
      formats += formatImage(formatOf(name, s));
    t.writeFile("NUMBRAX2.DAT", formats);
  }
};

TEST(PrintFromCommandLine, FindsTheFormatByItsNameAsTheListComparesNamesElseByItsNumber) {
  struct Case {
    std::string given;
    std::string type;  // of the format printed; "" when none is found
  };
  // With six formats, 7 is just past the end and 0 just before the start. "12" would find nothing
  // as a number, so getting Division proves that the name was tried first.
  const Case cases[] = {
      {"Week 12 adding", "Addition"},
      {"  Week 12 adding ", "Addition"},  // the blanks around a name do not count
      {"2", "Comparison"},
      {"12", "Division"},  // a name before a number
      {"6", "Division"},
      {"7", ""},
      {"0", ""},
      {"week 12 adding", ""},  // letter case does
      {"Week 12", ""},         // a name is the whole name
  };
  for (const Case& c : cases) {
    FormatsFolder folder;
    PrintRequest r;
    r.format = c.given;
    r.output = "OUT.TXT";
    std::string error;
    const int status = folder.print(r, error);
    if (c.type.empty()) {
      EXPECT_EQ(status, 2) << c.given;
      EXPECT_EQ(folder.t.fileExists("OUT.TXT"), false) << c.given;
      continue;
    }
    ASSERT_EQ(status, 0) << c.given << ": " << error;
    const std::vector<std::string> lines = splitCrlf(folder.t.readFile("OUT.TXT"));
    ASSERT_EQ(lines.size(), 66u) << c.given;
    // Comparison pages have no signs; the others show theirs.
    const std::string body = folder.t.readFile("OUT.TXT");
    // The division sign is the byte 0xF6 in code page 437. Addition must show "+" and Division its
    // own sign, while for Comparison the search is for "+" and must fail.
    EXPECT_EQ(body.find(c.type == "Division" ? "\xF6" : "+") != std::string::npos,
              c.type != "Comparison")
        << c.given;
  }
}

TEST(PrintFromCommandLine, EachRefusalGivesItsStatusAndMessageAndLeavesNoFile) {
  struct Case {
    std::string format;
    std::function<void(PrintRequest&)> choose;
    int status;
    std::string message;
  };
  // A suggestion is made when the given text occurs anywhere in a saved name: "eek" is found
  // inside "Week 12 adding". The names of the program's own files are refused as output even in
  // another folder, as "sub/TEMP.DAT" shows.
  const Case cases[] = {
      {"Nothing like it", [](PrintRequest&) {}, 2,
       "no saved format is named 'Nothing like it' (see --list-formats)"},
      {"Week 12", [](PrintRequest&) {}, 2,
       "no saved format is named 'Week 12'; did you mean 'Week 12 adding'? (see --list-formats)"},
      {"eek", [](PrintRequest&) {}, 2,
       "no saved format is named 'eek'; did you mean 'Week 12 adding'? (see --list-formats)"},
      {"Compare", [](PrintRequest& r) { r.missingNumerator = true; }, 2,
       "--missing-numerator: 'Compare' is a Comparison format, which is never printed as shown"},
      {"Reduce", [](PrintRequest& r) { r.missingNumerator = true; }, 2,
       "--missing-numerator: 'Reduce' is a Reduction format, which is never printed as shown"},
      {"Reduce", [](PrintRequest& r) { r.leftMixed = true; }, 2,
       "--left-mixed: 'Reduce' is a Reduction format, which has no mixed numbers"},
      {"Reduce", [](PrintRequest& r) { r.rightMixed = true; }, 2,
       "--right-mixed: 'Reduce' is a Reduction format, which has no mixed numbers"},
      {"Week 12 adding", [](PrintRequest& r) { r.output = "NUMBRAX2.HDR"; }, 2,
       "--output='NUMBRAX2.HDR': that is the name of one of the program's files"},
      {"Week 12 adding", [](PrintRequest& r) { r.output = "sub/TEMP.DAT"; }, 2,
       "--output='sub/TEMP.DAT': that is the name of one of the program's files"},
      {"No problems", [](PrintRequest&) {}, 1,
       "'No problems': No problems in these ranges - nothing to print"},
      {"Too wide", [](PrintRequest&) {}, 1,
       "'Too wide': Numbers outside 0 to 99 - nothing to print"},
  };
  for (const Case& c : cases) {
    FormatsFolder folder;
    const std::string before = folder.t.listing();
    for (const bool toFile : {true, false}) {
      PrintRequest r;
      r.format = c.format;
      if (toFile) r.output = "OUT.PDF";
      // This runs after the output is set, so a case that names its own output replaces it in both
      // passes.
      c.choose(r);
      std::string error;
      EXPECT_EQ(folder.print(r, error), c.status) << c.message;
      EXPECT_EQ(error, c.message);
      EXPECT_EQ(folder.t.listing(), before) << c.message;
      // Not even a first byte may reach the printer, so a refusal has to come before the printing
      // starts.
      EXPECT_EQ(folder.t.printer.writes(), 0) << c.message;
    }
  }
  // An empty formats file has a message of its own, in place of the one about a name that is not
  // found.
  FormatsFolder empty;
  empty.t.writeFile("NUMBRAX2.DAT", "");
  PrintRequest r;
  r.format = "1";
  std::string error;
  EXPECT_EQ(empty.print(r, error), 2);
  EXPECT_EQ(error, "there are no saved formats in this folder");
}

TEST(PrintFromCommandLine, AFailureEndsTheTaskWithThePromptsMessageAndLeavesNothing) {
  struct Case {
    std::string output;  // "" for the printer
    std::function<void(TestPlatform&)> fault;
    std::string message;
  };
  const Case cases[] = {
      {"OUT.TXT",
       [](TestPlatform& t) { t.files.fail(FileOp::Write, IoError::DiskFull, 1, 70, "OUT.TXT"); },
       "DISK IS FULL"},
      {"OUT.TXT",
       [](TestPlatform& t) {
         // The failure comes at the last step, when the finished replacement is to take the place
         // of the old file. The temporary file must still be removed.
         t.files.fail(FileOp::CommitReplacement, IoError::PermissionDenied, 1, 0, "OUT.TXT");
       },
       "DISK PROTECTED"},
      {"OUT.PDF",
       [](TestPlatform& t) { t.files.fail(FileOp::Write, IoError::DiskFull, 1, 1, "OUT.PDF"); },
       "DISK IS FULL"},
      {"OUT.PDF",
       [](TestPlatform& t) {
         t.files.fail(FileOp::OpenReplacement, IoError::DiskNotReady, 1, 0, "OUT.PDF");
       },
       "DISK NOT READY"},
      {"OUT.TXT",
       [](TestPlatform& t) {
         // The formats file itself cannot be read here, so the task ends before it has a format to
         // print.
         t.files.fail(FileOp::Read, IoError::DiskMediaError, 1, 0, "NUMBRAX2.DAT");
       },
       "DISK MEDIA ERROR"},
      {"OUT.TXT",
       [](TestPlatform& t) { t.files.fail(FileOp::Write, IoError::TooManyFiles, 1, 3, "OUT.TXT"); },
       "AN UNANTICIPATED ERROR HAS OCCURRED # 67"},
      {"", [](TestPlatform& t) { t.printer.fail(IoError::PrinterNotReady, 1, 100); },
       "PRINTER NOT READY"},
      {"", [](TestPlatform& t) { t.printer.fail(IoError::OutOfPaper, 1, 0); }, "PRINTER NOT READY"},
      {"", [](TestPlatform& t) { t.printer.failEndJob(IoError::PrinterNotReady); },
       "PRINTER NOT READY"},
  };
  for (const Case& c : cases) {
    for (const bool existing : {false, true}) {
      FormatsFolder folder;
      TestPlatform& t = folder.t;
      if (existing && !c.output.empty()) t.writeFile(c.output, "the old file\r\n");
      const std::string before = t.listing();
      // The fault is set after the old file is written and the listing taken; set earlier, it
      // could strike the preparation instead of the task.
      c.fault(t);
      PrintRequest r = request(3, false, false, false, false, false, true);
      r.format = "Week 12 adding";
      if (!c.output.empty()) r.output = c.output;
      std::string error;
      EXPECT_EQ(folder.print(r, error), 1) << c.message;
      EXPECT_EQ(error, c.message);
      // Nothing half-written: no new file, no temporary one, an old file as it was; and
      // no print job.
      EXPECT_EQ(t.listing(), before) << c.message;
      if (existing && !c.output.empty()) {
        EXPECT_EQ(t.readFile(c.output), "the old file\r\n") << c.message;
      }
      // A job that breaks off halfway or fails at its end must not count as printed, even if the
      // printer had already taken some of its bytes.
      EXPECT_EQ(t.printer.jobs().size(), 0u) << c.message;
      // A failed task reports through its message and must not wait for a key, so the place of a
      // prompt on the screen has to stay blank.
      EXPECT_EQ(t.screen.cell(25, 19).ch, ' ') << "a prompt was drawn: " << c.message;
    }
  }
}

TEST(PrintFromCommandLine, MakesAndChangesNoDataFileOfTheProgram) {
  // A folder that has the formats alone: the dialogue would make the installed printer's
  // file at the first page; a task only reads what is there.
  for (const std::string output : {"OUT.TXT", "OUT.PDF", ""}) {
    FormatsFolder folder;
    PrintRequest r = request(2, false, false, false, false, false, true);
    r.format = "Week 12 adding";
    if (!output.empty()) r.output = output;
    std::string error;
    ASSERT_EQ(folder.print(r, error), 0) << error;
    // The listing joins the names with a blank, so any further file, such as NUMBRAX2.PRN, would
    // make the comparison fail.
    EXPECT_EQ(folder.t.listing(), output.empty() ? "NUMBRAX2.DAT" : "NUMBRAX2.DAT " + output);
    if (output.empty()) {
      ASSERT_EQ(folder.t.printer.jobs().size(), 1u);
      // The 20 characters are the fixed start of the title; what follows is not checked here.
      EXPECT_EQ(folder.t.printer.jobTitles()[0].substr(0, 20), "NUMBRAX 2 worksheet ");
    }
  }
}

TEST(PrintFromCommandLine, ATextFileIsReplacedWholeWithoutAQuestion) {
  FormatsFolder folder;
  // The old file is far longer than one page, so if the new text were written over its start, a
  // tail of x would remain.
  folder.t.writeFile("OUT.TXT", std::string(100000, 'x'));
  PrintRequest r;
  r.format = "Week 12 adding";
  r.output = "OUT.TXT";
  std::string error;
  ASSERT_EQ(folder.print(r, error), 0) << error;
  const std::string bytes = folder.t.readFile("OUT.TXT");
  EXPECT_EQ(splitCrlf(bytes).size(), 66u);
  // This works because an Addition page contains no x of its own; a Multiplication format would
  // print it as its sign.
  EXPECT_EQ(bytes.find('x'), std::string::npos);
  // The number of writes is left open, since the text may go out in pieces of any size, but the
  // replacement must be put in place exactly once.
  EXPECT_EQ(folder.t.files.calls(FileOp::Write) > 0, true);
  EXPECT_EQ(folder.t.files.calls(FileOp::CommitReplacement), 1);
}

}  // namespace
