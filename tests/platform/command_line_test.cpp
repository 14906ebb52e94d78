// Reading the command line, and the folder --own-folder works in.
#include "platform/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "version.h"

using namespace numbrax2;

namespace {

namespace fs = std::filesystem;
using Action = CommandLine::Action;

// One row of the table below. An empty error has two meanings: with usageError it says that
// getopt_long has already written the message to stderr, with every other action it says nothing.
// menuEntry stands last with a default, so that only the rows which give --menu-entry need to name
// it.
struct Case {
  std::vector<std::string> args;  // after the program's name
  Action action;
  std::optional<std::string> directory;
  bool ownFolder;
  std::string error;  // the parser's own message ("" when getopt_long reports it)
  bool menuEntry = false;
};

// Runs each row through parseCommandLine and compares what belongs to its outcome. A usage error
// is judged by its message and menuEntry alone, so directory and ownFolder are mere fillers in
// those rows: {"--own-folder", "-C", "a"} lists no directory and false although both options were
// given. Setting them there tests nothing.
TEST(ParseCommandLine, Table) {
  // clang-format off
  const Case cases[] = {
      {{}, Action::run, {}, false, ""},
      {{"--help"}, Action::help, {}, false, ""},
      {{"-h"}, Action::help, {}, false, ""},
      {{"--he"}, Action::help, {}, false, ""},
      {{"--version"}, Action::version, {}, false, ""},
      {{"-V"}, Action::version, {}, false, ""},
      {{"-V", "-h"}, Action::help, {}, false, ""},
      {{"-C", "/tmp"}, Action::run, "/tmp", false, ""},
      {{"-C/tmp"}, Action::run, "/tmp", false, ""},
      {{"--directory=classes"}, Action::run, "classes", false, ""},
      {{"--directory", "classes"}, Action::run, "classes", false, ""},
      {{"-C", ""}, Action::run, "", false, ""},
      {{"-C", "a", "-C", "b"}, Action::run, "b", false, ""},
      {{"--own-folder"}, Action::run, {}, true, ""},
      {{"--own-folder", "-C", "a"}, Action::usageError, {}, false,
       "--own-folder and --directory choose two folders; give one of them"},
      {{"--own-folder", "--help"}, Action::help, {}, true, ""},
      {{"--menu-entry"}, Action::run, {}, true, "", true},
      {{"--menu-entry", "--own-folder"}, Action::run, {}, true, "", true},
      {{"--menu-entry", "-C", "a"}, Action::usageError, {}, false,
       "--menu-entry and --directory choose two folders; give one of them", true},
      // A wrong command line of the menu entry is refused as the entry's, with the wait.
      {{"--menu-entry", "--bogus"}, Action::usageError, {}, false, "", true},
      {{"--menu-entry", "stray"}, Action::usageError, {}, false, "unexpected argument 'stray'",
       true},
      {{"stray"}, Action::usageError, {}, false, "unexpected argument 'stray'"},
      {{"-C", "a", "stray"}, Action::usageError, {}, false, "unexpected argument 'stray'"},
      {{"--", "-h"}, Action::usageError, {}, false, "unexpected argument '-h'"},
      {{"--bogus"}, Action::usageError, {}, false, ""},
      {{"-x"}, Action::usageError, {}, false, ""},
      {{"-hx"}, Action::usageError, {}, false, ""},
      {{"-C"}, Action::usageError, {}, false, ""},
      {{"--help=yes"}, Action::usageError, {}, false, ""},
      {{"--bogus", "--help"}, Action::usageError, {}, false, ""},
      // The tasks without the menus, and the choices of --print.
      {{"--list-formats"}, Action::listFormats, {}, false, ""},
      {{"--list-formats=tsv", "-C", "a"}, Action::listFormats, "a", false, ""},
      {{"--list-formats=csv"}, Action::usageError, {}, false,
       "--list-formats='csv': the only form to choose is tsv"},
      {{"--print=Week 12", "--own-folder"}, Action::printFormat, {}, true, ""},
      {{"--print", "3", "--pages=5", "--same", "--solid", "--answers", "--seed=0"},
       Action::printFormat, {}, false, ""},
      {{"--print="}, Action::usageError, {}, false,
       "--print='': give the name or the number of a saved format"},
      {{"--print=x", "--list-formats"}, Action::usageError, {}, false,
       "--list-formats and --print are two tasks; give one of them"},
      {{"--pages=2"}, Action::usageError, {}, false, "--pages is a choice of --print=FORMAT"},
      {{"--list-formats", "--seed=4"}, Action::usageError, {}, false,
       "--seed is a choice of --print=FORMAT"},
      {{"--print=x", "--pages=6"}, Action::usageError, {}, false,
       "--pages='6': the pages are 1 to 5"},
      {{"--print=x", "--pages=0"}, Action::usageError, {}, false,
       "--pages='0': the pages are 1 to 5"},
      {{"--print=x", "--pages=two"}, Action::usageError, {}, false,
       "--pages='two': the pages are 1 to 5"},
      {{"--print=x", "--pages=-1"}, Action::usageError, {}, false,
       "--pages='-1': the pages are 1 to 5"},
      {{"--print=x", "--seed=18446744073709551616"}, Action::usageError, {}, false,
       "--seed='18446744073709551616': a seed is a whole number from 0 to 18446744073709551615"},
      {{"--print=x", "--seed= 5"}, Action::usageError, {}, false,
       "--seed=' 5': a seed is a whole number from 0 to 18446744073709551615"},
      {{"--print=x", "--output="}, Action::usageError, {}, false,
       "--output='': give the name of the file to write"},
      {{"--print=x", "--missing-numerator", "--right-mixed"}, Action::usageError, {}, false,
       "--right-mixed does not go with --missing-numerator, which prints no fraction as a mixed "
       "number"},
      {{"--print=x", "--pages=9", "--help"}, Action::help, {}, false, ""},
  };
  // clang-format on
  // One after another, as a wrong cluster like "-hx" leaves getopt_long in the middle
  // of a word: every parse must start afresh.
  for (const Case& c : cases) {
    // The program's name is given with its whole path, so that the check of the "numbrax2: "
    // prefix below also shows that the path was cut off.
    std::vector<std::string> args = {"/usr/bin/numbrax2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string shown;
    // Each argument is quoted, so that an empty one can still be seen in a failure: {"-C", ""}
    // shows as '-C' ''.
    for (const std::string& a : c.args) shown += " '" + a + "'";
    // getopt_long writes its messages to stderr itself, so the capture has to surround the parse.
    // It ends before the first check.
    testing::internal::CaptureStderr();
    CommandLine line = parseCommandLine(args);
    std::string stderrText = testing::internal::GetCapturedStderr();
    // The cast lets a failure print the two actions as numbers, as a scoped enum has no stream
    // output of its own.
    EXPECT_EQ(int(line.action), int(c.action)) << shown;
    EXPECT_EQ(line.menuEntry, c.menuEntry) << shown;
    if (c.action == Action::usageError) {
      EXPECT_EQ(line.error, c.error) << shown;
      // getopt_long names the program by its plain name when it speaks.
      if (c.error.empty()) {
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with the prefix. The wording after it belongs to the C library and is left open.
        EXPECT_EQ(stderrText.rfind("numbrax2: ", 0), 0u) << shown << stderrText;
      }
    } else {
      EXPECT_EQ(line.directory, c.directory) << shown;
      EXPECT_EQ(line.ownFolder, c.ownFolder) << shown;
      // A command line that is accepted must leave stderr empty, the help and version rows
      // included.
      EXPECT_EQ(stderrText, "") << shown;
    }
  }
}

// Gives --pages twice, first as "03" and then as "4": the leading zero is accepted and the later
// value wins. The second half parses a bare --print=2 to pin the value each choice has when it is
// not given.
TEST(ParseCommandLine, TheChoicesOfPrintLandInItsRequestAndTheRestKeepTheirDefaults) {
  const CommandLine line = parseCommandLine(
      {"numbrax2", "--print", " Week 12 ", "--pages=03", "--same", "--left-mixed", "--answers",
       "--output=pupil 7.pdf", "--seed=18446744073709551615", "--pages=4"});
  ASSERT_EQ(int(line.action), int(Action::printFormat)) << line.error;
  const PrintRequest& r = line.print;
  // The blanks around the name are kept; the parser does not trim what --print is given.
  EXPECT_EQ(r.format, " Week 12 ");
  EXPECT_EQ(r.pages, 4);  // the last one given
  EXPECT_TRUE(r.same && r.leftMixed && r.answers);
  EXPECT_FALSE(r.solid || r.missingNumerator || r.rightMixed);
  EXPECT_EQ(r.output, "pupil 7.pdf");
  // The largest seed that fits 64 bits, 2^64 - 1. The table above holds the neighbouring case: one
  // more, 18446744073709551616, is refused and not wrapped round to 0.
  EXPECT_EQ(r.seed, std::uint64_t(18446744073709551615ull));

  const PrintRequest defaults = parseCommandLine({"numbrax2", "--print=2"}).print;
  EXPECT_EQ(defaults.pages, 1);
  EXPECT_FALSE(defaults.same || defaults.solid || defaults.missingNumerator || defaults.leftMixed ||
               defaults.rightMixed || defaults.answers);
  EXPECT_EQ(defaults.output, std::nullopt);
  // No seed is distinct from seed 0, which the table accepts as a choice, so the field has to be
  // an optional and not a number with 0 as its default.
  EXPECT_EQ(defaults.seed, std::nullopt);
  EXPECT_EQ(int(parseCommandLine({"numbrax2", "--list-formats=tsv"}).listForm),
            int(CommandLine::ListForm::tsv));
  EXPECT_EQ(int(parseCommandLine({"numbrax2", "--list-formats"}).listForm),
            int(CommandLine::ListForm::plain));
}

// GNU getopt_long may reorder the arguments it scans, moving "stray" behind "-C a". The stray word
// stands first here so that such a move would show if it reached the caller's vector.
TEST(ParseCommandLine, LeavesTheCallersArgumentsAlone) {
  std::vector<std::string> args = {"numbrax2", "stray", "-C", "a"};
  const auto before = args;
  parseCommandLine(args);
  EXPECT_EQ(args, before);
}

TEST(VersionText, IsTheNameAndVersionThenTheCopyrightAndTheLicence) {
  std::string text = versionText();
  EXPECT_EQ(text.rfind("numbrax2 " NUMBRAX2_VERSION "\nCopyright (C) ", 0), 0u) << text;
  EXPECT_NE(
      text.find(
          "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later " "<https://gnu.org/licenses/gpl.html>.\n" "This is free software: you are free to change and redistribute it.\n" "There is NO WARRANTY, to the extent permitted by law.\n"),
      std::string::npos)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
}

// An empty message leaves out the whole "numbrax2: " line and prints the usage alone. That suits
// the errors getopt_long has already reported, for which the parser's own error is empty.
TEST(RefuseStart, SaysTheMessageAndEndsWithStatusTwo) {
  CommandLine fromShell;
  testing::internal::CaptureStderr();
  EXPECT_EQ(refuseStart(fromShell, "the folder is busy", "Usage: ...\n"), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "numbrax2: the folder is busy\nUsage: ...\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(refuseStart(fromShell, "", "Usage: ...\n"), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Usage: ...\n");
}

// The folder must appear as it was passed, with its ".." unresolved, on a line of its own closed
// by a full stop.
TEST(UsageText, NamesTheSuppliedFolderAndFitsTheScreen) {
  std::string text = usageText("/opt/numbrax2/bin/../share/numbrax2");
  EXPECT_NE(text.find("\n/opt/numbrax2/bin/../share/numbrax2.\n"), std::string::npos) << text;
  std::size_t start = 0;
  // Measures each line without its line end, in bytes. Text after the last line end would not be
  // measured.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 79u) << text.substr(start, end - start);
}

// Gives each test an empty home folder of its own. The process number keeps test programs running
// side by side apart, and the removal before the creation clears what an ended run with the same
// number left behind.
class OwnFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::temp_directory_path() / ("numbrax2-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directory(home);
  }
  void TearDown() override { fs::remove_all(home); }
  fs::path home;
};

// The second call differs by a trailing slash and must still return the same path, without a
// doubled separator. The file written in between shows that the existing folder is kept and not
// made anew.
TEST_F(OwnFolder, IsMadeAtTheFirstStartAndKeptAfterwards) {
  std::string message;
  EXPECT_EQ(ownFolderPath(home.string(), message), (home / "NUMBRAX2").string());
  EXPECT_EQ(message, "");
  ASSERT_TRUE(fs::is_directory(home / "NUMBRAX2"));
  std::ofstream(home / "NUMBRAX2" / "NUMBRAX2.DAT") << "kept";
  EXPECT_EQ(ownFolderPath(home.string() + "/", message), (home / "NUMBRAX2").string());
  EXPECT_EQ(message, "");
  EXPECT_TRUE(fs::exists(home / "NUMBRAX2" / "NUMBRAX2.DAT"));
}

// An empty return value marks the failure and message gives the reason. The second case uses a
// plain file as the home, so making a folder below it fails with "Not a directory".
TEST_F(OwnFolder, WithoutAHomeFolderIsAMessage) {
  std::string message;
  EXPECT_EQ(ownFolderPath("", message), "");
  EXPECT_EQ(message, "cannot find the home folder (HOME is not set)");
  std::ofstream(home / "file") << "x";
  EXPECT_EQ(ownFolderPath((home / "file").string(), message), "");
  EXPECT_EQ(message, "cannot make the folder '" + (home / "file" / "NUMBRAX2").string() +
                         "': Not a directory");
}

// The current directory belongs to the whole process, so the test notes it first and restores it
// at the end.
TEST_F(OwnFolder, EnteringAFolderChangesTheCurrentDirectory) {
  fs::path before = fs::current_path();
  CommandLine line;
  line.directory = home.string();
  EXPECT_EQ(enterWorkFolder(line), "");
  // The current directory is reported with symbolic links resolved, so the expected path is
  // resolved too; a temporary folder reached through a link would differ otherwise.
  EXPECT_EQ(fs::current_path(), fs::canonical(home));
  line.directory = (home / "none").string();
  EXPECT_EQ(enterWorkFolder(line), "cannot work in the folder '" + (home / "none").string() +
                                       "': No such file or directory");
  // The failed change must leave the process where it was, in home.
  EXPECT_EQ(fs::current_path(), fs::canonical(home));
  // With no folder chosen there is nothing to enter: no message, and the directory stays.
  EXPECT_EQ(enterWorkFolder(CommandLine{}), "");
  EXPECT_EQ(fs::current_path(), fs::canonical(home));
  // Goes back before TearDown removes home; otherwise the process would be left in a deleted
  // directory, where later calls to current_path() throw.
  fs::current_path(before);
}

}  // namespace
