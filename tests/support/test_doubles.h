// Test doubles of the platform: files on a temporary directory that can fail on demand,
// a capturing printer that can fail on demand, and a clock that says what it is told.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/posix_files.h"
#include "platform/printer.h"
#include "support/io_error_print.h"

namespace numbrax2 {

// clang-format off
enum class FileOp {
  Open, OpenSupplied, Close, Length, Seek, Read, ReadLine, Write, Flush, Remove, Rename,
  SameFile, Probe, OpenReplacement, CommitReplacement, AbandonReplacement, OpenFresh,
};
// clang-format on

// Real files (PosixFiles on a temporary directory) with injected failures: the n-th
// operation of a kind fails with a chosen code, once, several times or until cleared.
class FaultyFiles : public Files {
 public:
  static constexpr int forever = -1;
  explicit FaultyFiles(DiskLayout layout) : real_(std::move(layout)) {}

  // Makes operations of kind `op` fail with `code`: after `skip` successful ones, `times`
  // times (or forever). With `name`, only operations on that file name count (for
  // operations on an open file, the name it was opened with).
  void fail(FileOp op, IoError code, int times = 1, int skip = 0, const std::string& name = "");
  void clearFaults() { faults_.clear(); }
  // A disk shared read-only: whatever would change it (an open other than for reading, a
  // replacement, a fresh file, a delete, a rename) fails with 70 as the system refuses it.
  // Reading works as before.
  void writeProtect(bool on = true) { writeProtected_ = on; }
  // How many operations of a kind were asked for (failed ones included).
  int calls(FileOp op) const;
  // How many bytes the reads have handed out, all files together.
  std::int64_t bytesRead() const { return bytesRead_; }
  PosixFiles& real() { return real_; }

  IoError open(const std::string& name, FileMode mode, FileId& file) override;
  IoError openSupplied(const std::string& name, FileId& file) override;
  IoError close(FileId file) override;
  IoError length(FileId file, std::int64_t& bytes) override;
  IoError seek(FileId file, std::int64_t offset) override;
  IoError read(FileId file, std::size_t count, std::string& bytes) override;
  IoError readLine(FileId file, std::string& line, bool& atEnd) override;
  IoError write(FileId file, std::string_view bytes) override;
  IoError flush(FileId file) override;
  IoError remove(const std::string& name) override;
  IoError rename(const std::string& from, const std::string& to) override;
  IoError sameFile(const std::string& a, const std::string& b, bool& same) override;
  IoError probe(const std::string& name, bool& exists, std::int64_t& bytes) override;
  IoError openReplacement(const std::string& name, FileId& file) override;
  IoError commitReplacement(FileId file) override;
  IoError abandonReplacement(FileId file) override;
  IoError openFresh(const std::string& name, FileId& file) override;
  void closeAll() override { real_.closeAll(); }

 private:
  struct Fault {
    FileOp op;
    IoError code;
    int times;
    int skip;
    std::string name;
  };
  IoError injected(FileOp op, const std::string& name);
  std::string nameOf(FileId file) const;

  PosixFiles real_;
  std::vector<Fault> faults_;
  std::map<FileOp, int> calls_;
  std::map<FileId, std::string> names_;
  bool writeProtected_ = false;
  std::int64_t bytesRead_ = 0;
};

// Other files, each call (but closeAll) first told to `tick`: the robustness rigs count
// the platform calls the program makes between two key reads with it.
// clang-format off
class TickingFiles : public Files {
 public:
  TickingFiles(Files& real, std::function<void()> tick) : f_(real), tick_(std::move(tick)) {}
  IoError open(const std::string& n, FileMode m, FileId& id) override { tick_(); return f_.open(n, m, id); }
  IoError openSupplied(const std::string& n, FileId& id) override { tick_(); return f_.openSupplied(n, id); }
  IoError close(FileId id) override { tick_(); return f_.close(id); }
  IoError length(FileId id, std::int64_t& b) override { tick_(); return f_.length(id, b); }
  IoError seek(FileId id, std::int64_t o) override { tick_(); return f_.seek(id, o); }
  IoError read(FileId id, std::size_t c, std::string& b) override { tick_(); return f_.read(id, c, b); }
  IoError readLine(FileId id, std::string& l, bool& e) override { tick_(); return f_.readLine(id, l, e); }
  IoError write(FileId id, std::string_view b) override { tick_(); return f_.write(id, b); }
  IoError flush(FileId id) override { tick_(); return f_.flush(id); }
  IoError remove(const std::string& n) override { tick_(); return f_.remove(n); }
  IoError rename(const std::string& a, const std::string& b) override { tick_(); return f_.rename(a, b); }
  IoError sameFile(const std::string& a, const std::string& b, bool& s) override { tick_(); return f_.sameFile(a, b, s); }
  IoError probe(const std::string& n, bool& e, std::int64_t& b) override { tick_(); return f_.probe(n, e, b); }
  IoError openReplacement(const std::string& n, FileId& id) override { tick_(); return f_.openReplacement(n, id); }
  IoError commitReplacement(FileId id) override { tick_(); return f_.commitReplacement(id); }
  IoError abandonReplacement(FileId id) override { tick_(); return f_.abandonReplacement(id); }
  IoError openFresh(const std::string& n, FileId& id) override { tick_(); return f_.openFresh(n, id); }
  void closeAll() override { f_.closeAll(); }

 private:
  Files& f_;
  std::function<void()> tick_;
};
// clang-format on

// A printer that keeps every byte it is sent, and can fail writes on demand.
class CapturingPrinter : public LinePrinter {
 public:
  static constexpr int forever = -1;
  // Writes fail with `code` after `skip` successful ones, `times` times (or forever).
  void fail(IoError code, int times = 1, int skip = 0);
  void clearFaults() { faultTimes_ = 0; }

  // Finishing a job fails with `code`, `times` times.
  void failEndJob(IoError code, int times = 1) {
    endJobFaultCode_ = code;
    endJobFaultTimes_ = times;
  }
  // A printer that takes the text only, as a PDF destination does.
  void setTextOnly(bool textOnly) { textOnly_ = textOnly; }

  IoError write(std::string_view bytes) override;
  IoError endJob(std::string_view title) override;
  void discardJob() override;
  bool textOnly() const override { return textOnly_; }

  const std::string& bytes() const { return bytes_; }
  // The jobs ended with bytes in them, in order: their bytes and their titles. The bytes
  // written since the last end belong to no job yet.
  const std::vector<std::string>& jobs() const { return jobs_; }
  const std::vector<std::string>& jobTitles() const { return jobTitles_; }
  int jobsEnded() const { return jobsEnded_; }
  int jobsDiscarded() const { return jobsDiscarded_; }
  int endJobCalls() const { return endJobCalls_; }
  int writes() const { return writes_; }

 private:
  std::string bytes_;
  std::size_t jobStart_ = 0;  // where in bytes_ the current job starts
  std::vector<std::string> jobs_, jobTitles_;
  int jobsEnded_ = 0;
  int jobsDiscarded_ = 0;
  int endJobCalls_ = 0;
  IoError endJobFaultCode_ = IoError::Ok;
  int endJobFaultTimes_ = 0;
  bool textOnly_ = false;
  int writes_ = 0;
  IoError faultCode_ = IoError::Ok;
  int faultTimes_ = 0, faultSkip_ = 0;
};

class FixedClock : public Clock {
 public:
  void set(CalendarDate date, ClockTime time) {
    date_ = date;
    time_ = time;
  }
  void setTime(int hours, int minutes) { time_ = {hours, minutes, 0, 0}; }
  void setDate(int month, int day, int year) { date_ = {month, day, year}; }
  CalendarDate date() override { return date_; }
  ClockTime time() override { return time_; }

 private:
  CalendarDate date_{12, 21, 2026};
  ClockTime time_{9, 5, 0, 0};
};

}  // namespace numbrax2
