#include "shell/error_recovery.h"

#include <new>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace numbrax2 {

namespace {

// Where the messages stand on the legend row: "<Esc> - exit" at its start, a fault the user
// can correct from column 19 with what to do three columns behind it, the other faults from
// column 22, and PLEASE WAIT.
namespace place {
constexpr int legendRow = 25, legendCol = 1, escCol = 4;
constexpr int correctableCol = 19, correctGap = 3, faultCol = 22, pleaseWaitCol = 35;
}  // namespace place

struct CodeMessage {
  int code;
  const char* message;
};

constexpr CodeMessage messages[] = {
    {ioerr::printerNotReady, " PRINTER NOT READY "},
    {ioerr::outOfPaper, " PRINTER NOT READY "},
    {ioerr::fileNotFound, " FILE NOT FOUND "},
    {ioerr::diskFull, " DISK IS FULL "},
    {ioerr::badFileName, " BAD FILE NAME "},
    {ioerr::deviceUnavailable, " DEVICE UNAVAILABLE "},
    {ioerr::permissionDenied, " DISK PROTECTED "},
    {ioerr::diskNotReady, " DISK NOT READY "},
    {ioerr::diskMediaError, " DISK MEDIA ERROR "},
    {ioerr::pathNotFound, " PATH NOT FOUND "},
    {helpFileEmpty, " HELP FILE EMPTY "},
};

// The codes a profile lets the user correct and retry; every other code meets the
// unexpected-error prompt.
constexpr int helpAndFileFaults[] = {
    ioerr::printerNotReady, ioerr::outOfPaper, ioerr::fileNotFound, ioerr::diskFull,
    ioerr::badFileName, ioerr::deviceUnavailable, ioerr::permissionDenied, ioerr::diskNotReady,
    ioerr::diskMediaError, ioerr::pathNotFound, helpFileEmpty,
};
constexpr int fileAndPrinterFaults[] = {
    ioerr::printerNotReady, ioerr::outOfPaper, ioerr::fileNotFound, ioerr::diskFull,
    ioerr::badFileName, ioerr::deviceUnavailable, ioerr::permissionDenied, ioerr::diskNotReady,
    ioerr::diskMediaError, ioerr::pathNotFound,
};
// As above, less a bad file name and a missing path.
constexpr int worksheetFaults[] = {
    ioerr::printerNotReady, ioerr::outOfPaper, ioerr::fileNotFound, ioerr::diskFull,
    ioerr::deviceUnavailable, ioerr::permissionDenied, ioerr::diskNotReady, ioerr::diskMediaError,
};
constexpr int deviceFaults[] = {ioerr::deviceUnavailable};

struct ProfileRules {
  RecoveryProfile profile;
  std::span<const int> correctable;
  bool copyOntoItself;    // code 55 has its own Esc-only message
  bool colonText;         // "...OCCURRED: #" rather than "...OCCURRED " + " #"
  bool setsAbortOnUnexpected;
  bool hidesCursor;
};

const ProfileRules profiles[] = {
    {RecoveryProfile::MWSSUB3, helpAndFileFaults, true, false, true, false},
    {RecoveryProfile::FORMAT3, fileAndPrinterFaults, false, false, true, true},
    {RecoveryProfile::PRINT, fileAndPrinterFaults, false, false, true, true},
    {RecoveryProfile::NUMBRAX2, worksheetFaults, false, false, true, true},
    {RecoveryProfile::FORMAT2, deviceFaults, false, true, true, true},
    {RecoveryProfile::CAL, {}, false, true, false, true},
    {RecoveryProfile::MENUS3, {}, false, true, false, false},
};

const ProfileRules& rulesOf(RecoveryProfile profile) {
  for (const auto& rules : profiles)
    if (rules.profile == profile) return rules;
  return profiles[0];
}

const CodeMessage* messageOf(int code) {
  for (const auto& m : messages)
    if (m.code == code) return &m;
  return nullptr;
}

}  // namespace

void showPleaseWait(App& app) {
  writeAt(app, place::legendRow, place::legendCol,
          legendLine({{place::pleaseWaitCol, "PLEASE WAIT"}}), colors::blue, colors::cyan);
}

Recovery recoverFromError(App& app, int code, RecoveryProfile profile) {
  const ProfileRules& rules = rulesOf(profile);
  if (rules.hidesCursor) app.screen.showCursor(false);
  app.screen.locate(place::legendRow, place::legendCol);

  const CodeMessage* message = messageOf(code);
  bool correctable = false;
  for (int c : rules.correctable) correctable = correctable || c == code;

  if (correctable && message) {
    const int messageColumn = place::correctableCol;
    writePieces(app, place::legendRow, place::legendCol,
                legendPieces({{place::escCol, "<Esc> - exit"},
                              {messageColumn, message->message, colors::white, colors::red},
                              {messageColumn + int(std::string_view(message->message).size()) +
                                   place::correctGap,
                               "correct problem - any key to continue"}}));
    if (app.keys.waitKey() == keys::esc) {
      app.abortFlag = AbortFlag::Abandoned;
      return Recovery::Abandon;
    }
    app.abortFlag = AbortFlag::Clear;
    showPleaseWait(app);
    return Recovery::Retry;
  }

  if (code == ioerr::fileAlreadyOpen && rules.copyOntoItself) {
    writePieces(app, place::legendRow, place::legendCol,
                legendPieces({{place::escCol, "<Esc> - exit"},
                              {place::faultCol, " YOU ARE TRYING TO COPY A FILE TO ITSELF ",
                               colors::white, colors::red}}));
    waitForKey(app, {keys::esc});
    app.abortFlag = AbortFlag::Abandoned;
    return Recovery::Abandon;
  }

  std::string digits = std::to_string(code);
  std::string text = rules.colonText ? " AN UNANTICIPATED ERROR HAS OCCURRED: #"
                                     : " AN UNANTICIPATED ERROR HAS OCCURRED  #";
  writePieces(app, place::legendRow, place::legendCol,
              legendPieces({{place::escCol, "<Esc> - exit"},
                            {place::faultCol, text + " " + digits + " ", colors::white,
                             colors::red}}));
  waitForKey(app, {keys::esc});
  if (rules.setsAbortOnUnexpected) app.abortFlag = AbortFlag::Abandoned;
  return Recovery::Abandon;
}

bool guarded(App& app, RecoveryProfile profile, const std::function<int()>& operation) {
  app.abortFlag = AbortFlag::Clear;
  for (;;) {
    app.keys.present();
    int code = operation();
    if (code == ioerr::ok) return true;
    if (recoverFromError(app, code, profile) == Recovery::Abandon) return false;
  }
}

bool quietly(App& app, const std::function<int()>& operation) {
  app.abortFlag = AbortFlag::Clear;
  app.keys.present();
  if (operation() == ioerr::ok) return true;
  app.abortFlag = AbortFlag::Abandoned;
  return false;
}

int unexpectedErrorCode(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return ioerr::outOfMemory;
  if (dynamic_cast<const std::out_of_range*>(&failure)) return ioerr::subscriptOutOfRange;
  if (dynamic_cast<const std::overflow_error*>(&failure)) return ioerr::overflow;
  if (dynamic_cast<const std::length_error*>(&failure)) return ioerr::outOfMemory;
  return ioerr::illegalFunction;
}

void runScreen(App& app, RecoveryProfile profile, const std::function<void()>& screen) {
  try {
    screen();
  } catch (const std::exception& failure) {
    app.files.closeAll();
    recoverFromError(app, unexpectedErrorCode(failure), profile);
  }
}

}  // namespace numbrax2
