// The active header for the page output: record 1 of NUMBRAX2.HDR with the date filled
// in, read without any prompt.
#include <cstdint>

#include "headers/header_text.h"
#include "headers/headers.h"
#include "shell/error_recovery.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// Record 1, or nothing when the file is missing, unreadable or shorter than one record.
bool readActiveRecord(App& app, std::string& record) {
  FileId file = 0;
  if (!quietly(app, [&] { return app.files.open(header::fileName, FileMode::Read, file); }))
    return false;
  std::string bytes;
  bool read = quietly(app, [&] { return app.files.read(file, header::width, bytes); });
  app.files.close(file);
  if (!read || lengthOf(bytes) < header::width) return false;
  record = bytes;
  return true;
}

}  // namespace

std::string loadActiveHeader(App& app) {
  // A missing or unreadable headers file only means an empty header: the run that asked
  // for it goes on, so the flag is left as the caller had it. Only the headers file is
  // closed; files the caller has open stay open.
  const AbortFlag callerFlag = app.abortFlag;
  std::string result;
  std::string record;
  if (readActiveRecord(app, record))
    result = withDate(printable(record), dateText(app), DateFill::Page);
  app.abortFlag = callerFlag;
  clearLegend(app);
  return result;
}

}  // namespace numbrax2
