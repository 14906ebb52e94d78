#include "shell/error_recovery.h"

#include <new>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/keys.h"
#include "shell/screen_kit.h"

namespace {

struct CodeMessage {
  int code;
  const char* message;
  int trailingBlanks;  // after "correct problem - any key to continue", to reach column 80
};

constexpr CodeMessage messages[] = {
    {ioerr::printerNotReady, " PRINTER NOT READY ", 3},
    {ioerr::outOfPaper, " PRINTER NOT READY ", 3},
    {ioerr::fileNotFound, " FILE NOT FOUND ", 6},
    {ioerr::diskFull, " DISK IS FULL ", 8},
    {ioerr::badFileName, " BAD FILE NAME ", 7},
    {ioerr::deviceUnavailable, " DEVICE UNAVAILABLE ", 2},
    {ioerr::permissionDenied, " DISK PROTECTED ", 6},
    {ioerr::diskNotReady, " DISK NOT READY ", 6},
    {ioerr::diskMediaError, " DISK MEDIA ERROR ", 4},
    {ioerr::pathNotFound, " PATH NOT FOUND ", 6},
    {helpFileEmpty, " HELP FILE EMPTY ", 5},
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
  writeAt(app, 25, 1, blanks(34) + "PLEASE WAIT" + blanks(35), colors::blue, colors::cyan);
}

Recovery recoverFromError(App& app, int code, RecoveryProfile profile) {
  const ProfileRules& rules = rulesOf(profile);
  if (rules.hidesCursor) app.screen.showCursor(false);
  app.screen.locate(25, 1);

  const CodeMessage* message = messageOf(code);
  bool correctable = false;
  for (int c : rules.correctable) correctable = correctable || c == code;

  if (correctable && message) {
    writePieces(app, 25, 1,
                {{blanks(3) + "<Esc> - exit " + blanks(2), colors::white, colors::blue},
                 {message->message, colors::white, colors::red},
                 {blanks(3) + "correct problem - any key to continue" +
                      blanks(message->trailingBlanks),
                  colors::white, colors::blue}});
    if (app.keys.waitKey() == keys::esc) {
      app.abortFlag = AbortFlag::Abandoned;
      return Recovery::Abandon;
    }
    app.abortFlag = AbortFlag::Clear;
    showPleaseWait(app);
    return Recovery::Retry;
  }

  if (code == ioerr::fileAlreadyOpen && rules.copyOntoItself) {
    writePieces(app, 25, 1,
                {{blanks(3) + "<Esc> - exit " + blanks(5), colors::white, colors::blue},
                 {" YOU ARE TRYING TO COPY A FILE TO ITSELF ", colors::white, colors::red},
                 {blanks(18), colors::white, colors::blue}});
    waitForKey(app, {keys::esc});
    app.abortFlag = AbortFlag::Abandoned;
    return Recovery::Abandon;
  }

  std::string digits = std::to_string(code);
  std::string text = rules.colonText ? " AN UNANTICIPATED ERROR HAS OCCURRED: #"
                                     : " AN UNANTICIPATED ERROR HAS OCCURRED  #";
  writePieces(app, 25, 1,
              {{blanks(3) + "<Esc> - exit " + blanks(5), colors::white, colors::blue},
               {text + " " + digits + " ", colors::white, colors::red},
               {blanks(18 - int(digits.size())), colors::white, colors::blue}});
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
