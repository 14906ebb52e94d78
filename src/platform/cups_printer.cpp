// The CUPS backend of the line printer: the only file that speaks to libcups.
#include <cups/cups.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/io_error.h"
#include "platform/paper.h"
#include "platform/pdf_pages.h"
#include "platform/system_printer.h"

namespace numbrax2 {

namespace {

constexpr IoError notReady = IoError::PrinterNotReady;
constexpr IoError outOfPaper = IoError::OutOfPaper;
constexpr const char* jobTitle = "NUMBRAX 2";
constexpr const char* pdfFormat = "application/pdf";
constexpr int connectTimeoutMs = 30000;
constexpr std::size_t chunkSize = 64 * 1024;

// Why a destination cannot take a job now, as the program's code; Ok when it can.
IoError readiness(const cups_dest_t& dest) {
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
  return IoError::Ok;
}

// A connection to the scheduler for one exchange, closed when it is done: nothing is left
// open while the user works, so the scheduler's timeout for idle clients never meets one.
class Connection {
 public:
  Connection()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                           connectTimeoutMs, nullptr)) {}
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* get() const { return http_; }

 private:
  http_t* http_;
};

// The size a media name stands for (a PWG name such as "iso_a4_210x297mm", or a legacy
// or PPD name such as "A4"), as a paper of the program; none for other sizes.
std::optional<Paper> paperOfMedia(const char* name) {
  if (!name) return std::nullopt;
  pwg_media_t* media = pwgMediaForPWG(name);
  if (!media) media = pwgMediaForLegacy(name);
  if (!media) media = pwgMediaForPPD(name);
  if (!media) return std::nullopt;
  return paperOfSize(media->width / 100.0, media->length / 100.0);  // hundredths of a mm
}

// The paper the destination prints on unless told otherwise: the user's own default for
// it (lpoptions), else the printer's; none when it does not say or uses another size.
// (cupsGetDestMediaDefault answers Letter for a printer that is only set up for A4.)
std::optional<Paper> defaultPaper(http_t* http, cups_dest_t* dest) {
  if (const char* own = cupsGetOption("media", dest->num_options, dest->options))
    return paperOfMedia(own);
  const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  if (!uri) return std::nullopt;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "media-default");
  std::optional<Paper> paper;
  if (ipp_t* response = cupsDoRequest(http, request, "/")) {
    if (ipp_attribute_t* media = ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
      paper = paperOfMedia(ippGetString(media, 0, nullptr));
    ippDelete(response);
  }
  return paper;
}

// Each task is one job. Its bytes are kept as they come and the job is sent whole when the
// task ends, so a scheduler that stops or drops the connection meanwhile loses nothing:
// the failure is answered, the bytes stay, and the next try sends them all as a new job.
// As pages, the task is laid out as a PDF when it is sent, on the paper of the user's
// choice or the destination's own.
class CupsPrinter : public LinePrinter {
 public:
  CupsPrinter(std::string destination, CupsFormat format)
      : destination_(std::move(destination)), format_(format) {}
  ~CupsPrinter() override { endJob(); }

  IoError write(std::string_view bytes) override {
    if (!open_) {
      // The first byte of a task asks whether the destination can take a job at all, so
      // that a missing or stopped printer is reported before the task goes on.
      Connection connection;
      std::string queue;
      if (IoError code = ready(connection, queue); code != IoError::Ok) return code;
      open_ = true;
    }
    kept_.append(bytes);
    return IoError::Ok;
  }

  IoError endJob() override {
    if (!open_) return IoError::Ok;
    Connection connection;
    cancelBrokenJobs(connection);
    if (kept_.empty()) {
      open_ = false;
      return IoError::Ok;
    }
    std::string queue;
    std::optional<Paper> paper;
    if (IoError code = ready(connection, queue, &paper); code != IoError::Ok) return code;
    if (format_ == CupsFormat::Raw) {
      if (IoError code = send(connection, queue, kept_, CUPS_FORMAT_RAW); code != IoError::Ok)
        return code;
    } else {
      std::string pdf;
      if (IoError code = renderPdf(kept_, choosePaper(paper), pdf); code != IoError::Ok)
        return code;
      if (IoError code = send(connection, queue, pdf, pdfFormat); code != IoError::Ok) return code;
    }
    discardJob();
    return IoError::Ok;
  }

  bool textOnly() const override { return format_ != CupsFormat::Raw; }

  void discardJob() override {
    kept_.clear();
    open_ = false;
    if (!brokenJobs_.empty()) {
      Connection connection;
      cancelBrokenJobs(connection);
    }
  }

 private:
  // Finds the destination (its name as CUPS resolved it and, when asked, its default
  // paper) and answers whether it can take a job now.
  IoError ready(const Connection& connection, std::string& queue,
                std::optional<Paper>* paper = nullptr) const {
    if (!connection.get()) return notReady;
    cups_dest_t* dest = cupsGetNamedDest(
        connection.get(), destination_.empty() ? nullptr : destination_.c_str(), nullptr);
    if (!dest) return notReady;
    const IoError code = readiness(*dest);
    queue = dest->name;
    if (paper && code == IoError::Ok) *paper = defaultPaper(connection.get(), dest);
    cupsFreeDests(1, dest);
    return code;
  }

  // Sends `document` as one job. A job that the scheduler created but did not take whole
  // is cancelled, now or, when the scheduler cannot be reached, before the next try.
  IoError send(const Connection& connection, const std::string& queue, const std::string& document,
               const char* format) {
    http_t* http = connection.get();
    const int job = cupsCreateJob(http, queue.c_str(), jobTitle, 0, nullptr);
    if (job <= 0) return notReady;
    bool taken =
        cupsStartDocument(http, queue.c_str(), job, jobTitle, format, 1) == HTTP_STATUS_CONTINUE;
    for (std::size_t at = 0; taken && at < document.size(); at += chunkSize) {
      const std::size_t size = std::min(chunkSize, document.size() - at);
      taken = cupsWriteRequestData(http, document.data() + at, size) == HTTP_STATUS_CONTINUE;
    }
    if (taken && cupsFinishDocument(http, queue.c_str()) == IPP_STATUS_OK) return IoError::Ok;
    brokenJobs_.push_back({queue, job});
    Connection fresh;
    cancelBrokenJobs(fresh);
    return notReady;
  }

  void cancelBrokenJobs(const Connection& connection) {
    if (!connection.get()) return;
    std::vector<BrokenJob> left;
    for (const BrokenJob& broken : brokenJobs_) {
      // A job the scheduler no longer knows, or has already finished, needs nothing more.
      if (cupsCancelJob2(connection.get(), broken.queue.c_str(), broken.id, 0) == IPP_STATUS_OK)
        continue;
      const ipp_status_t why = cupsLastError();
      if (why == IPP_STATUS_ERROR_NOT_FOUND || why == IPP_STATUS_ERROR_NOT_POSSIBLE) continue;
      left.push_back(broken);
    }
    brokenJobs_ = std::move(left);
  }

  struct BrokenJob {
    std::string queue;
    int id;
  };

  std::string destination_;
  CupsFormat format_;
  bool open_ = false;  // a task has started writing
  std::string kept_;   // the bytes of the task, until the job is taken
  std::vector<BrokenJob> brokenJobs_;
};

}  // namespace

std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, CupsFormat format) {
  return std::make_unique<CupsPrinter>(destination, format);
}

}  // namespace numbrax2
