// The CUPS backend of the line printer against a real CUPS scheduler that the tests start
// privately: its own configuration, spool and socket in a temporary folder, so that the
// machine's own printers are never touched. Its queues are raw queues, or queues with a
// driver of cups-filters, whose backend is a script of these tests that appends each job to
// a file. The program reaches the scheduler through a proxy of these tests, which can stop
// the scheduler at a chosen moment of a job, as a crash would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/keys.h"
#include "platform/system_printer.h"
#include "printing/print_rig.h"
#include "printing/print_set_up.h"
#include "program.h"
#include "support/pdf_tools.h"
#include "support/test_platform.h"
#include "worksheet/create_worksheet.h"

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
    // job's document format, so that a complete job shows as one more line, and lines with
    // its title and its options.
    writeText(dir_ / "bin/backend/capture",
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"NUMBRAX 2 test capture\"'; "
              "exit 0; fi\n"
              "out=\"${DEVICE_URI#capture:}\"\n"
              "if [ $# -ge 6 ]; then cat \"$6\" >> \"$out\"; else cat >> \"$out\"; fi\n"
              "printf '%s\\n' \"$3\" >> \"$out.titles\"\n"
              "printf '%s\\n' \"$5\" >> \"$out.options\"\n"
              "printf '%s\\n' \"$CONTENT_TYPE\" >> \"$out.formats\"\n"
              "exit 0\n");
    fs::permissions(dir_ / "bin/backend/capture", fs::perms(0700));
    // The IPP backend, so that a queue can forward to another scheduler (never reached).
    fs::create_symlink(fs::path(cupsServerBin) / "backend/ipp", dir_ / "bin/backend/ipp");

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

  // Stops the scheduler, as a shut-down or kill(1) would, and starts it again; its queues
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

  // A raw queue whose jobs are held until the test releases them, so that the scheduler
  // never starts printing one that a test is about to kill it over.
  bool addHeldQueue(const std::string& queue) const {
    return addQueue(queue, "-o job-hold-until-default=indefinite");
  }
  // The queue's jobs of a kind ("not-completed", "all"), one line each.
  std::vector<std::string> jobs(const std::string& queue, const std::string& which) const {
    std::vector<std::string> lines;
    std::istringstream text(output("lpstat -W " + which + " -o " + queue));
    for (std::string line; std::getline(text, line);)
      if (!line.empty()) lines.push_back(line);
    return lines;
  }
  // Lets the queue's held jobs print.
  void releaseJobs(const std::string& queue) const {
    for (const std::string& line : jobs(queue, "not-completed"))
      command("lp -i " + line.substr(0, line.find(' ')) + " -H resume");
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

// Stands between the program and the private scheduler on a socket of its own and passes
// every byte on, unless a test asks it to stop the scheduler (as kill(1) does) at a chosen
// moment of the next job. It tells the requests of the program by the operation at the start of
// their IPP message, and counts them.
class SchedulerProxy {
 public:
  enum class Moment {
    None,
    CreateJobAnswered,  // the scheduler has created the job; its answer never arrives
    DocumentHalfSent,   // part of the document has reached the scheduler
    DocumentTaken,      // the scheduler has taken the whole document; its answer never arrives
  };
  static constexpr int createJob = 0x0005, sendDocument = 0x0006;

  SchedulerProxy(std::string socket, std::string upstream, std::function<void()> stopScheduler)
      : socket_(std::move(socket)),
        upstream_(std::move(upstream)),
        stopScheduler_(std::move(stopScheduler)) {
    listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = addressOf(socket_);
    ::unlink(socket_.c_str());
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
        ::listen(listen_, 16) || ::pipe2(wake_, O_CLOEXEC)) {
      problem_ = "the proxy's socket cannot be opened";
      return;
    }
    ::chmod(socket_.c_str(), 0777);
    thread_ = std::thread([this] { run(); });
  }
  ~SchedulerProxy() {
    if (thread_.joinable()) {
      char b = 1;
      [[maybe_unused]] const ssize_t ignored = ::write(wake_[1], &b, 1);
      thread_.join();
    }
    for (Link& link : links_) closeLink(link);
    for (int fd : {listen_, wake_[0], wake_[1]})
      if (fd >= 0) ::close(fd);
    ::unlink(socket_.c_str());
  }

  const std::string& problem() const { return problem_; }
  const std::string& socket() const { return socket_; }

  void stopAt(Moment moment) {
    std::lock_guard<std::mutex> lock(mutex_);
    moment_ = moment;
    stopped_ = false;
  }
  // Whether the moment came and the scheduler was stopped.
  bool stopped() {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
  }
  // The requests of an operation that reached the scheduler.
  int requests(int operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return operation == createJob ? createJobs_ : operation == sendDocument ? sendDocuments_ : 0;
  }

 private:
  static constexpr std::size_t halfDocument = 64 * 1024;

  struct Link {
    int client = -1, server = -1;
    std::string sent;                          // what the client sent
    std::size_t scanned = 0;                   // how far `sent` has been looked through
    std::size_t document = std::string::npos;  // where the Send-Document request starts
    bool stopAtAnswer = false;                 // the scheduler's answer is to stop it
    std::string answer;                        // what the scheduler answered meanwhile
  };

  static sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
  }

  static bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= std::size_t(n);
    }
    return true;
  }

  static void closeLink(Link& link) {
    for (int* fd : {&link.client, &link.server})
      if (*fd >= 0) ::close(*fd), *fd = -1;
  }

  void run() {
    for (;;) {
      std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
      for (const Link& link : links_) {
        fds.push_back({link.client, POLLIN, 0});
        fds.push_back({link.server, POLLIN, 0});
      }
      if (::poll(fds.data(), fds.size(), -1) < 0) continue;
      if (fds[0].revents) return;
      for (std::size_t i = 0; i < links_.size(); ++i) {
        Link& link = links_[i];
        if (fds[2 + 2 * i].revents && !fromClient(link)) closeLink(link);
        if (link.server >= 0 && fds[3 + 2 * i].revents && !fromServer(link)) closeLink(link);
      }
      std::erase_if(links_, [](const Link& link) { return link.client < 0; });
      if (fds[1].revents) accept();
    }
  }

  void accept() {
    Link link;
    link.client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (link.client < 0) return;
    link.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = addressOf(upstream_);
    if (link.server < 0 ||
        ::connect(link.server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      closeLink(link);  // no scheduler: the program finds the connection closed
      return;
    }
    links_.push_back(link);
  }

  // The operations of the requests that start in what the client sent since the last look.
  // An IPP request starts with its version, its operation and its number, and its first
  // attribute is always the character set.
  std::vector<std::pair<int, std::size_t>> newRequests(Link& link) {
    static const std::string first = std::string("\x01\x47\x00\x12", 4) + "attributes-charset";
    std::vector<std::pair<int, std::size_t>> found;
    std::size_t at = link.scanned;
    while ((at = link.sent.find(first, at)) != std::string::npos) {
      if (at >= 8) {
        const std::size_t start = at - 8;
        found.push_back({(static_cast<unsigned char>(link.sent[start + 2]) << 8) |
                             static_cast<unsigned char>(link.sent[start + 3]),
                         start});
      }
      at += first.size();
    }
    link.scanned = link.sent.size() > first.size() ? link.sent.size() - first.size() : 0;
    return found;
  }

  bool fromClient(Link& link) {
    char buffer[16384];
    const ssize_t n = ::recv(link.client, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    const std::size_t before = link.sent.size();
    link.sent.append(buffer, std::size_t(n));
    std::unique_lock<std::mutex> lock(mutex_);
    for (const auto& [operation, start] : newRequests(link)) {
      if (operation == createJob) ++createJobs_;
      if (operation == sendDocument) ++sendDocuments_;
      if ((operation == createJob && moment_ == Moment::CreateJobAnswered) ||
          (operation == sendDocument && moment_ == Moment::DocumentTaken))
        link.stopAtAnswer = true;
      if (operation == sendDocument && moment_ == Moment::DocumentHalfSent) link.document = start;
    }
    if (link.document != std::string::npos && link.sent.size() >= link.document + halfDocument) {
      const std::size_t half = link.document + halfDocument;
      lock.unlock();
      if (half > before) sendAll(link.server, link.sent.data() + before, half - before);
      stop();
      return false;
    }
    lock.unlock();
    return sendAll(link.server, buffer, std::size_t(n));
  }

  bool fromServer(Link& link) {
    char buffer[16384];
    const ssize_t n = ::recv(link.server, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    if (!link.stopAtAnswer) return sendAll(link.client, buffer, std::size_t(n));
    // "100 Continue" lets the client send the rest of its request; the answer that follows
    // is the one the scheduler gives when it has done the request.
    link.answer.append(buffer, std::size_t(n));
    static const std::regex interim(R"(^HTTP/1\.[01] 100[^\r]*\r\n\r\n)");
    for (std::smatch m; std::regex_search(link.answer, m, interim);) {
      if (!sendAll(link.client, link.answer.data(), std::size_t(m.length(0)))) return false;
      link.answer.erase(0, std::size_t(m.length(0)));
    }
    if (link.answer.size() < 12 || link.answer.compare(9, 3, "100") == 0) return true;
    stop();
    return false;
  }

  // The scheduler stopped, and the moment passed.
  void stop() {
    stopScheduler_();
    std::lock_guard<std::mutex> lock(mutex_);
    moment_ = Moment::None;
    stopped_ = true;
  }

  std::string socket_, upstream_;
  std::function<void()> stopScheduler_;
  int listen_ = -1, wake_[2] = {-1, -1};
  std::string problem_;
  std::vector<Link> links_;  // used by the proxy's thread alone
  std::thread thread_;
  std::mutex mutex_;  // guards what follows
  Moment moment_ = Moment::None;
  bool stopped_ = false;
  int createJobs_ = 0, sendDocuments_ = 0;
};

class CupsPrinterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!PrivateCups::unavailable().empty()) return;
    cups_ = new PrivateCups;
    if (!cups_->running()) return;
    proxy_ = new SchedulerProxy(cups_->socket() + ".proxy", cups_->socket(),
                                [] { cups_->stopScheduler(); });
    // libcups reads CUPS_SERVER once, so it stays set for the whole suite.
    ::setenv("CUPS_SERVER", proxy_->socket().c_str(), 1);
    ready_ = proxy_->problem().empty() && cups_->addQueue("rawq") && cups_->addQueue("stoppedq") &&
             cups_->addQueue("refusingq") && cups_->command("cupsdisable stoppedq") &&
             cups_->command("cupsreject refusingq");
  }
  static void TearDownTestSuite() {
    delete proxy_;
    proxy_ = nullptr;
    delete cups_;
    cups_ = nullptr;
    ::unsetenv("CUPS_SERVER");
  }

  void SetUp() override {
    if (std::string why = PrivateCups::unavailable(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(cups_ && cups_->running()) << (cups_ ? cups_->problem() : "");
    ASSERT_TRUE(ready_) << "the test queues could not be set up:\n"
                        << proxy_->problem() << cups_->errorLog();
  }

  static PrivateCups* cups_;
  static SchedulerProxy* proxy_;
  static bool ready_;
  EnvSetting format_{"NUMBRAX2_PRINTER_FORMAT", nullptr};
  EnvSetting lpdest_{"LPDEST", nullptr};
  EnvSetting printerVar_{"PRINTER", nullptr};
};

PrivateCups* CupsPrinterTest::cups_ = nullptr;
SchedulerProxy* CupsPrinterTest::proxy_ = nullptr;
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
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  ASSERT_EQ(printer->write(second), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  EXPECT_EQ(printer->endJob({}), IoError::Ok);  // no job open: nothing to finish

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
    ASSERT_EQ(printer->endJob({}), IoError::Ok);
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
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  cups_->formatsAfter("defaultq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("defaultq")), "default");
}

TEST_F(CupsPrinterTest, NoDestinationStoppedOrRefusingQueueIsNotReady) {
  for (const char* queue : {"nosuchq", "stoppedq", "refusingq"}) {
    EnvSetting chosen("NUMBRAX2_PRINTER", queue);
    auto printer = makeSystemPrinter();
    EXPECT_EQ(printer->write("x"), IoError::PrinterNotReady) << queue;
    EXPECT_EQ(printer->write("x"), IoError::PrinterNotReady) << queue << ", asked again";
    EXPECT_EQ(printer->endJob({}), IoError::Ok) << queue;
  }
}

TEST_F(CupsPrinterTest, QueueReadyAgainTakesTheRetriedByte) {
  ASSERT_TRUE(cups_->addQueue("laterq") && cups_->command("cupsdisable laterq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "laterq");
  auto printer = makeSystemPrinter();
  EXPECT_EQ(printer->write("A"), IoError::PrinterNotReady);
  ASSERT_TRUE(cups_->command("cupsenable laterq"));
  EXPECT_EQ(printer->write("A"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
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
  EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady)
      << "the job cannot be sent: not ready, to retry";
  ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
  ASSERT_EQ(printer->endJob({}), IoError::Ok);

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
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  cups_->formatsAfter("slowq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("slowq")), "worksheet\r\nanswers\r\n") << cups_->errorLog();
}

TEST_F(CupsPrinterTest, AJobGivenUpLeavesNothingQueued) {
  ASSERT_TRUE(cups_->addQueue("droppedq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "droppedq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("abandoned"), IoError::Ok);
  cups_->stopScheduler();
  EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady);
  printer->discardJob();
  ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
  ASSERT_EQ(printer->write("next task"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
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

// A queue with a driver (an office printer) is sent the pages as a PDF with no setting, or
// with the pdf or text format chosen.
TEST_F(CupsPrinterTest, EachPageArrivesOnASheetOfItsOwnWithItsFirstLineAtTheTop) {
  for (const char* format : {static_cast<const char*>(nullptr), "text", "pdf"}) {
    const std::string queue = std::string("office") + (format ? format : "auto");
    ASSERT_TRUE(cups_->addDriverQueue(queue)) << cups_->output("lpstat -t");
    EnvSetting chosen("NUMBRAX2_PRINTER", queue.c_str());
    EnvSetting chosenFormat("NUMBRAX2_PRINTER_FORMAT", format);
    if (!format) format = "unset";
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write(twoPagesAndAnswers()), IoError::Ok);
    ASSERT_EQ(printer->endJob({}), IoError::Ok);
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
    ASSERT_EQ(printer->endJob({}), IoError::Ok);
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
    EXPECT_EQ(printer->endJob({}), IoError::DeviceUnavailable)
        << "device unavailable, to retry once the font is there";
  }
  fs::remove(noFonts);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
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
  EXPECT_EQ(cups_->formatsAfter("worksheetq", 1), "application/pdf\n") << "sent as the run ended";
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
  EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady);
  EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady) << "retried: refused again";
  printer->discardJob();
  EXPECT_EQ(cups_->unfinishedJobs("refusedq"), "") << "the jobs created for it are cancelled";
  ASSERT_EQ(printer->write("next task"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  cups_->formatsAfter("refusedq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("refusedq")), "next task");
}

// What each kind of destination is sent with no format chosen: the bytes as they are for a
// raw queue alone; pages for a queue with a driver, a class (even one of raw queues) and a
// queue forwarding to another scheduler. "raw" and "pdf" choose the one or the other for
// every destination.
TEST_F(CupsPrinterTest, OnlyARawQueueIsSentTheBytesAsTheyAre) {
  ASSERT_TRUE(cups_->addQueue("memberq") && cups_->command("lpadmin -p memberq -c rawclass") &&
              cups_->command("cupsaccept rawclass") && cups_->command("cupsenable rawclass"))
      << cups_->output("lpstat -t");
  ASSERT_TRUE(cups_->addDriverQueue("kindq"));
  ASSERT_TRUE(cups_->command("lpadmin -p forwardq -v ipp://printserver.invalid/printers/x -E"))
      << cups_->output("lpstat -t");
  struct Case {
    const char* destination;
    const char* format;
    bool pages;
  };
  const Case cases[] = {
      {"rawq", nullptr, false},    {"kindq", nullptr, true},   {"rawclass", nullptr, true},
      {"forwardq", nullptr, true}, {"rawq", "auto", false},    {"kindq", "AUTO", true},
      {"kindq", "raw", false},     {"rawclass", "Raw", false}, {"rawq", "pdf", true},
  };
  for (const Case& c : cases) {
    EnvSetting chosen("NUMBRAX2_PRINTER", c.destination);
    EnvSetting format("NUMBRAX2_PRINTER_FORMAT", c.format);
    EXPECT_EQ(makeSystemPrinter()->textOnly(), c.pages)
        << c.destination << " " << (c.format ? c.format : "(unset)");
  }
  // The class hands a job on to its member as the program made it: a PDF.
  EnvSetting chosen("NUMBRAX2_PRINTER", "rawclass");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("to the class\r\n"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  EXPECT_EQ(cups_->formatsAfter("memberq", 1), "application/pdf\n") << cups_->errorLog();
}

// A whole print run on the screens, with the installed printer's codes: once to a raw queue
// with no format chosen, once to a device file. The queue prints the same bytes, codes
// included, and has them as the run ends.
TEST_F(CupsPrinterTest, ARawQueueReceivesAWorksheetAsTheDevicePrinterDoes) {
  ASSERT_TRUE(cups_->addQueue("lineq"));
  const auto printRun = [](LinePrinter& printer) {
    TestPlatform t;
    App app{t.screen, t.keys, printer, t.files, t.clock, t.random};
    t.writeFile("NUMBRAX2.PRN", "Test printer\r\nShout,81,87,81\r\nSet Page,27,67,0,66\r\n");
    WorksheetSettings s = properAddition();
    t.keys.press({"2", "E", "M", "S", "P", "N", keys::enter});
    printSetUp(app, s, PrintOrigin::CreateFlow);
    EXPECT_TRUE(t.keys.exhausted());
  };
  EnvSetting chosen("NUMBRAX2_PRINTER", "lineq");
  auto queue = makeSystemPrinter();
  printRun(*queue);
  EXPECT_EQ(cups_->formatsAfter("lineq", 1), "application/vnd.cups-raw\n") << cups_->errorLog();

  const fs::path device = fs::path(cups_->jobsFile("lineq")).concat(".device");
  auto file = makeDevicePrinter(device.string());
  printRun(*file);
  file.reset();
  const std::string printed = readAll(cups_->jobsFile("lineq"));
  EXPECT_TRUE(printed == readAll(device)) << "the queue's bytes differ from the device's";
  EXPECT_NE(printed.find(std::string("QWQ\x1b" "C") + '\0' + "B"), std::string::npos)
      << "the function and the Set Page codes, in the order they were sent";
  EXPECT_NE(printed.find("ANSWER SHEET"), std::string::npos);
}

// A PDF job asks for the paper its pages are laid out on, so that a queue with a driver
// prints them on it: with NUMBRAX2_PAPER=a4 a queue whose default is Letter gives A4 sheets,
// and the other way round.
TEST_F(CupsPrinterTest, APdfJobAsksForThePaperOfItsPages) {
  ASSERT_TRUE(cups_->addDriverQueue("letterdriverq"));
  ASSERT_TRUE(cups_->addDriverQueue("a4driverq", "-o PageSize=A4"));
  struct Case {
    const char* queue;
    const char* paperVariable;
    const char* media;
    const char* sheet;  // as pdfinfo names it
  };
  const Case cases[] = {
      {"letterdriverq", "a4", "media=iso_a4_210x297mm", "A4"},
      {"a4driverq", "letter", "media=na_letter_8.5x11in", "letter"},
  };
  for (const Case& c : cases) {
    EnvSetting chosen("NUMBRAX2_PRINTER", c.queue);
    EnvSetting paper("NUMBRAX2_PAPER", c.paperVariable);
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write(twoPagesAndAnswers()), IoError::Ok);
    ASSERT_EQ(printer->endJob({}), IoError::Ok);
    cups_->formatsAfter(c.queue, 1);
    const std::string options = readAll(cups_->jobsFile(c.queue).string() + ".options");
    EXPECT_NE((" " + options).find(std::string(" ") + c.media + " "), std::string::npos)
        << c.queue << ": " << options;
    std::string printed = readAll(cups_->jobsFile(c.queue));
    ASSERT_NE(printed.find("%PDF-"), std::string::npos) << cups_->errorLog();
    printed.erase(0, printed.find("%PDF-"));
    EXPECT_EQ(pdfPaper(printed), c.sheet) << c.queue;
    EXPECT_EQ(pdfPages(printed), 3) << c.queue << ": one page to a sheet";
  }
}

// The task's title names its job in the queue and titles its PDF, whose creator is the
// program; a task with none is "NUMBRAX 2".
TEST_F(CupsPrinterTest, TheJobAndItsPdfCarryTheTasksTitle) {
  ASSERT_TRUE(cups_->addQueue("titleq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "titleq");
  {
    EnvSetting format("NUMBRAX2_PRINTER_FORMAT", "pdf");
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write("a worksheet\r\n"), IoError::Ok);
    ASSERT_EQ(printer->endJob("NUMBRAX 2 worksheet 123-1"), IoError::Ok);
    cups_->formatsAfter("titleq", 1);
    const std::string pdf = readAll(cups_->jobsFile("titleq"));
    EXPECT_EQ(pdfInfo(pdf, "Title"), "NUMBRAX 2 worksheet 123-1");
    EXPECT_EQ(pdfInfo(pdf, "Creator"), "NUMBRAX 2");
  }
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("codes"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  cups_->formatsAfter("titleq", 2);
  EXPECT_EQ(readAll(cups_->jobsFile("titleq").string() + ".titles"),
            "NUMBRAX 2 worksheet 123-1\nNUMBRAX 2\n");
}

// The teacher's way: a worksheet with its answers printed from the create screen reaches
// the office printer while the create screen still shows, and a second print from there is
// a second job.
TEST_F(CupsPrinterTest, AWorksheetPrintedFromTheCreateScreenArrivesBeforeTheUserLeavesIt) {
  ASSERT_TRUE(cups_->addDriverQueue("createq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "createq");
  auto printer = makeSystemPrinter();
  TestPlatform t;
  App app{t.screen, t.keys, *printer, t.files, t.clock, t.random};
  wireRoutines(app);
  const std::string createLegend = "<Enter> - print worksheets";
  const auto jobsWhileCreating = [&](int jobs) {
    t.keys.check([&, jobs] {
      EXPECT_EQ(t.text(25, 52, int(createLegend.size())), createLegend) << t.dump();
      const std::string formats = cups_->formatsAfter("createq", jobs);
      EXPECT_EQ(std::count(formats.begin(), formats.end(), '\n'), jobs) << cups_->errorLog();
    });
  };
  t.keys.press({"1", "1", "1", "1"});                                 // one digit everywhere
  t.keys.press({keys::enter, keys::enter, keys::enter});              // ranges, odd and even, count
  t.keys.type("4\r4\r").press(keys::enter);                           // 4 across, 4 down
  t.keys.press({keys::enter, "1", "P", "N", "N", "N", keys::enter});  // one page, answers
  jobsWhileCreating(1);
  t.keys.press({keys::enter, "1", "P", "N", "N", "N", keys::enter});  // and again
  jobsWhileCreating(2);
  t.keys.press(keys::esc);
  createWorksheet(app, "Addition");
  EXPECT_TRUE(t.keys.exhausted());
  std::string printed = readAll(cups_->jobsFile("createq"));
  const std::size_t second = printed.rfind("%PDF-");
  ASSERT_NE(second, std::string::npos) << cups_->errorLog();
  EXPECT_EQ(pdfPages(printed.substr(second)), 2) << "the page, then its answer sheet";
  EXPECT_EQ(cups_->unfinishedJobs("createq"), "");
}

// The scheduler dies at a moment of the job, and starts again before the user retries at
// " PRINTER NOT READY " (or gives up there). The program asks about the job it created: one
// that holds the whole document is not sent again; one that does not is cancelled and the
// task sent whole as one new job; a task given up leaves no job. The queues hold their
// jobs until the test lets them print, so the scheduler never prints one it is killed over.
TEST_F(CupsPrinterTest, ASchedulerDyingAtTheJobPrintsTheTaskOnceAndLeavesNoEmptyJob) {
  using Moment = SchedulerProxy::Moment;
  struct Case {
    const char* name;
    Moment moment;
    bool retry;
    int createJobs;  // Create-Job requests that reached the scheduler in all
  };
  const Case cases[] = {
      {"createdq", Moment::CreateJobAnswered, true, 2},
      {"halfq", Moment::DocumentHalfSent, true, 2},
      {"takenq", Moment::DocumentTaken, true, 1},
      {"createdgivenupq", Moment::CreateJobAnswered, false, 1},
      {"halfgivenupq", Moment::DocumentHalfSent, false, 1},
      {"takengivenupq", Moment::DocumentTaken, false, 1},
  };
  // A task larger than what reaches the scheduler before it dies half-way through.
  std::string task;
  for (int line = 0; line < 4000; ++line) task += "worksheet line " + std::to_string(line) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(cups_->addHeldQueue(c.name));
    EnvSetting chosen("NUMBRAX2_PRINTER", c.name);
    auto printer = makeSystemPrinter();
    ASSERT_EQ(printer->write(task), IoError::Ok);
    const int before = proxy_->requests(SchedulerProxy::createJob);
    proxy_->stopAt(c.moment);
    EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady) << "the prompt comes";
    ASSERT_TRUE(proxy_->stopped()) << "the scheduler was not stopped";
    ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
    if (c.retry) {
      EXPECT_EQ(printer->endJob({}), IoError::Ok);
    } else {
      printer->discardJob();
    }
    EXPECT_EQ(proxy_->requests(SchedulerProxy::createJob) - before, c.createJobs);
    const std::vector<std::string> waiting = cups_->jobs(c.name, "not-completed");
    EXPECT_EQ(waiting.size(), c.retry ? 1u : 0u)
        << cups_->output(std::string("lpstat -W all -o ") + c.name);
    if (!c.retry) continue;
    cups_->releaseJobs(c.name);
    cups_->formatsAfter(c.name, 1);
    EXPECT_TRUE(readAll(cups_->jobsFile(c.name)) == task) << "the task printed once, whole";
    EXPECT_EQ(cups_->unfinishedJobs(c.name), "");
  }
}

// The scheduler is still down when the user gives the task up: the job it may hold is
// cancelled once it answers again, at the end of the next task.
TEST_F(CupsPrinterTest, AJobGivenUpWhileTheSchedulerIsDownIsCancelledLater) {
  ASSERT_TRUE(cups_->addHeldQueue("laterdownq"));
  EnvSetting chosen("NUMBRAX2_PRINTER", "laterdownq");
  auto printer = makeSystemPrinter();
  ASSERT_EQ(printer->write("given up"), IoError::Ok);
  proxy_->stopAt(SchedulerProxy::Moment::CreateJobAnswered);
  EXPECT_EQ(printer->endJob({}), IoError::PrinterNotReady);
  ASSERT_TRUE(proxy_->stopped());
  printer->discardJob();
  ASSERT_TRUE(cups_->startScheduler()) << cups_->problem();
  EXPECT_EQ(cups_->jobs("laterdownq", "not-completed").size(), 1u)
      << "the empty job waits\n"
      << cups_->output("lpstat -W all -o laterdownq") << cups_->errorLog();
  ASSERT_EQ(printer->write("next task"), IoError::Ok);
  ASSERT_EQ(printer->endJob({}), IoError::Ok);
  const std::vector<std::string> waiting = cups_->jobs("laterdownq", "not-completed");
  ASSERT_EQ(waiting.size(), 1u) << cups_->output("lpstat -W all -o laterdownq");
  cups_->releaseJobs("laterdownq");
  cups_->formatsAfter("laterdownq", 1);
  EXPECT_EQ(readAll(cups_->jobsFile("laterdownq")), "next task");
}

}  // namespace
