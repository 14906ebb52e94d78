// The codes that file and printer operations answer: Ok for success, otherwise the number
// of the failure, which the unanticipated-error prompt shows when no message names it.
#pragma once

namespace numbrax2 {

// Any other number stays representable (IoError(42)) and reads as an unanticipated error.
enum class IoError : int {
  Ok = 0,
  IllegalFunction = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  PrinterNotReady = 25,  // device fault, cannot be reached
  OutOfPaper = 27,
  BadFileNumber = 52,
  FileNotFound = 53,
  FileAlreadyOpen = 55,  // also: a copy onto itself
  FileExists = 58,
  DiskFull = 61,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,  // write-protected disk
  DiskNotReady = 71,      // a drive without its folder
  DiskMediaError = 72,
  RenameAcrossDisks = 74,
  PathFileAccess = 75,  // any other failure of the file system
  PathNotFound = 76,
  HelpFileEmpty = 99,  // raised by the help viewer for an empty help file
};

}  // namespace numbrax2
