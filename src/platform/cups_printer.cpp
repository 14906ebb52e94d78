// The CUPS backend of the line printer: the only file that speaks to libcups.
#include <cups/cups.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/io_error.h"
#include "platform/paper.h"
#include "platform/pdf_pages.h"
#include "platform/system_printer.h"

namespace numbrax2 {

namespace {

constexpr IoError notReady = IoError::PrinterNotReady;
constexpr IoError outOfPaper = IoError::OutOfPaper;
constexpr const char* defaultTitle = "NUMBRAX 2";
constexpr const char* pdfFormat = "application/pdf";
constexpr int connectTimeoutMs = 30000;
constexpr std::size_t chunkSize = 64 * 1024;

// An answer of the scheduler that says the request was done: "successful-ok" and the other
// successful codes (an attribute ignored or substituted, say), which are no failure.
bool succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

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
  if (state && std::string(state) == std::to_string(static_cast<int>(IPP_PSTATE_STOPPED)))
    return notReady;
  if (accepting && std::string(accepting) == "false") return notReady;
  return IoError::Ok;
}

// Whether the destination hands a job's bytes to its device unchanged: a raw queue, as line
// printers are set up, which is sent the bytes as they are; every other destination is sent
// the pages as a PDF.
//
// The scheduler tells it by the queue's make and model: it names a local queue without a
// PPD (so without a driver or a filter) "Local Raw Printer", in that one place and nowhere
// else, and the name cannot be set by an administrator (lpadmin's printer-make-and-model is
// ignored for such a queue). A queue with a driver, or with the PPD the scheduler makes for
// a driverless (IPP Everywhere, AirPrint) printer, names the printer's model, a class "Local
// Printer Class", a queue that forwards to another scheduler "Remote Printer". The other
// answers were tried against both kinds of queue and cannot tell: printer-type has no bit
// for a raw queue; document-format-supported lists PDF, PostScript and many other types for
// both kinds; and the PPD, missing for a raw queue, is missing as well for a remote queue
// and for a class of raw queues, and is asked for through a call CUPS has deprecated.
// A class and a remote queue are never taken as raw, whatever they name: the queue that
// prints them decides what they take. A destination that names no model (a printer only
// discovered on the network) is not raw either.
bool isRawQueue(const cups_dest_t& dest) {
  const char* model = cupsGetOption("printer-make-and-model", dest.num_options, dest.options);
  const char* type = cupsGetOption("printer-type", dest.num_options, dest.options);
  const long bits = type ? std::strtol(type, nullptr, 10) : 0;
  if (bits & (CUPS_PRINTER_CLASS | CUPS_PRINTER_REMOTE)) return false;
  return model && std::string(model) == "Local Raw Printer";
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

// The media a PDF job asks for: the paper its pages are laid out on, so that a queue with a
// driver prints them on that paper rather than scaled to its own.
const char* mediaOf(Paper paper) {
  return paper == Paper::A4 ? "iso_a4_210x297mm" : "na_letter_8.5x11in";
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

// A name no other job has, by which a job can be found when the scheduler created it but
// its answer, with the job's number, never came.
std::string newJobUuid() {
  std::random_device random;
  unsigned char b[16];
  for (unsigned char& byte : b) byte = static_cast<unsigned char>(random());
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // a random UUID (version 4)
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  char text[64];
  std::snprintf(text, sizeof text,
                "urn:uuid:%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12],
                b[13], b[14], b[15]);
  return text;
}

std::string jobUri(int id) { return "ipp://localhost/jobs/" + std::to_string(id); }

// The scheduler's answer to a request, freed with it. Its status is read from the answer
// itself: when none came, libcups's last error may still be an earlier request's success.
class Answer {
 public:
  Answer(http_t* http, ipp_t* request, const char* resource)
      : response_(cupsDoRequest(http, request, resource)) {}
  explicit Answer(ipp_t* response) : response_(response) {}
  ~Answer() { ippDelete(response_); }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  bool came() const { return response_ != nullptr; }
  bool succeeded() const { return came() && numbrax2::succeeded(status()); }
  ipp_status_t status() const {
    return came() ? ippGetStatusCode(response_) : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  }
  ipp_t* get() const { return response_; }

 private:
  ipp_t* response_;
};

// A request about a job of the user's.
ipp_t* jobRequest(ipp_op_t operation, int id) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, jobUri(id).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

// A job the program asked the scheduler to create: where, its number once the scheduler
// gave it (0 until then), and the UUID it was created with.
struct PlacedJob {
  std::string queue;
  int id = 0;
  std::string uuid;
};

// What the scheduler holds of a job whose end the program did not see.
enum class JobFate {
  Unknown,   // the scheduler cannot be asked now
  Whole,     // it holds the job's whole document: the job is printed, or will be
  NotWhole,  // it holds no document of it (the job is gone, or cancelled now)
};

// The number of the job created with `uuid` among the user's jobs not yet done; 0 when the
// scheduler has none, -1 when it cannot be asked. A job whose number never came holds no
// document (the document is only sent once the number is known), so it waits among them
// until it is cancelled.
int jobNumberOf(http_t* http, const std::string& uuid) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
  const char* const wanted[] = {"job-id", "job-uuid"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                wanted);
  const Answer answer(http, request, "/");
  if (!answer.succeeded()) return -1;
  // The answer lists each job as a group of attributes, the groups parted by a nameless one.
  ipp_t* response = answer.get();
  int found = 0, id = 0;
  bool match = false;
  for (ipp_attribute_t* a = ippFirstAttribute(response);; a = ippNextAttribute(response)) {
    const char* name = a ? ippGetName(a) : nullptr;
    if (!name) {
      if (match) found = id;
      if (!a || found) break;
      id = 0;
      match = false;
      continue;
    }
    if (std::string(name) == "job-id") id = ippGetInteger(a, 0);
    if (std::string(name) == "job-uuid") {
      const char* value = ippGetString(a, 0, nullptr);
      match = value && uuid == value;
    }
  }
  return found;
}

// Ends the document a job's Send-Document request carries and answers whether the scheduler
// took it: its answer came, and says so. (cupsFinishDocument answers the last status libcups
// holds, which is still the success of the Create-Job when the connection drops before the
// answer: a job the scheduler never got the document of would pass for printed.)
bool documentTaken(http_t* http, const std::string& queue) {
  return Answer(cupsGetResponse(http, ("/printers/" + queue).c_str())).succeeded();
}

// Cancels the job; true when it is cancelled or needs it no more (gone, or ended already).
bool cancelJob(http_t* http, const PlacedJob& job) {
  const Answer answer(http, jobRequest(IPP_OP_CANCEL_JOB, job.id), "/jobs/");
  return answer.succeeded() || answer.status() == IPP_STATUS_ERROR_NOT_FOUND ||
         answer.status() == IPP_STATUS_ERROR_NOT_POSSIBLE;
}

// Asks the scheduler about `job`, by its number, or by its UUID when the number never came:
// a job holding its document is whole; one without is cancelled, so that no empty job is
// left to wait in the queue.
JobFate fateOf(http_t* http, PlacedJob& job) {
  if (!http) return JobFate::Unknown;
  if (job.id <= 0) {
    const int id = jobNumberOf(http, job.uuid);
    if (id < 0) return JobFate::Unknown;
    if (id == 0) return JobFate::NotWhole;  // the scheduler never created it
    job.id = id;
  }
  ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job.id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "number-of-documents");
  const Answer answer(http, request, "/");
  if (answer.status() == IPP_STATUS_ERROR_NOT_FOUND) return JobFate::NotWhole;
  if (!answer.succeeded()) return JobFate::Unknown;
  int documents = 0;
  if (ipp_attribute_t* a = ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER))
    documents = ippGetInteger(a, 0);
  // A document reaches a job only once the scheduler has received it whole: one cut off on
  // the way is dropped with the connection.
  if (documents >= 1) return JobFate::Whole;
  return cancelJob(http, job) ? JobFate::NotWhole : JobFate::Unknown;
}

// Each task is one job. Its bytes are kept as they come and the job is sent whole when the
// task ends, so a scheduler that stops or drops the connection meanwhile loses nothing:
// the failure is answered, the bytes stay, and the next try sends them as one job. A job the
// scheduler may have taken, when its answer did not come, is asked about before that try:
// taken whole, it is not sent again. As pages, the task is laid out as a PDF when it is sent,
// on the paper of the user's choice or the destination's own, and the job asks for that
// paper.
class CupsPrinter : public LinePrinter {
 public:
  CupsPrinter(std::string destination, CupsFormat format)
      : destination_(std::move(destination)), format_(format) {}
  ~CupsPrinter() override { endJob({}); }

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

  IoError endJob(std::string_view title) override {
    if (!open_) {
      taskFormat_.reset();
      if (!givenUp_.empty()) {
        Connection connection;
        cancelGivenUpJobs(connection.get());
      }
      return IoError::Ok;
    }
    Connection connection;
    if (!connection.get()) return notReady;
    cancelGivenUpJobs(connection.get());
    if (unsure_) {
      switch (fateOf(connection.get(), *unsure_)) {
        case JobFate::Unknown: return notReady;
        case JobFate::Whole: finishTask(); return IoError::Ok;
        case JobFate::NotWhole: unsure_.reset(); break;
      }
    }
    if (kept_.empty()) {
      finishTask();
      return IoError::Ok;
    }
    std::string queue;
    std::optional<Paper> paper;
    if (IoError code = ready(connection, queue, &paper); code != IoError::Ok) return code;
    const std::string name = cp437::toUtf8(std::string(title.empty() ? defaultTitle : title));
    IoError code = IoError::Ok;
    if (jobFormat() == CupsFormat::Raw) {
      code = send(connection, queue, name, kept_, CUPS_FORMAT_RAW, nullptr);
    } else {
      const Paper sheet = choosePaper(paper);
      std::string pdf;
      code = renderPdf(kept_, sheet, title.empty() ? defaultTitle : title, pdf);
      if (code == IoError::Ok) code = send(connection, queue, name, pdf, pdfFormat, mediaOf(sheet));
    }
    if (code == IoError::Ok) finishTask();
    return code;
  }

  bool textOnly() const override { return jobFormat() != CupsFormat::Raw; }

  void discardJob() override {
    if (unsure_) givenUp_.push_back(*unsure_);
    finishTask();
    if (!givenUp_.empty()) {
      Connection connection;
      cancelGivenUpJobs(connection.get());
    }
  }

 private:
  // Finds the destination (its name as CUPS resolved it and, when asked, its default
  // paper) and answers whether it can take a job now. The first answer of a task also
  // settles what its job holds.
  IoError ready(const Connection& connection, std::string& queue,
                std::optional<Paper>* paper = nullptr) const {
    if (!connection.get()) return notReady;
    cups_dest_t* dest = cupsGetNamedDest(
        connection.get(), destination_.empty() ? nullptr : destination_.c_str(), nullptr);
    if (!dest) return notReady;
    const IoError code = readiness(*dest);
    queue = dest->name;
    if (!taskFormat_) taskFormat_ = isRawQueue(*dest) ? CupsFormat::Raw : CupsFormat::Pdf;
    if (paper && code == IoError::Ok) *paper = defaultPaper(connection.get(), dest);
    cupsFreeDests(1, dest);
    return code;
  }

  // What the current task's job holds: the format chosen, or what the destination takes.
  // Until CUPS has said what the destination is, a task is taken for pages (the common
  // case, whose text never carries codes to be drawn), without settling it.
  CupsFormat jobFormat() const {
    if (format_ != CupsFormat::Auto) return format_;
    if (!taskFormat_) {
      Connection connection;
      std::string queue;
      ready(connection, queue);
    }
    return taskFormat_.value_or(CupsFormat::Pdf);
  }

  // Sends `document` as one job. Every request's answer is checked; a job the scheduler
  // may hold although the answer did not say it took the document is asked about at once
  // when the scheduler still answers, else before the next try.
  IoError send(const Connection& connection, const std::string& queue, const std::string& title,
               const std::string& document, const char* format, const char* media) {
    http_t* http = connection.get();
    unsure_ = PlacedJob{queue, 0, newJobUuid()};
    cups_option_t* options = nullptr;
    int count = cupsAddOption("job-uuid", unsure_->uuid.c_str(), 0, &options);
    if (media) count = cupsAddOption("media", media, count, &options);
    const int job = cupsCreateJob(http, queue.c_str(), title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job > 0 && succeeded(cupsLastError())) {
      unsure_->id = job;
      bool taken = cupsStartDocument(http, queue.c_str(), job, title.c_str(), format, 1) ==
                   HTTP_STATUS_CONTINUE;
      for (std::size_t at = 0; taken && at < document.size(); at += chunkSize) {
        const std::size_t size = std::min(chunkSize, document.size() - at);
        taken = cupsWriteRequestData(http, document.data() + at, size) == HTTP_STATUS_CONTINUE;
      }
      if (taken && documentTaken(http, queue)) {
        unsure_.reset();
        return IoError::Ok;
      }
    }
    Connection fresh;
    const JobFate fate = fateOf(fresh.get(), *unsure_);
    if (fate != JobFate::Unknown) unsure_.reset();
    return fate == JobFate::Whole ? IoError::Ok : notReady;
  }

  // Cancels the jobs of tasks given up that the scheduler could not be told about then.
  void cancelGivenUpJobs(http_t* http) {
    if (!http) return;
    std::vector<PlacedJob> left;
    for (PlacedJob& job : givenUp_) {
      if (job.id <= 0) job.id = jobNumberOf(http, job.uuid);
      if (job.id == 0) continue;  // never created
      if (job.id < 0 || !cancelJob(http, job)) left.push_back(job);
    }
    givenUp_ = std::move(left);
  }

  void finishTask() {
    kept_.clear();
    open_ = false;
    unsure_.reset();
    taskFormat_.reset();
  }

  std::string destination_;
  CupsFormat format_;
  bool open_ = false;                             // a task has started writing
  std::string kept_;                              // the bytes of the task, until the job is taken
  mutable std::optional<CupsFormat> taskFormat_;  // what the task's job holds, once CUPS said
  std::optional<PlacedJob> unsure_;  // the task's job whose taking the scheduler did not confirm
  std::vector<PlacedJob> givenUp_;   // jobs of tasks given up, still to be cancelled
};

}  // namespace

std::unique_ptr<LinePrinter> makeCupsPrinter(const std::string& destination, CupsFormat format) {
  return std::make_unique<CupsPrinter>(destination, format);
}

}  // namespace numbrax2
