// The CUPS backend of the line printer against a real CUPS scheduler that the tests start
// privately: its own configuration, spool and socket in a temporary folder, so that the
// machine's own printers are never touched. Its queues are raw queues whose backend is a
// script of these tests that appends each job to a file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/keys.h"
#include "platform/system_printer.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "support/pdf_tools.h"
#include "support/test_platform.h"

using namespace numbrax2;

namespace fs = std::filesystem;

namespace {

const char* const cupsdProgram = "/usr/sbin/cupsd";
const char* const cupsServerBin = "/usr/lib/cups";
// How long the private scheduler keeps a connection on which nothing comes: short, so that
// a test can outwait it.
constexpr int idleTimeoutSeconds = 2;
// The largest request the private scheduler takes: a document above it is refused after
// its job was created.
constexpr int largestRequest = 512 * 1024;
// A printer driver of cups-filters: a PDF printer, whose jobs CUPS filters to PDF.
const std::string driverPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// An environment variable set for the length of a test, then put back.
class EnvSetting {
 public:
  EnvSetting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvSetting() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A cupsd of the tests' own, stopped when the tests end, however they end: a signal to
// it on tear-down, and the kernel's parent-death signal should the test process die.
class PrivateCups {
 public:
  // Why this machine cannot run a private cupsd at all; empty when it can.
  static std::string unavailable() {
    if (::access(cupsdProgram, X_OK) != 0) return "cupsd is not installed";
    if (::geteuid() != 0) return "cupsd must be started as root to run as user lp";
    if (!fs::is_directory(cupsServerBin)) return "no CUPS server folder";
    return "";
  }

  PrivateCups() {
    char pattern[] = "/tmp/numbrax2-cups-XXXXXX";
    dir_ = ::mkdtemp(pattern) ? pattern : "";
    if (dir_.empty()) return;
    fs::permissions(dir_, fs::perms(0755));
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ssl", "bin", "bin/backend"})
      fs::create_directories(dir_ / sub);
    for (const auto& entry : fs::directory_iterator(cupsServerBin))
      if (entry.path().filename() != "backend")
        fs::create_symlink(entry.path(), dir_ / "bin" / entry.path().filename());
    // A backend that cupsd runs as root (mode 0700): the job's bytes, then a line with the
    // job's document format, so that a complete job shows as one more line.
    writeText(dir_ / "bin/backend/capture",
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"NUMBRAX 2 test capture\"'; "
              "exit 0; fi\n"
              "out=\"${DEVICE_URI#capture:}\"\n"
              "if [ $# -ge 6 ]; then cat \"$6\" >> \"$out\"; else cat >> \"$out\"; fi\n"
              "printf '%s\\n' \"$CONTENT_TYPE\" >> \"$out.formats\"\n"
              "exit 0\n");
    fs::permissions(dir_ / "bin/backend/capture", fs::perms(0700));

    const std::string d = dir_.string();
    writeText(dir_ / "cupsd.conf",
              "Listen " + d + "/cups.sock\n"
              "LogLevel debug\n"
              "Browsing No\n"
              "BrowseLocalProtocols none\n"
              "WebInterface No\n"
              "DirtyCleanInterval 0\n"
              "LimitRequestBody " + std::to_string(largestRequest) + "\n"
              "Timeout " + std::to_string(idleTimeoutSeconds) + "\n"
              "DefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
              "  </Limit>\n</Policy>\n");
    // clang-format off
    writeText(dir_ / "cups-files.conf",
              "User lp\nGroup lp\nSystemGroup root\n"
              "ServerRoot " + d + "\n"
              "ServerBin " + d + "/bin\n"
              "RequestRoot " + d + "/spool\n"
              "TempDir " + d + "/tmp\n"
              "CacheDir " + d + "/cache\n"
              "StateDir " + d + "/state\n"
              "ServerKeychain " + d + "/ssl\n"
              "Printcap " + d + "/printcap\n"
              "AccessLog " + d + "/log/access_log\n"
              "ErrorLog " + d + "/log/error_log\n"
              "PageLog " + d + "/log/page_log\n");
    // clang-format on
    start();
  }

  ~PrivateCups() {
    stop();
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  bool running() const { return pid_ > 0; }
  std::string socket() const { return (dir_ / "cups.sock").string(); }
  fs::path jobsFile(const std::string& queue) const { return dir_ / ("jobs-" + queue); }
  std::string errorLog() const { return readAll(dir_ / "log/error_log"); }
  const std::string& problem() const { return problem_; }

  // Stops the scheduler, as a shut-down or a crash would, and starts it again; its queues
  // stay configured.
  void stopScheduler() { stop(); }
  bool startScheduler() {
    start();
    return running();
  }

  // What a CUPS command against this scheduler prints.
  std::string output(const std::string& line) const {
    std::string full = "CUPS_SERVER='" + socket() + "' " + line + " 2>&1";
    std::string text;
    if (FILE* pipe = ::popen(full.c_str(), "r")) {
      char buffer[512];
      while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
      ::pclose(pipe);
    }
    return text;
  }

  // The queue's jobs not yet completed, once the scheduler has had time to finish them.
  std::string unfinishedJobs(const std::string& queue) const {
    std::string text;
    for (int tries = 0; tries < 100; ++tries) {
      text = output("lpstat -W not-completed -o " + queue);
      if (text.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return text;
  }

  // Runs a CUPS command against this scheduler; true when it succeeded.
  bool command(const std::string& line) const {
    std::string full = "CUPS_SERVER='" + socket() + "' " + line + " >>'" +
                       (dir_ / "log/commands").string() + "' 2>&1";
    return std::system(full.c_str()) == 0;
  }

  // A raw queue whose jobs go to jobsFile(queue).
  bool addQueue(const std::string& queue, const std::string& options = "") const {
    return command("lpadmin -p " + queue + " -v capture:" + jobsFile(queue).string() + " " +
                   options + " -E");
  }

  // A queue that prints through a driver, as an office printer does: CUPS converts each
  // job to what the printer takes (PDF here) before it reaches jobsFile(queue).
  bool addDriverQueue(const std::string& queue, const std::string& options = "") const {
    return command("lpadmin -p " + queue + " -v capture:" + jobsFile(queue).string() + " -P " +
                   driverPpd + " " + options + " -E");
  }

  // Waits until `jobs` jobs have reached the queue's backend (or cupsd has given up).
  std::string formatsAfter(const std::string& queue, int jobs) const {
    const fs::path formats = jobsFile(queue).string() + ".formats";
    for (int tries = 0; tries < 600; ++tries) {
      std::string text = readAll(formats);
      if (std::count(text.begin(), text.end(), '\n') >= jobs) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return readAll(formats);
  }

 private:
  void start() {
    pid_t parent = ::getpid();
    pid_t child = ::fork();
    if (child < 0) {
      problem_ = "fork failed";
      return;
    }
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(1);
      const std::string out = (dir_ / "log/cupsd.out").string();
      if (!std::freopen(out.c_str(), "a", stdout) || !std::freopen(out.c_str(), "a", stderr))
        ::_exit(1);
      const std::string conf = (dir_ / "cupsd.conf").string();
      const std::string files = (dir_ / "cups-files.conf").string();
      ::execl(cupsdProgram, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    pid_ = child;
    for (int tries = 0; tries < 600; ++tries) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        problem_ = "cupsd ended at start:\n" + readAll(dir_ / "log/cupsd.out") + errorLog();
        return;
      }
      if (accepting()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    problem_ = "cupsd did not open its socket:\n" + errorLog();
    stop();
  }

  bool accepting() const {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = socket();
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
  }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  fs::path dir_;
  pid_t pid_ = -1;
  std::string problem_;
};

class CupsPrinterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!PrivateCups::unavailable().empty()) return;
    cups_ = new PrivateCups;
    if (!cups_->running()) return;
    // libcups reads CUPS_SERVER once, so it stays set for the whole suite.
    ::setenv("CUPS_SERVER", cups_->socket().c_str(), 1);
    ready_ = cups_->addQueue("rawq") && cups_->addQueue("stoppedq") &&
             cups_->addQueue("refusingq") && cups_->command("cupsdisable stoppedq") &&
             cups_->command("cupsreject refusingq");
  }
  static void TearDownTestSuite() {
    delete cups_;
    cups_ = nullptr;
    ::unsetenv("CUPS_SERVER");
  }

  void SetUp() override {
    if (std::string why = PrivateCups::unavailable(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(cups_ && cups_->running()) << (cups_ ? cups_->problem() : "");
    ASSERT_TRUE(ready_) << "the test queues could not be set up:\n" << cups_->errorLog();
  }

  static PrivateCups* cups_;
  static bool ready_;
  EnvSetting format_{"NUMBRAX2_PRINTER_FORMAT", nullptr};
  EnvSetting lpdest_{"LPDEST", nullptr};
  EnvSetting printerVar_{"PRINTER", nullptr};
};

PrivateCups* CupsPrinterTest::cups_ = nullptr;
bool CupsPrinterTest::ready_ = false;

std::string everyByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += char(b);
  return bytes;
}

TEST_F(CupsPrinterTest, RawBytesArriveUnchangedOneJobPerTask) {
  EnvSetting chosen("NUMBRAX2_PRINTER", "rawq");
  auto printer = makeSystemPrinter();
  const std::string first = std::string("\x1b" "C") + '\0' + "B" + "line 1\r\n\f";
  const std::string second = everyByte();
  ASSERT_EQ(printer->write(first.substr(0, 3)), IoError::Ok);
  ASSERT_EQ(printer->write(first.substr(3)), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  ASSERT_EQ(printer->write(second), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  EXPECT_EQ(printer->endJob(), IoError::Ok);  // no job open: nothing to finish

  EXPECT_EQ(cups_->formatsAfter("rawq", 2), "application/vnd.cups-raw\napplication/vnd.cups-raw\n")
      << cups_->errorLog();
  EXPECT_EQ(readAll(cups_->jobsFile("rawq")), first + second);
}

// The text and pdf formats both lay the pages out as the program prints them, one to a
// sheet: CUPS's own text filter would fit neither the 66-line form nor the IBM PC
// characters to the sheet.
TEST_F(CupsPrinterTest, TextAndPdfFormatsSendThePagesAsAPdf) {
  int queues = 0;
  for (const char* format : {"text", "pdf", "PDF"}) {
    const std::string queue = "pagesq" + std::to_string(++queues);
    ASSERT_TRUE(cups_->addQueue(queue));
    EnvSetting chosen("NUMBRAX2_PRINTER", queue.c_str());
    EnvSetting chosenFormat("NUMBRAX2_PRINTER_FORMAT", format);
    auto printer = makeSystemPrinter();
    EXPECT_TRUE(printer->textOnly()) << format;
    ASSERT_EQ(printer->write("Page one\r\n\fPage two \xf6\r\n"), IoError::Ok);
    ASSERT_EQ(printer->endJob(), IoError::Ok);
    EXPECT_EQ(cups_->formatsAfter(queue, 1), "application/pdf\n") << cups_->errorLog();
    const std::string pdf = readAll(cups_->jobsFile(queue));
    EXPECT_EQ(pdfPages(pdf), 2) << format;
    EXPECT_NE(pdfText(pdf).find("Page two \u00f7"), std::string::npos) << format;
  }
  EnvSetting chosen("NUMBRAX2_PRINTER", "rawq");
  EXPECT_FALSE(makeSystemPrinter()->textOnly());
}

TEST_F(CupsPrinterTest, UnsetVariableUsesTheDefaultDestination) {
  ASSERT_TRUE(cups_->addQueue("defaultq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", nullptr);
  EnvSetting lpdest("LPDEST", "defaultq");  // the standard way to name the default
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("default"), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("defaultq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("defaultq")), "default");
}

TEST_F(CupsPrinterTest, NoDestinationStoppedOrRefusingQueueIsNotReady) {
  for (const char* queue : {"nosuchq", "stoppedq", "refusingq"}) {
    EnvSetting chosen("NUMBRAX2_PRINTER", queue);
    auto printer = makeSystemPrinter();
    EXPECT_EQ(printer->write("x"), IoError::PrinterNotReady) << queue;
    EXPECT_EQ(printer->write("x"), IoError::PrinterNotReady) << queue << ", asked again";
    EXPECT_EQ(printer->endJob(), IoError::Ok) << queue;
  }
}

TEST_F(CupsPrinterTest, QueueReadyAgainTakesTheRetriedByte) {
  ASSERT_TRUE(cups_->addQueue("laterq") && cups_->command("cupsdisable laterq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "laterq");
  auto printer = makeSystemPrinter();
  EXPECT_EQ(printer->write("A"), IoError::PrinterNotReady);
  ASSERT_TRUE(cups_->command("cupsenable laterq"));
  EXPECT_EQ(printer->write("A"), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("laterq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("laterq")), "A");
}

TEST_F(CupsPrinterTest, AJobOfASchedulerThatStoppedIsSentWholeOnceItRunsAgain) {
  ASSERT_TRUE(cups_->addQueue("restartq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "restartq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("page 1\r\n"), IoError::Ok);
  cups_->stopScheduler();
  EXPECT_EQ(printer->write("page 2\r\n"), IoError::Ok) << "the task goes on; its bytes are kept";
  EXPECT_EQ(printer->endJob(), IoError::PrinterNotReady)
      << "the job cannot be sent: not ready, to retry";
  ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
  ASSERT_EQ(printer->endJob(), IoError::Ok);

  EXPECT_EQ(cups_->formatsAfter("restartq", 1), "application/vnd.cups-raw\n") << cups_->errorLog();
  EXPECT_EQ(readAll(cups_->jobsFile("restartq")), "page 1\r\npage 2\r\n");
  EXPECT_EQ(cups_->unfinishedJobs("restartq"), "") << "no job stays queued";
}

TEST_F(CupsPrinterTest, ATaskThatOutlastsTheSchedulersTimeoutIsPrintedWhole) {
  ASSERT_TRUE(cups_->addQueue("slowq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "slowq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("worksheet\r\n"), IoError::Ok);
  // The user reads the ANSWERS prompt for longer than the scheduler waits on a client.
  std::this_thread::sleep_for(std::chrono::seconds(idleTimeoutSeconds + 2));
  ASSERT_EQ(printer->write("answers\r\n"), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("slowq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("slowq")), "worksheet\r\nanswers\r\n") << cups_->errorLog();
}

TEST_F(CupsPrinterTest, AJobGivenUpLeavesNothingQueued) {
  ASSERT_TRUE(cups_->addQueue("droppedq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "droppedq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("abandoned"), IoError::Ok);
  cups_->stopScheduler();
  EXPECT_EQ(printer->endJob(), IoError::PrinterNotReady);
  printer->discardJob();
  ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
  ASSERT_EQ(printer->write("next task"), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("droppedq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("droppedq")), "next task");
  EXPECT_EQ(cups_->unfinishedJobs("droppedq"), "");
}

// Two worksheet pages of 66 lines and their two answer sheets of 22 lines, as the page
// output sends them; the first and last line of each page say which page it is.
std::string twoPagesAndAnswers() {
  std::string text;
  for (int page = 1; page <= 2; ++page)
    for (int line = 1; line <= 66; ++line)
      text += (line == 1    ? "PAGE" + std::to_string(page) + " TOP"
               : line == 66 ? "PAGE" + std::to_string(page) + " BOTTOM"
                            : "      line " + std::to_string(line)) +
              "\r\n";
  for (int sheet = 1; sheet <= 2; ++sheet)
    for (int line = 1; line <= 22; ++line)
      text +=
          (line == 1 ? "ANSWERS" + std::to_string(sheet) : "      answer") + std::string("\r\n");
  return text;
}

TEST_F(CupsPrinterTest, EachPageArrivesOnASheetOfItsOwnWithItsFirstLineAtTheTop) {
  for (const char* format : {"text", "pdf"}) {
    const std::string queue = std::string("office") + format;
    ASSERT_TRUE(cups_->addDriverQueue(queue)) << cups_->output("lpstat -t");
    EnvSetting chosen("NUMBRAX2_PRINTER", queue.c_str());
    EnvSetting chosenFormat("NUMBRAX2_PRINTER_FORMAT", format);
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write(twoPagesAndAnswers()), IoError::Ok);
    ASSERT_EQ(printer->endJob(), IoError::Ok);
    cups_->formatsAfter(queue, 1);
    // The printer's PDF, without the job-control wrapper its driver puts around it.
    std::string printed = readAll(cups_->jobsFile(queue));
    ASSERT_NE(printed.find("%PDF-"), std::string::npos) << format << ":\n" << cups_->errorLog();
    printed.erase(0, printed.find("%PDF-"));

    // 2 x 66 + 2 x 22 lines: the two pages, then both answer sheets on the third sheet.
    ASSERT_EQ(pdfPages(printed), 3) << format;
    std::string text = pdfText(printed);
    std::vector<std::string> sheets;
    for (std::size_t at = 0, next; (next = text.find('\f', at)) != std::string::npos; at = next + 1)
      sheets.push_back(text.substr(at, next - at));
    ASSERT_EQ(sheets.size(), 3u) << format;
    for (int page = 1; page <= 2; ++page) {
      const std::string& sheet = sheets[std::size_t(page - 1)];
      const std::string top = "PAGE" + std::to_string(page) + " TOP";
      EXPECT_EQ(sheet.substr(0, sheet.find('\n')), top) << format;
      EXPECT_NE(sheet.find("PAGE" + std::to_string(page) + " BOTTOM"), std::string::npos) << format;
    }
    EXPECT_EQ(sheets[2].substr(0, sheets[2].find('\n')), "ANSWERS1") << format;
    const std::vector<double> tops = pdfFirstWordTops(printed);
    ASSERT_EQ(tops.size(), 3u);
    for (double top : tops) {
      EXPECT_NEAR(top, tops[0], 0.002) << format << ": every sheet starts at the same height";
      EXPECT_LT(top, 0.1) << format << ": the first line stands at the top";
    }
  }
}

TEST_F(CupsPrinterTest, PaperIsTheUsersChoiceElseTheDestinationsDefault) {
  // Raw queues, so that the PDF arrives as the program made it.
  ASSERT_TRUE(cups_->addQueue("a4q", "-o media-default=iso_a4_210x297mm"));
  ASSERT_TRUE(cups_->addQueue("letterq", "-o media=na_letter_8.5x11in"));
  EnvSetting format("NUMBRAX2_PRINTER_FORMAT", "pdf");
  struct Case {
    const char* queue;
    const char* paperVariable;
    const char* paper;
  };
  const Case cases[] = {
      {"a4q", nullptr, "A4"},
      {"letterq", nullptr, "letter"},
      {"letterq", "a4", "A4"},
      {"a4q", "Letter", "letter"},
  };
  int jobs[2] = {0, 0};
  for (const Case& c : cases) {
    EnvSetting chosen("NUMBRAX2_PRINTER", c.queue);
    EnvSetting paper("NUMBRAX2_PAPER", c.paperVariable);
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write("one page\r\n"), IoError::Ok);
    ASSERT_EQ(printer->endJob(), IoError::Ok);
    const int done = ++jobs[std::string(c.queue) == "a4q" ? 0 : 1];
    cups_->formatsAfter(c.queue, done);
    // The job just printed is the last PDF the queue's backend appended.
    const std::string all = readAll(cups_->jobsFile(c.queue));
    const std::string last = all.substr(all.rfind("%PDF-"));
    EXPECT_EQ(pdfPaper(last), c.paper)
        << c.queue << " " << (c.paperVariable ? c.paperVariable : "-");
  }
}

TEST_F(CupsPrinterTest, WithoutTheFontThePagesWaitForItAndNothingIsSent) {
  ASSERT_TRUE(cups_->addQueue("fontq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "fontq");
  EnvSetting format("NUMBRAX2_PRINTER_FORMAT", "pdf");
  const fs::path noFonts =
      fs::temp_directory_path() / ("numbrax2-nofonts-" + std::to_string(::getpid()));
  writeText(noFonts, "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("worksheet\r\n"), IoError::Ok);
  {
    EnvSetting fonts("FONTCONFIG_FILE", noFonts.c_str());
    EXPECT_EQ(printer->endJob(), IoError::DeviceUnavailable)
        << "device unavailable, to retry once the font is there";
  }
  fs::remove(noFonts);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  EXPECT_EQ(cups_->formatsAfter("fontq", 1), "application/pdf\n");
  EXPECT_NE(pdfText(readAll(cups_->jobsFile("fontq"))).find("worksheet"), std::string::npos);
  EXPECT_EQ(cups_->unfinishedJobs("fontq"), "");
}

// A whole print run on the screens, to an office printer in the pdf format, with a printer
// installed whose codes are letters: any code sent would be drawn and show in the text.
TEST_F(CupsPrinterTest, AWorksheetPrintedAsPdfShowsNoneOfThePrintersCodes) {
  ASSERT_TRUE(cups_->addDriverQueue("worksheetq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "worksheetq");
  EnvSetting format("NUMBRAX2_PRINTER_FORMAT", "pdf");
  auto printer = makeSystemPrinter();
  TestPlatform t;
  App app{t.screen, t.keys, *printer, t.files, t.clock, t.random};
  t.writeFile("NUMBRAX2.PRN", "Test printer\r\nShout,81,87,81\r\nSet Page,88,89,90\r\n");
  WorksheetSettings s = properAddition();
  // Two different pages; the printer function "Shout" sent from the set-up; the printer;
  // not as shown; the answers.
  t.keys.press({"2", "E", "M", "S", "P", "N", keys::enter});
  printSetUp(app, s, PrintOrigin::CreateFlow);
  EXPECT_TRUE(t.keys.exhausted());
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("worksheetq", 1);
  std::string printed = readAll(cups_->jobsFile("worksheetq"));
  ASSERT_NE(printed.find("%PDF-"), std::string::npos) << cups_->errorLog();
  printed.erase(0, printed.find("%PDF-"));
  EXPECT_EQ(pdfPages(printed), 3);
  const std::string text = pdfText(printed);
  EXPECT_NE(text.find("ANSWER SHEET"), std::string::npos);
  EXPECT_EQ(text.find("XYZ"), std::string::npos) << "the Set Page codes are drawn";
  EXPECT_EQ(text.find("QWQ"), std::string::npos) << "the set-up's function is drawn";
}

TEST_F(CupsPrinterTest, AJobWhoseDocumentIsRefusedIsCancelledNotLeftEmpty) {
  ASSERT_TRUE(cups_->addQueue("refusedq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "refusedq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write(std::string(2 * largestRequest, 'x')), IoError::Ok);
  EXPECT_EQ(printer->endJob(), IoError::PrinterNotReady);
  EXPECT_EQ(printer->endJob(), IoError::PrinterNotReady) << "retried: refused again";
  printer->discardJob();
  EXPECT_EQ(cups_->unfinishedJobs("refusedq"), "") << "the jobs created for it are cancelled";
  ASSERT_EQ(printer->write("next task"), IoError::Ok);
  ASSERT_EQ(printer->endJob(), IoError::Ok);
  cups_->formatsAfter("refusedq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("refusedq")), "next task");
}

}  // namespace
