#include "support/io_error_print.h"

namespace numbrax2 {

namespace {

const char* nameOf(IoError code) {
  switch (code) {
    case IoError::Ok: return "Ok";
    case IoError::IllegalFunction: return "IllegalFunction";
    case IoError::Overflow: return "Overflow";
    case IoError::OutOfMemory: return "OutOfMemory";
    case IoError::SubscriptOutOfRange: return "SubscriptOutOfRange";
    case IoError::PrinterNotReady: return "PrinterNotReady";
    case IoError::OutOfPaper: return "OutOfPaper";
    case IoError::BadFileNumber: return "BadFileNumber";
    case IoError::FileNotFound: return "FileNotFound";
    case IoError::FileAlreadyOpen: return "FileAlreadyOpen";
    case IoError::FileExists: return "FileExists";
    case IoError::DiskFull: return "DiskFull";
    case IoError::BadFileName: return "BadFileName";
    case IoError::TooManyFiles: return "TooManyFiles";
    case IoError::DeviceUnavailable: return "DeviceUnavailable";
    case IoError::PermissionDenied: return "PermissionDenied";
    case IoError::DiskNotReady: return "DiskNotReady";
    case IoError::DiskMediaError: return "DiskMediaError";
    case IoError::RenameAcrossDisks: return "RenameAcrossDisks";
    case IoError::PathFileAccess: return "PathFileAccess";
    case IoError::PathNotFound: return "PathNotFound";
    case IoError::HelpFileEmpty: return "HelpFileEmpty";
  }
  return nullptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, IoError code) {
  if (const char* name = nameOf(code)) return os << name << " (" << int(code) << ")";
  return os << "IoError(" << int(code) << ")";
}

}  // namespace numbrax2
