/*
 * Turns failed file and printer operations into a decision to retry or give up. An error code and
 * the profile of the calling screen together pick one of three prompts on the legend row, and the
 * key pressed there decides the result. Operations run inside a loop that repeats them until they
 * succeed or are abandoned; the outcome is returned and, with most profiles, also left in the
 * shared abort flag. The same tables word the failure thrown when nobody can answer a prompt.
 * Exceptions that escape a screen are mapped to error codes and take the same path.
 */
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
constexpr int correctableCol = 19, correctGap = 3, faultCol = 22, pleaseWaitCol = 35;
}  // namespace place

struct CodeMessage {
  IoError code;
  const char* message;
};

// The blanks around each text belong to the red field on the screen; failureMessage strips them
// for plain text. A code without a row here can't be offered for correction, even if a profile
// lists it.
constexpr CodeMessage messages[] = {
    {IoError::PrinterNotReady, " PRINTER NOT READY "},
    {IoError::OutOfPaper, " PRINTER NOT READY "},
    {IoError::FileNotFound, " FILE NOT FOUND "},
    {IoError::DiskFull, " DISK IS FULL "},
    {IoError::BadFileName, " BAD FILE NAME "},
    {IoError::DeviceUnavailable, " DEVICE UNAVAILABLE "},
    {IoError::PermissionDenied, " DISK PROTECTED "},
    {IoError::DiskNotReady, " DISK NOT READY "},
    {IoError::DiskMediaError, " DISK MEDIA ERROR "},
    {IoError::PathNotFound, " PATH NOT FOUND "},
    {IoError::HelpFileEmpty, " HELP FILE EMPTY "},
};

// The codes a profile lets the user correct and retry; every other code meets the
// unexpected-error prompt.
constexpr IoError helpAndFileFaults[] = {
    IoError::PrinterNotReady,  IoError::OutOfPaper,    IoError::FileNotFound,
    IoError::DiskFull,         IoError::BadFileName,   IoError::DeviceUnavailable,
    IoError::PermissionDenied, IoError::DiskNotReady,  IoError::DiskMediaError,
    IoError::PathNotFound,     IoError::HelpFileEmpty,
};
// Without HelpFileEmpty, so under these profiles that code is shown as an unexpected error with
// its number.
constexpr IoError fileAndPrinterFaults[] = {
    IoError::PrinterNotReady,  IoError::OutOfPaper,   IoError::FileNotFound,
    IoError::DiskFull,         IoError::BadFileName,  IoError::DeviceUnavailable,
    IoError::PermissionDenied, IoError::DiskNotReady, IoError::DiskMediaError,
    IoError::PathNotFound,
};
// As above, less a bad file name and a missing path.
constexpr IoError worksheetFaults[] = {
    IoError::PrinterNotReady, IoError::OutOfPaper,        IoError::FileNotFound,
    IoError::DiskFull,        IoError::DeviceUnavailable, IoError::PermissionDenied,
    IoError::DiskNotReady,    IoError::DiskMediaError,
};
constexpr IoError deviceFaults[] = {IoError::DeviceUnavailable};

// The span only refers to one of the constant arrays above, which last as long as the program.
struct ProfileRules {
  RecoveryProfile profile;
  std::span<const IoError> correctable;
  bool copyOntoItself;  // code 55 has its own Esc-only message
  bool colonText;       // "...OCCURRED: #" rather than "...OCCURRED " + " #"
  // Where this is false, an unexpected error leaves the abort flag as it was, so after guarded has
  // cleared it only the returned false tells of the failure.
  bool setsAbortOnUnexpected;
  bool hidesCursor;
};

// The four flags are set by position, in the order of the fields. An empty list of codes makes
// every failure unexpected.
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
  // A profile without a row gets the first row's rules, so moving the rows changes this fallback.
  return profiles[0];
}

const CodeMessage* messageOf(IoError code) {
  for (const auto& m : messages)
    if (m.code == code) return &m;
  return nullptr;
}

// The three prompts: a fault the user can correct and retry, the copy of a file onto
// itself, and every other failure, which can only be given up.
enum class Prompt { Correctable, CopyOntoItself, Unexpected };

// For example, FileAlreadyOpen gives CopyOntoItself under MWSSUB3 but Unexpected under PRINT.
// Correctable is returned only when a message exists, which lets the callers use messageOf's
// result without a null test.
Prompt promptFor(IoError code, const ProfileRules& rules) {
  bool correctable = false;
  for (IoError c : rules.correctable) correctable = correctable || c == code;
  if (correctable && messageOf(code)) return Prompt::Correctable;
  if (code == IoError::FileAlreadyOpen && rules.copyOntoItself) return Prompt::CopyOntoItself;
  return Prompt::Unexpected;
}

const char* const copyOntoItselfText = " YOU ARE TRYING TO COPY A FILE TO ITSELF ";

// The red text of the unexpected-error prompt, with the code's number.
std::string unexpectedText(IoError code, const ProfileRules& rules) {
  const std::string text = rules.colonText ? " AN UNANTICIPATED ERROR HAS OCCURRED: #"
                                           : " AN UNANTICIPATED ERROR HAS OCCURRED  #";
  return text + " " + std::to_string(static_cast<int>(code)) + " ";
}

}  // namespace

std::string failureMessage(IoError code, RecoveryProfile profile) {
  const ProfileRules& rules = rulesOf(profile);
  std::string text;
  switch (promptFor(code, rules)) {
    case Prompt::Correctable: text = messageOf(code)->message; break;
    case Prompt::CopyOntoItself: text = copyOntoItselfText; break;
    case Prompt::Unexpected: text = unexpectedText(code, rules); break;
  }
  // One blank between the words, none around them.
  std::string message;
  // A blank is kept only after a non-blank character, so leading blanks vanish and runs shrink to
  // one: " DISK IS FULL " becomes "DISK IS FULL " here. At most one blank can be left at the end,
  // which the next step removes.
  for (char c : text)
    if (c != ' ' || (!message.empty() && message.back() != ' ')) message += c;
  if (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

void showPleaseWait(App& app) {
  writeAt(app, legend::row, legend::firstCol, legendLine({{place::pleaseWaitCol, "PLEASE WAIT"}}),
          colors::blue, colors::cyan);
}

// Retry comes back only from the correctable prompt; the other two accept nothing but Esc and end
// in Abandon.
Recovery recoverFromError(App& app, IoError code, RecoveryProfile profile) {
  // Nobody can answer a prompt: the task ends here, with the failure named.
  if (app.recovery == RecoveryPolicy::EndTask)
    throw TaskFailed{code, failureMessage(code, profile)};
  const ProfileRules& rules = rulesOf(profile);
  if (rules.hidesCursor) app.screen.showCursor(false);
  app.screen.locate(legend::row, legend::firstCol);

  const Prompt prompt = promptFor(code, rules);
  if (prompt == Prompt::Correctable) {
    const CodeMessage* message = messageOf(code);
    const int messageColumn = place::correctableCol;
    // The advice follows the message's length: " DISK IS FULL " has 14 characters, so it starts at
    // column 19 + 14 + 3 = 36.
    writePieces(app, legend::row, legend::firstCol,
                legendPieces({legend::exitKey(),
                              {messageColumn, message->message, colors::white, colors::red},
                              {messageColumn + lengthOf(message->message) + place::correctGap,
                               "correct problem - any key to continue"}}));
    if (app.keys.waitKey() == keys::esc) {
      app.abortFlag = AbortFlag::Abandoned;
      return Recovery::Abandon;
    }
    app.abortFlag = AbortFlag::Clear;
    // Replaces the prompt while the caller runs the operation again.
    showPleaseWait(app);
    return Recovery::Retry;
  }

  if (prompt == Prompt::CopyOntoItself) {
    writePieces(app, legend::row, legend::firstCol,
                legendPieces({legend::exitKey(),
                              {place::faultCol, copyOntoItselfText, colors::white, colors::red}}));
    waitForKey(app, {keys::esc});
    app.abortFlag = AbortFlag::Abandoned;
    return Recovery::Abandon;
  }

  writePieces(
      app, legend::row, legend::firstCol,
      legendPieces({legend::exitKey(),
                    {place::faultCol, unexpectedText(code, rules), colors::white, colors::red}}));
  waitForKey(app, {keys::esc});
  if (rules.setsAbortOnUnexpected) app.abortFlag = AbortFlag::Abandoned;
  return Recovery::Abandon;
}

// The operation may run many times, so it must be able to start afresh after a failed attempt.
// Under EndTask the first failure leaves as a TaskFailed exception instead of a false result.
bool guarded(App& app, RecoveryProfile profile, const std::function<IoError()>& operation) {
  app.abortFlag = AbortFlag::Clear;
  for (;;) {
    app.keys.present();
    IoError code = operation();
    if (code == IoError::Ok) return true;
    if (recoverFromError(app, code, profile) == Recovery::Abandon) return false;
  }
}

// One attempt without prompt or retry, whatever the recovery policy; the failure shows only in the
// result and the abort flag.
bool quietly(App& app, const std::function<IoError()>& operation) {
  app.abortFlag = AbortFlag::Clear;
  app.keys.present();
  if (operation() == IoError::Ok) return true;
  app.abortFlag = AbortFlag::Abandoned;
  return false;
}

// None of the four tested classes derives from another, so the order of the tests doesn't matter.
// Any other exception, a plain std::runtime_error for instance, counts as IllegalFunction.
IoError unexpectedErrorCode(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return IoError::OutOfMemory;
  if (dynamic_cast<const std::out_of_range*>(&failure)) return IoError::SubscriptOutOfRange;
  if (dynamic_cast<const std::overflow_error*>(&failure)) return IoError::Overflow;
  if (dynamic_cast<const std::length_error*>(&failure)) return IoError::OutOfMemory;
  return IoError::IllegalFunction;
}

void runScreen(App& app, RecoveryProfile profile, const std::function<void()>& screen) {
  try {
    screen();
  } catch (const std::exception& failure) {
    // Files are closed before the prompt, since the interrupted screen can no longer close its
    // own.
    app.files.closeAll();
    // The result is ignored because the screen isn't run again: no profile lists these codes as
    // correctable, so the prompt can only be left with Esc.
    recoverFromError(app, unexpectedErrorCode(failure), profile);
  }
}

}  // namespace numbrax2
