// The CUPS backend of the line printer: the only file that speaks to libcups.
#include <cups/cups.h>

#include <string>

#include "platform/system_printer.h"

namespace {

constexpr int notReady = 25;
constexpr int outOfPaper = 27;
constexpr const char* jobTitle = "NUMBRAX 2";

// Why a destination cannot take a job now, as the program's code; 0 when it can.
int readiness(const cups_dest_t& dest) {
  const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
  const char* reasons = cupsGetOption("printer-state-reasons", dest.num_options, dest.options);
  if (reasons) {
    std::string text(reasons);
    if (text.find("media-empty") != std::string::npos ||
        text.find("media-needed") != std::string::npos)
      return outOfPaper;
  }
  if (state && std::string(state) == std::to_string(int(IPP_PSTATE_STOPPED))) return notReady;
  if (accepting && std::string(accepting) == "false") return notReady;
  return 0;
}

// One job per task: opened by the first byte, streamed as it comes, finished by endJob.
class CupsPrinter : public LinePrinter {
 public:
  CupsPrinter(std::string destination, bool asText)
      : destination_(std::move(destination)), format_(asText ? CUPS_FORMAT_TEXT : CUPS_FORMAT_RAW) {}
  ~CupsPrinter() override { endJob(); }

  int write(std::string_view bytes) override {
    if (job_ == 0)
      if (int code = startJob()) return code;
    if (bytes.empty()) return 0;
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
      // The job cannot go on; the next byte opens a new one.
      cancelJob();
      return notReady;
    }
    return 0;
  }

  int endJob() override {
    if (job_ == 0) return 0;
    ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str());
    job_ = 0;
    return status == IPP_STATUS_OK ? 0 : notReady;
  }

 private:
  int startJob() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT,
                                         destination_.empty() ? nullptr : destination_.c_str(),
                                         nullptr);
    if (!dest) return notReady;
    int code = readiness(*dest);
    queue_ = dest->name;
    cupsFreeDests(1, dest);
    if (code) return code;

    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), jobTitle, 0, nullptr);
    if (job <= 0) return notReady;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job, jobTitle, format_, 1) !=
        HTTP_STATUS_CONTINUE) {
      cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job, 0);
      return notReady;
    }
    job_ = job;
    return 0;
  }

  void cancelJob() {
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0);
    job_ = 0;
  }

  std::string destination_;
  const char* format_;
  std::string queue_;  // the destination's name as CUPS resolved it
  int job_ = 0;        // the open job; 0 when none
};

}  // namespace

std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, bool asText) {
  return std::make_unique<CupsPrinter>(destination, asText);
}
