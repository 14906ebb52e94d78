#include "support/test_doubles.h"

using namespace numbrax2;

void FaultyFiles::fail(FileOp op, int code, int times, int skip, const std::string& name) {
  faults_.push_back({op, code, times, skip, name});
}

int FaultyFiles::calls(FileOp op) const {
  auto it = calls_.find(op);
  return it == calls_.end() ? 0 : it->second;
}

int FaultyFiles::injected(FileOp op, const std::string& name) {
  ++calls_[op];
  for (Fault& f : faults_) {
    if (f.op != op || f.times == 0) continue;
    if (!f.name.empty() && f.name != name) continue;
    if (f.skip > 0) {
      --f.skip;
      continue;
    }
    if (f.times > 0) --f.times;
    return f.code;
  }
  return 0;
}

std::string FaultyFiles::nameOf(FileId file) const {
  auto it = names_.find(file);
  return it == names_.end() ? "" : it->second;
}

int FaultyFiles::open(const std::string& name, FileMode mode, FileId& file) {
  if (int code = injected(FileOp::Open, name)) return code;
  if (writeProtected_ && mode != FileMode::Read) return ioerr::permissionDenied;
  int code = real_.open(name, mode, file);
  if (!code) names_[file] = name;
  return code;
}

int FaultyFiles::openSupplied(const std::string& name, FileId& file) {
  if (int code = injected(FileOp::OpenSupplied, name)) return code;
  int code = real_.openSupplied(name, file);
  if (!code) names_[file] = name;
  return code;
}

int FaultyFiles::close(FileId file) {
  if (int code = injected(FileOp::Close, nameOf(file))) return code;
  names_.erase(file);
  return real_.close(file);
}

int FaultyFiles::length(FileId file, std::int64_t& bytes) {
  if (int code = injected(FileOp::Length, nameOf(file))) return code;
  return real_.length(file, bytes);
}

int FaultyFiles::seek(FileId file, std::int64_t offset) {
  if (int code = injected(FileOp::Seek, nameOf(file))) return code;
  return real_.seek(file, offset);
}

int FaultyFiles::read(FileId file, std::size_t count, std::string& bytes) {
  if (int code = injected(FileOp::Read, nameOf(file))) return code;
  int code = real_.read(file, count, bytes);
  if (!code) bytesRead_ += std::int64_t(bytes.size());
  return code;
}

int FaultyFiles::readLine(FileId file, std::string& line, bool& atEnd) {
  if (int code = injected(FileOp::ReadLine, nameOf(file))) return code;
  return real_.readLine(file, line, atEnd);
}

int FaultyFiles::write(FileId file, std::string_view bytes) {
  if (int code = injected(FileOp::Write, nameOf(file))) return code;
  return real_.write(file, bytes);
}

int FaultyFiles::flush(FileId file) {
  if (int code = injected(FileOp::Flush, nameOf(file))) return code;
  return real_.flush(file);
}

int FaultyFiles::remove(const std::string& name) {
  if (int code = injected(FileOp::Remove, name)) return code;
  if (writeProtected_) return ioerr::permissionDenied;
  return real_.remove(name);
}

int FaultyFiles::rename(const std::string& from, const std::string& to) {
  if (int code = injected(FileOp::Rename, from)) return code;
  if (writeProtected_) return ioerr::permissionDenied;
  return real_.rename(from, to);
}

int FaultyFiles::sameFile(const std::string& a, const std::string& b, bool& same) {
  if (int code = injected(FileOp::SameFile, a)) return code;
  return real_.sameFile(a, b, same);
}

int FaultyFiles::probe(const std::string& name, bool& exists, std::int64_t& bytes) {
  if (int code = injected(FileOp::Probe, name)) return code;
  return real_.probe(name, exists, bytes);
}

int FaultyFiles::openReplacement(const std::string& name, FileId& file) {
  if (int code = injected(FileOp::OpenReplacement, name)) return code;
  if (writeProtected_) return ioerr::permissionDenied;
  int code = real_.openReplacement(name, file);
  if (!code) names_[file] = name;
  return code;
}

int FaultyFiles::commitReplacement(FileId file) {
  if (int code = injected(FileOp::CommitReplacement, nameOf(file))) return code;
  int code = real_.commitReplacement(file);
  if (!code) names_.erase(file);
  return code;
}

int FaultyFiles::abandonReplacement(FileId file) {
  ++calls_[FileOp::AbandonReplacement];
  names_.erase(file);
  return real_.abandonReplacement(file);
}

int FaultyFiles::openFresh(const std::string& name, FileId& file) {
  if (int code = injected(FileOp::OpenFresh, name)) return code;
  if (writeProtected_) return ioerr::permissionDenied;
  int code = real_.openFresh(name, file);
  if (!code) names_[file] = name;
  return code;
}

void CapturingPrinter::fail(int code, int times, int skip) {
  faultCode_ = code;
  faultTimes_ = times;
  faultSkip_ = skip;
}

int CapturingPrinter::write(std::string_view bytes) {
  ++writes_;
  if (faultTimes_ != 0) {
    if (faultSkip_ > 0) {
      --faultSkip_;
    } else {
      if (faultTimes_ > 0) --faultTimes_;
      return faultCode_;
    }
  }
  bytes_.append(bytes);
  return 0;
}

int CapturingPrinter::endJob() {
  ++endJobCalls_;
  if (endJobFaultTimes_ > 0) {
    --endJobFaultTimes_;
    return endJobFaultCode_;
  }
  ++jobsEnded_;
  return 0;
}
