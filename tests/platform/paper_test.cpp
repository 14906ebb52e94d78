// The paper of a PDF: the user's setting, the destination's, the locale's, or Letter.
#include "platform/paper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_printer.h"

using namespace numbrax2;

namespace {

// Environment variables set for the length of a test, then put back.
class Environment {
 public:
  // A variable that did not exist before is removed again, not left as an empty string, because
  // the two can mean different things to the code that reads them.
  ~Environment() {
    for (const auto& [name, old] : saved_)
      if (old)
        ::setenv(name.c_str(), old->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }
  // A null value unsets the variable; an empty string sets it to empty.
  void set(const std::string& name, const char* value) {
    // Only the first call for a name saves the old value. A second call would otherwise record the
    // test's own value and restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // The text is copied because the pointer from getenv may not survive the setenv below.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  // An entry without a value means the variable was unset before the test.
  std::map<std::string, std::optional<std::string>> saved_;
};

// Sizes a fraction of a millimetre off still match, such as 209.9 x 297.04 for A4. Both sides must
// fit: 216 x 356 has Letter's width and 148 x 210 has one side of A4, yet neither is a known
// paper.
TEST(Paper, SizesInMillimetresEitherWayUp) {
  struct Case {
    double width, height;
    std::optional<Paper> paper;
  };
  const Case cases[] = {
      {210, 297, Paper::A4},     {297, 210, Paper::A4},         {209.9, 297.04, Paper::A4},
      {216, 279, Paper::Letter}, {215.9, 279.4, Paper::Letter}, {279, 216, Paper::Letter},
      {216, 356, std::nullopt},  {148, 210, std::nullopt},      {0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(paperOfSize(c.width, c.height), c.paper) << c.width << " x " << c.height;
}

// A setting that names no known paper is passed over like an unset one, so "legal" with an A4
// destination gives A4, and an empty setting with no destination gives Letter.
TEST(Paper, TheUsersSettingComesFirstThenTheDestinationsThenLetter) {
  struct Case {
    const char* setting;
    std::optional<Paper> destination;
    Paper paper;
  };
  const Case cases[] = {
      {"a4", Paper::Letter, Paper::A4},     {"A4", std::nullopt, Paper::A4},
      {"letter", Paper::A4, Paper::Letter}, {"LETTER", std::nullopt, Paper::Letter},
      {nullptr, Paper::A4, Paper::A4},      {nullptr, std::nullopt, Paper::Letter},
      {"legal", Paper::A4, Paper::A4},      {"", std::nullopt, Paper::Letter},
  };
  for (const Case& c : cases) {
    // Made anew in each round, so its destructor restores the variables before the next case
    // starts.
    Environment env;
    env.set("NUMBRAX2_PAPER", c.setting);
    // Pins the locale; otherwise the machine's own could decide the rows that have neither a
    // setting nor a destination.
    env.set("LC_ALL", "C");
    EXPECT_EQ(choosePaper(c.destination), c.paper) << (c.setting ? c.setting : "(unset)");
  }
}

// Compiles the locales the test needs into a folder of its own, since a machine often has
// no locale but C installed.
class LocalePaper : public ::testing::Test {
 protected:
  // Runs once for the suite. A failure is only recorded here, as an empty dir_ or a false ready_,
  // and SetUp turns it into a skip of the test.
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/numbrax2-locales-XXXXXX";
    if (!::mkdtemp(pattern)) return;
    dir_ = pattern;
    for (const char* name : {"de_DE", "en_US"}) {
      // The output path contains a slash, so localedef writes the locale into that folder and not
      // among the system's locales.
      const std::string line = "localedef -i " + std::string(name) + " -f UTF-8 '" + dir_ + "/" +
                               name + ".UTF-8' >/dev/null 2>&1";
      // One failed locale is enough to give up, since the cases need both.
      if (std::system(line.c_str()) != 0) ready_ = false;
    }
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  void SetUp() override {
    if (dir_.empty() || !ready_) GTEST_SKIP() << "the locales could not be compiled";
  }

  static std::string dir_;
  static bool ready_;
};

std::string LocalePaper::dir_;
bool LocalePaper::ready_ = true;

// LC_ALL outranks LC_PAPER, which outranks LANG: en_US in LC_ALL gives Letter although LC_PAPER
// says de_DE. The first one set decides alone, so C.UTF-8 in LC_PAPER gives Letter and the German
// LANG is not consulted.
TEST_F(LocalePaper, WithoutASettingTheLocalesPaperIsUsed) {
  struct Case {
    const char* all;
    const char* paper;
    const char* lang;
    Paper expected;
  };
  const Case cases[] = {
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", Paper::A4},
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", Paper::Letter},
      {nullptr, nullptr, "de_DE.UTF-8", Paper::A4},
      {"en_US.UTF-8", "de_DE.UTF-8", nullptr, Paper::Letter},
      {nullptr, "C.UTF-8", "de_DE.UTF-8", Paper::Letter},  // no locale chosen for paper
      {nullptr, "xx_NOWHERE.UTF-8", nullptr, Paper::Letter},
      {nullptr, nullptr, nullptr, Paper::Letter},
  };
  for (const Case& c : cases) {
    Environment env;
    // Makes the C library look for locales in the compiled folder.
    env.set("LOCPATH", dir_.c_str());
    // A setting from the developer's shell would win over every locale here.
    env.set("NUMBRAX2_PAPER", nullptr);
    env.set("LC_ALL", c.all);
    env.set("LC_PAPER", c.paper);
    env.set("LANG", c.lang);
    EXPECT_EQ(choosePaper(), c.expected)
        << (c.all ? c.all : "-") << " " << (c.paper ? c.paper : "-") << " "
        << (c.lang ? c.lang : "-");
    // The rows that expect Letter carry this check, as the locale alone would give another answer.
    EXPECT_EQ(choosePaper(Paper::A4), Paper::A4) << "the destination's paper comes first";
  }
}

// The printing settings checked at start: a value the program does not know is named, with
// the variable and the values it takes; unset, empty and known values (any case) pass.
TEST(PrintSettings, AValueThatNamesNothingIsReportedWithTheValuesAllowed) {
  struct Case {
    const char* format;
    const char* paper;
    std::vector<std::string> problems;
  };
  // The message quotes the value as it was given and lists the accepted ones in this order.
  const std::string badFormat =
      "NUMBRAX2_PRINTER_FORMAT is 'pfd': it can be auto, raw, pdf or text";
  const std::string badPaper = "NUMBRAX2_PAPER is 'legal': it can be letter or a4";
  const Case cases[] = {
      {nullptr, nullptr, {}},
      {"", "", {}},
      {"auto", "A4", {}},
      {"RAW", "letter", {}},
      {"pdf", nullptr, {}},
      {"Text", "LETTER", {}},
      {"pfd", nullptr, {badFormat}},
      {nullptr, "legal", {badPaper}},
      {"pfd", "legal", {badFormat, badPaper}},
  };
  for (const Case& c : cases) {
    Environment env;
    env.set("NUMBRAX2_PRINTER_FORMAT", c.format);
    env.set("NUMBRAX2_PAPER", c.paper);
    // The whole list is compared, so the format's problem must come before the paper's and a
    // missing or extra message fails too.
    EXPECT_EQ(printSettingsProblems(), c.problems)
        << (c.format ? c.format : "(unset)") << " " << (c.paper ? c.paper : "(unset)");
  }
}

}  // namespace
