#include "platform/system_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/io_error.h"
#include "platform/paper.h"

namespace numbrax2 {

namespace {

// A device or file that receives the bytes as they come (NUMBRAX2_PRINTER with a "/").
class DevicePrinter : public LinePrinter {
 public:
  explicit DevicePrinter(std::string path) : path_(std::move(path)) {
    // A printer reached through a pipe whose reader has gone reports a failed write, which
    // shows as "not ready"; the signal would otherwise end the program.
    std::signal(SIGPIPE, SIG_IGN);
  }
  ~DevicePrinter() override { endJob({}); }

  IoError write(std::string_view bytes) override {
    if (fd_ < 0) {
      // Opened without waiting (for a pipe nobody reads yet, or a serial line without its
      // carrier): such a printer is not ready now. The writes then wait as usual.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                   0644);
      if (fd_ < 0) return IoError::PrinterNotReady;
      const int flags = ::fcntl(fd_, F_GETFL);
      if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd_);
        fd_ = -1;
        return IoError::PrinterNotReady;
      }
    }
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno == ENOSPC ? IoError::OutOfPaper : IoError::PrinterNotReady;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return IoError::Ok;
  }

  // The device has printed the bytes as they came: the end only lets it go.
  IoError endJob(std::string_view) override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return IoError::Ok;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

constexpr const char* formatVariable = "NUMBRAX2_PRINTER_FORMAT";

// The format NUMBRAX2_PRINTER_FORMAT chooses (any case): Auto when it is unset, empty or
// "auto"; none for a value that names no format. "text" is laid out by the program as well:
// CUPS's own text filter knows neither the 66-line form nor the IBM PC characters, and
// would spread a page over two sheets.
std::optional<CupsFormat> formatSetting() {
  const char* value = std::getenv(formatVariable);
  std::string name = value ? value : "";
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.empty() || name == "auto") return CupsFormat::Auto;
  if (name == "raw") return CupsFormat::Raw;
  if (name == "pdf" || name == "text") return CupsFormat::Pdf;
  return std::nullopt;
}

}  // namespace

std::unique_ptr<LinePrinter> makeDevicePrinter(const std::string& path) {
  return std::make_unique<DevicePrinter>(path);
}

std::unique_ptr<LinePrinter> makeSystemPrinter() {
  const char* chosen = std::getenv("NUMBRAX2_PRINTER");
  const std::string destination = chosen ? chosen : "";
  if (destination.find('/') != std::string::npos) return makeDevicePrinter(destination);
  return makeCupsPrinter(destination, formatSetting().value_or(CupsFormat::Auto));
}

std::vector<std::string> printSettingsProblems() {
  std::vector<std::string> problems;
  const char* format = std::getenv(formatVariable);
  if (!formatSetting())
    problems.push_back(std::string(formatVariable) + " is '" + format +
                       "': it can be auto, raw, pdf or text");
  if (std::optional<std::string> paper = paperSettingProblem()) problems.push_back(*paper);
  return problems;
}

}  // namespace numbrax2
