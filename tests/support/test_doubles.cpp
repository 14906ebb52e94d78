#include "support/test_doubles.h"

namespace numbrax2 {

void FaultyFiles::fail(FileOp op, IoError code, int times, int skip, const std::string& name) {
  faults_.push_back({op, code, times, skip, name});
}

int FaultyFiles::calls(FileOp op) const {
  auto it = calls_.find(op);
  return it == calls_.end() ? 0 : it->second;
}

IoError FaultyFiles::injected(FileOp op, const std::string& name) {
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
  return IoError::Ok;
}

std::string FaultyFiles::nameOf(FileId file) const {
  auto it = names_.find(file);
  return it == names_.end() ? "" : it->second;
}

IoError FaultyFiles::open(const std::string& name, FileMode mode, FileId& file) {
  if (IoError code = injected(FileOp::Open, name); code != IoError::Ok) return code;
  if (writeProtected_ && mode != FileMode::Read) return IoError::PermissionDenied;
  IoError code = real_.open(name, mode, file);
  if (code == IoError::Ok) names_[file] = name;
  return code;
}

IoError FaultyFiles::openSupplied(const std::string& name, FileId& file) {
  if (IoError code = injected(FileOp::OpenSupplied, name); code != IoError::Ok) return code;
  IoError code = real_.openSupplied(name, file);
  if (code == IoError::Ok) names_[file] = name;
  return code;
}

IoError FaultyFiles::close(FileId file) {
  if (IoError code = injected(FileOp::Close, nameOf(file)); code != IoError::Ok) return code;
  names_.erase(file);
  return real_.close(file);
}

IoError FaultyFiles::length(FileId file, std::int64_t& bytes) {
  if (IoError code = injected(FileOp::Length, nameOf(file)); code != IoError::Ok) return code;
  return real_.length(file, bytes);
}

IoError FaultyFiles::seek(FileId file, std::int64_t offset) {
  if (IoError code = injected(FileOp::Seek, nameOf(file)); code != IoError::Ok) return code;
  return real_.seek(file, offset);
}

IoError FaultyFiles::read(FileId file, std::size_t count, std::string& bytes) {
  if (IoError code = injected(FileOp::Read, nameOf(file)); code != IoError::Ok) return code;
  IoError code = real_.read(file, count, bytes);
  if (code == IoError::Ok) bytesRead_ += std::int64_t(bytes.size());
  return code;
}

IoError FaultyFiles::readLine(FileId file, std::string& line, bool& atEnd) {
  if (IoError code = injected(FileOp::ReadLine, nameOf(file)); code != IoError::Ok) return code;
  return real_.readLine(file, line, atEnd);
}

IoError FaultyFiles::write(FileId file, std::string_view bytes) {
  if (IoError code = injected(FileOp::Write, nameOf(file)); code != IoError::Ok) return code;
  return real_.write(file, bytes);
}

IoError FaultyFiles::flush(FileId file) {
  if (IoError code = injected(FileOp::Flush, nameOf(file)); code != IoError::Ok) return code;
  return real_.flush(file);
}

IoError FaultyFiles::remove(const std::string& name) {
  if (IoError code = injected(FileOp::Remove, name); code != IoError::Ok) return code;
  if (writeProtected_) return IoError::PermissionDenied;
  return real_.remove(name);
}

IoError FaultyFiles::rename(const std::string& from, const std::string& to) {
  if (IoError code = injected(FileOp::Rename, from); code != IoError::Ok) return code;
  if (writeProtected_) return IoError::PermissionDenied;
  return real_.rename(from, to);
}

IoError FaultyFiles::sameFile(const std::string& a, const std::string& b, bool& same) {
  if (IoError code = injected(FileOp::SameFile, a); code != IoError::Ok) return code;
  return real_.sameFile(a, b, same);
}

IoError FaultyFiles::probe(const std::string& name, bool& exists, std::int64_t& bytes) {
  if (IoError code = injected(FileOp::Probe, name); code != IoError::Ok) return code;
  return real_.probe(name, exists, bytes);
}

IoError FaultyFiles::openReplacement(const std::string& name, FileId& file) {
  if (IoError code = injected(FileOp::OpenReplacement, name); code != IoError::Ok) return code;
  if (writeProtected_) return IoError::PermissionDenied;
  IoError code = real_.openReplacement(name, file);
  if (code == IoError::Ok) names_[file] = name;
  return code;
}

IoError FaultyFiles::commitReplacement(FileId file) {
  if (IoError code = injected(FileOp::CommitReplacement, nameOf(file)); code != IoError::Ok)
    return code;
  IoError code = real_.commitReplacement(file);
  if (code == IoError::Ok) names_.erase(file);
  return code;
}

IoError FaultyFiles::abandonReplacement(FileId file) {
  ++calls_[FileOp::AbandonReplacement];
  names_.erase(file);
  return real_.abandonReplacement(file);
}

IoError FaultyFiles::openFresh(const std::string& name, FileId& file) {
  if (IoError code = injected(FileOp::OpenFresh, name); code != IoError::Ok) return code;
  if (writeProtected_) return IoError::PermissionDenied;
  IoError code = real_.openFresh(name, file);
  if (code == IoError::Ok) names_[file] = name;
  return code;
}

void CapturingPrinter::discardJob() {
  ++jobsDiscarded_;
  jobStart_ = bytes_.size();
}

void CapturingPrinter::fail(IoError code, int times, int skip) {
  faultCode_ = code;
  faultTimes_ = times;
  faultSkip_ = skip;
}

IoError CapturingPrinter::write(std::string_view bytes) {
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
  return IoError::Ok;
}

IoError CapturingPrinter::endJob(std::string_view title) {
  ++endJobCalls_;
  if (endJobFaultTimes_ > 0) {
    --endJobFaultTimes_;
    return endJobFaultCode_;
  }
  ++jobsEnded_;
  if (bytes_.size() > jobStart_) {
    jobs_.push_back(bytes_.substr(jobStart_));
    jobTitles_.emplace_back(title);
    jobStart_ = bytes_.size();
  }
  return IoError::Ok;
}

}  // namespace numbrax2
