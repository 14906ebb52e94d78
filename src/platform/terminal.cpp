#include "platform/terminal.h"

// Before the terminal description's header, whose capability macros (tab, ...) would
// stand in for the names of its keys.
#include "platform/keys.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/cp437.h"
#include "platform/key_decode.h"
#include "platform/terminal_colors.h"

namespace numbrax2 {

namespace {

// Signals that end the program write to this pipe, so a key wait wakes up at once.
int wakePipe[2] = {-1, -1};
std::atomic<int> endingSignal{0};
struct termios savedTermios;
bool haveSavedTermios = false;
// Bytes prepared in advance for a signal handler, which may only write them.
struct SignalText {
  char bytes[256];
  std::size_t length = 0;
  void append(const std::string& more) {
    if (length + more.size() > sizeof bytes) return;
    std::memcpy(bytes + length, more.data(), more.size());
    length += more.size();
  }
  void write() const {
    if (!length) return;
    [[maybe_unused]] const ssize_t ignored = ::write(STDOUT_FILENO, bytes, length);
  }
};
// What gives the terminal back without the terminal library: bracketed paste off,
// attributes, cursor, keypad and the user's screen; then the window's old size, when the
// program changed it; then, on a terminal that keeps the program's last screen, the
// clearing of it.
SignalText restoreText, sizeBackText, clearText;
// Bracketed paste on and off: while it is on, the terminal sends what the user pastes
// between two markers, so that the program can tell it from typed keys.
SignalText pasteOnText, pasteOffText;
// The terminal library's handler of Ctrl-Z, which gives the terminal back, stops the
// program and takes the terminal again when it goes on.
struct sigaction cursesStop = {};
volatile std::sig_atomic_t windowSizeChanged = 0;

// How long the program has to end in an orderly way after a signal told it to: an
// operation that hangs (a device nobody reads, a drive that does not answer) must not keep
// it alive.
constexpr unsigned endingGrace = 1;  // seconds

void restoreTerminal() {
  restoreText.write();
  if (windowSizeChanged) sizeBackText.write();
  clearText.write();
  if (haveSavedTermios) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

void onEndingSignal(int sig) {
  int none = 0;
  if (endingSignal.compare_exchange_strong(none, sig)) ::alarm(endingGrace);
  if (wakePipe[1] >= 0) {
    char b = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &b, 1);
  }
}

// The orderly end did not come in time after an ending signal (an operation hangs, or
// the writing of pending changes does): give the terminal back and end here, with the
// status the signal gives.
void onEndingOverdue(int) {
  restoreTerminal();
  ::_exit(128 + endingSignal.load());
}

// Ctrl-Z: bracketed paste goes off with the rest of the program's terminal modes while the
// shell has the terminal, and on again when the program goes on (the shell may have set
// it off meanwhile).
void onStop(int sig) {
  pasteOffText.write();
  cursesStop.sa_handler(sig);
  pasteOnText.write();
}

// A crash: put the terminal back as it was before dying with the signal.
void onCrashSignal(int sig) {
  restoreTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// A capability of the terminal description, or the empty string when it has none.
std::string capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (!s || s == reinterpret_cast<char*>(-1)) return "";
  return s;
}

void writeAll(const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The request of xterm and many other terminals to make the window `rows` by `cols`
// characters; terminals that do not know it ignore it.
std::string windowSizeRequest(int rows, int cols) {
  return "\033[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

// What common terminals send for the keys the program reads. The terminal description
// names only one form of each key, and the terminal in use may send another: tmux sends
// ESC [ 1 ~ for Home whatever TERM says, rxvt ESC [ 7 ~, xterm ESC O H or ESC [ H. An
// unknown sequence would reach the screens as Esc and three stray characters, so Home
// in a line editor would cancel it. Each form is added only where the description has
// no key of its own for it.
struct KeySequence {
  const char* bytes;
  int code;
};

const KeySequence alternateKeys[] = {
    {"\033[A", KEY_UP},     {"\033OA", KEY_UP},     {"\033[B", KEY_DOWN},
    {"\033OB", KEY_DOWN},   {"\033[C", KEY_RIGHT},  {"\033OC", KEY_RIGHT},
    {"\033[D", KEY_LEFT},   {"\033OD", KEY_LEFT},   {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},   {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},    {"\033OF", KEY_END},    {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},   {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)}, {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},
    {"\033[[C", KEY_F(3)},  {"\033[[D", KEY_F(4)},  {"\033[[E", KEY_F(5)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)}, {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
    {"\033OM", KEY_ENTER},  // the keypad's Enter while the keypad is switched on
};

void defineAlternateKeys() {
  for (const auto& key : alternateKeys)
    if (key_defined(key.bytes) == 0) define_key(key.bytes, key.code);
}

// The codes the terminal library gives for the markers around a paste: far above its own
// key codes and the ones it numbers for the extended keys of a description.
constexpr int pasteBeginCode = KEY_MAX + 0x1000, pasteEndCode = KEY_MAX + 0x1001;

// How long the rest of a key sequence may take once its first two bytes are there. A
// terminal sends a key's sequence in one piece, so the rest comes at once unless the
// machine or the line is slow (a busy scheduler, a stalled connection); the wait costs
// nothing then, and the Esc key stays quick: it is an Esc with nothing behind it within
// the escape delay. Only Alt-[ and Alt-O, which the program does not use, begin the same
// way; the key typed after them within the wait ends their sequence and is dropped with it.
constexpr std::chrono::milliseconds sequenceRestWait{1000};
// A paste whose end marker does not come within this time of its last byte ends there, so
// that the keys typed afterwards are keys again.
constexpr std::chrono::milliseconds pasteStall{1000};
// Of a paste, this many bytes are kept (far more than the widest field takes); the rest is
// read and dropped.
constexpr std::size_t pasteKept = 4096;

// Waits at most `milliseconds` (-1: for ever) for input on the terminal or a wake-up by a
// signal: 1 when one came or the time is over, 0 when the terminal has gone away.
int waitForInput(int milliseconds) {
  struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
  int n = ::poll(fds, 2, milliseconds);
  if (n > 0 && (fds[1].revents & POLLIN)) {
    char drain[16];
    while (::read(wakePipe[0], drain, sizeof drain) > 0) {
    }
  }
  // A terminal that has gone away stays readable (every read gives end of file), so a
  // hang-up counts even with POLLIN: the keys typed before it have been read.
  return n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) ? 0 : 1;
}

int cursorShapeCode(int start, int end) {
  // DECSCUSR: 2 steady block, 4 steady underline.
  return (end - start) >= 4 ? 2 : 4;
}

// Why this terminal cannot run the program and what to set instead.
std::string terminalRefusal(const std::string& why, const char* instead) {
  return why + "; " + instead + " (for example xterm-256color)";
}

// The user's locale, with UTF-8 characters whatever it says, and the terminal's modes as
// they were, to give them back at the end.
void useUtf8AndKeepModes() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (::tcgetattr(STDIN_FILENO, &savedTermios) == 0) haveSavedTermios = true;
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(sig, &action, nullptr);
}

// The signals that end the program end it in an orderly way (or, overdue, at once), and a
// crash gives the terminal back first.
void catchSignals() {
  // Without the pipe a signal still ends the program, only at the next poll tick.
  if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) handle(sig, onEndingSignal);
  handle(SIGALRM, onEndingOverdue);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) handle(sig, onCrashSignal);
}

// The terminal library in charge of the terminal: keys one at a time, unechoed, and read
// without waiting, the cursor hidden.
void startCurses() {
  initscr();
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Ctrl-S and Ctrl-Q are no flow control here: a stray Ctrl-S would freeze the screen
  // with nothing to say why. Ctrl-C and Ctrl-\ are keys like the others, not signals: the
  // program ends only when the user confirms it, so a slip of the finger loses nothing.
  // Curses keeps this mode across suspends and resizes.
  if (struct termios mode; ::tcgetattr(STDIN_FILENO, &mode) == 0) {
    mode.c_iflag &= static_cast<tcflag_t>(~IXON);
    mode.c_cc[VINTR] = _POSIX_VDISABLE;
    mode.c_cc[VQUIT] = _POSIX_VDISABLE;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    def_prog_mode();
  }
  keypad(stdscr, TRUE);
  defineAlternateKeys();
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
}

// Bracketed paste switched on, and off again whenever the program gives the terminal back.
void startBracketedPaste() {
  restoreText = sizeBackText = clearText = pasteOnText = pasteOffText = SignalText{};
  // The markers and switches of bracketed paste as the description names them, else as
  // xterm has them, which the terminals that know bracketed paste share; a terminal that
  // does not know the switch ignores it.
  const std::string pasteBegin = capability("PS"), pasteEnd = capability("PE");
  define_key(pasteBegin.empty() ? "\033[200~" : pasteBegin.c_str(), pasteBeginCode);
  define_key(pasteEnd.empty() ? "\033[201~" : pasteEnd.c_str(), pasteEndCode);
  const std::string pasteOn = capability("BE"), pasteOff = capability("BD");
  pasteOnText.append(pasteOn.empty() ? "\033[?2004h" : pasteOn);
  pasteOffText.append(pasteOff.empty() ? "\033[?2004l" : pasteOff);
  restoreText.append(std::string(pasteOffText.bytes, pasteOffText.length));
  pasteOnText.write();
  if (struct sigaction current = {};
      ::sigaction(SIGTSTP, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
      current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN) {
    cursesStop = current;
    struct sigaction stop = current;
    stop.sa_handler = onStop;
    ::sigaction(SIGTSTP, &stop, nullptr);
  }
}

// The colour pair of the screen's foreground `fg` on background `bg`, and the terminal's
// number of a screen colour, as curses takes them (pair 0 is the terminal's own colours).
short colorPair(int fg, int bg) { return static_cast<short>(1 + fg * 8 + bg); }
short cursesColor(int textColor) { return static_cast<short>(terminalColor(textColor)); }

}  // namespace

bool Terminal::streamsAreTerminals(std::string& why) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    why = "standard input and output must be a terminal";
    return false;
  }
  // A terminal type without a description would make the terminal library end the
  // program with a message of its own; say what to do instead.
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    const char* type = std::getenv("TERM");
    if (!type || !*type)
      why = terminalRefusal("TERM is not set", "set it to the type of this terminal");
    else
      why = terminalRefusal("the terminal type \"" + std::string(type) + "\" is not known here",
                            "set TERM to one that is");
    return false;
  }
  // Without cursor addressing every write would land where the last one ended: the
  // program would run blind. Such a terminal is refused like an unknown one.
  const bool addressable = !capability("cup").empty();
  del_curterm(cur_term);
  if (!addressable) {
    const char* type = std::getenv("TERM");
    why = terminalRefusal(
        "the terminal type \"" + std::string(type ? type : "") + "\" cannot place the cursor",
        "set TERM to one that can");
    return false;
  }
  return true;
}

Terminal::Terminal(Screen& screen) : screen_(screen) {
  useUtf8AndKeepModes();
  catchSignals();
  startCurses();
  cursorState_ = 0;
  startBracketedPaste();
  askForFullSize();
  readEraseByte();
  startColours();
  redrawAll();
}

// A window too small for the screen is asked to grow where it is too small. Once it has
// followed, the old size is given back at the end.
void Terminal::askForFullSize() {
  windowSizeChanged = 0;
  if (!fullSize()) {
    askedRows_ = std::max(LINES, Screen::rows);
    askedCols_ = std::max(COLS, Screen::cols);
    writeAll(windowSizeRequest(askedRows_, askedCols_));
    sizeBackText.append(windowSizeRequest(LINES, COLS));
  }
  for (const char* cap : {"sgr0", "Se", "cnorm", "rmkx", "rmcup"})
    restoreText.append(capability(cap));
  // Terminals without a screen of their own for full-screen programs keep the last screen
  // after the end: it is cleared instead, with the cursor at the top left.
  if (capability("rmcup").empty()) clearText.append(capability("clear"));
}

// The terminal's erase character is what its Backspace key sends; the terminal description
// may say otherwise (vt100 and vt220 say Ctrl-H where the emulators send DEL), and then
// Backspace would blank the whole field. Both bytes are read as they come, so that
// decodeKey alone tells Backspace from Ctrl-Backspace.
void Terminal::readEraseByte() {
  const char* kbs = tigetstr(const_cast<char*>("kbs"));
  const bool kbsOneByte = kbs && kbs != reinterpret_cast<char*>(-1) && kbs[0] && !kbs[1];
  if (haveSavedTermios && (savedTermios.c_cc[VERASE] == 8 || savedTermios.c_cc[VERASE] == 127))
    eraseByte_ = savedTermios.c_cc[VERASE];
  else if (kbsOneByte)
    eraseByte_ = static_cast<unsigned char>(kbs[0]);
  if (kbsOneByte) define_key(kbs, 0);
}

// The colour pairs of every foreground on every background, or, without colours, what the
// terminal can show instead.
void Terminal::startColours() {
  const attr_t offered = termattrs();
  monochromeOffered_ = {(offered & A_REVERSE) != 0, (offered & A_BOLD) != 0,
                        (offered & A_UNDERLINE) != 0};
  if (!has_colors()) return;
  start_color();
  use_default_colors();  // blank cells outside the grid are cleared, not written
  manyColors_ = COLORS >= 16 && COLOR_PAIRS >= 129;
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 8; ++bg) {
      if (!manyColors_ && fg >= 8) continue;
      init_pair(colorPair(fg, bg), cursesColor(fg), cursesColor(bg));
    }
}

Terminal::~Terminal() {
  if (cursorShapeSent_ >= 0) {
    if (char* se = tigetstr(const_cast<char*>("Se")); se && se != reinterpret_cast<char*>(-1))
      putp(se);
  }
  curs_set(1);
  endwin();
  pasteOffText.write();
  if (windowSizeChanged) sizeBackText.write();
  clearText.write();
  if (haveSavedTermios) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
  ::alarm(0);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL,
                  SIGABRT, SIGTSTP})
    std::signal(sig, SIG_DFL);
  ::close(wakePipe[0]);
  ::close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

bool Terminal::fullSize() const { return LINES >= Screen::rows && COLS >= Screen::cols; }

// A window one row short (the usual 80 by 24 of a terminal that does not grow on request)
// shows the screen without its title line: no screen puts anything else on row 1.
bool Terminal::usable() const { return LINES >= Screen::rows - 1 && COLS >= Screen::cols; }

int Terminal::firstRowShown() const { return LINES >= Screen::rows ? 1 : 2; }

void Terminal::showTooSmall() {
  if (tooSmallShown_) return;
  erase();
  attrset(A_NORMAL);
  // Each sentence starts a line of its own and is folded at blanks to the window's width,
  // so that no number is cut in half.
  int row = 0;
  const std::string size = "This window has " + std::to_string(COLS) + " columns and " +
                           std::to_string(LINES) + " rows.";
  for (const std::string& sentence :
       {std::string("NUMBRAX 2 needs a terminal of at least 80 columns by 24 rows."), size,
        std::string("Please make this window larger.")}) {
    std::string line;
    auto put = [&] {
      if (row < LINES) mvaddnstr(row++, 0, line.c_str(), COLS);
      line.clear();
    };
    const std::string& text = sentence;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      const std::string word = text.substr(at, end - at);
      if (!line.empty() && std::ssize(line) + 1 + std::ssize(word) > COLS) put();
      line += (line.empty() ? "" : " ") + word;
      at = end + 1;
    }
    put();
  }
  curs_set(0);
  cursorState_ = 0;
  refresh();
  tooSmallShown_ = true;
  drawnValid_ = false;
}

void Terminal::redrawAll() {
  drawnValid_ = false;
  clearok(curscr, TRUE);
  erase();
}

// Leaving and entering curses mode again sets up the terminal for its new size (scroll
// region included); without it some terminals do not give the user's screen back at exit
// after a resize.
void Terminal::resized() {
  if (askedRows_) windowSizeChanged = LINES == askedRows_ && COLS == askedCols_;
  tooSmallShown_ = false;  // the message is laid out again for the new size
  endwin();
  refresh();
  redrawAll();
}

void Terminal::render() {
  if (!usable()) {
    showTooSmall();
    return;
  }
  tooSmallShown_ = false;
  const int first = firstRowShown();
  if (first != drawnFirstRow_) {
    drawnFirstRow_ = first;
    drawnValid_ = false;
  }
  const bool changed = drawChangedCells(first);
  showCursor(first, changed);
}

// The cells that differ from what the window shows (all of them when it shows nothing of
// the screen yet), from Screen row `first` on; true when any was drawn.
bool Terminal::drawChangedCells(int first) {
  bool changed = !drawnValid_;
  for (int r = first; r <= Screen::rows; ++r)
    for (int c = 1; c <= Screen::cols; ++c) {
      const Cell& cell = screen_.cell(r, c);
      Cell& old = drawn_[(r - 1) * Screen::cols + (c - 1)];
      if (drawnValid_ && old == cell) continue;
      old = cell;
      changed = true;
      drawCell(r - first, c - 1, cell);
    }
  drawnValid_ = true;
  return changed;
}

// One cell at window row `y`, column `x` (from 0): in its colours, bright ones bold where
// the terminal has only 8, or without colours in the attributes that stand for them.
void Terminal::drawCell(int y, int x, const Cell& cell) {
  wchar_t text[2] = {static_cast<wchar_t>(cp437::glyph(cell.ch)), 0};
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (has_colors()) {
    int fg = manyColors_ ? cell.fg : (cell.fg & 7);
    if (!manyColors_ && cell.fg >= 8) attrs |= A_BOLD;
    pair = colorPair(fg, cell.bg);
  } else {
    const TextStyle style = monochromeStyle(cell.fg, cell.bg, monochromeOffered_);
    if (style.reverse) attrs |= A_REVERSE;
    if (style.bold) attrs |= A_BOLD;
    if (style.underline) attrs |= A_UNDERLINE;
  }
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvadd_wch(y, x, &cc);
}

// The window brought up to date, with the cursor where the screen has it, in its shape, or
// hidden.
void Terminal::showCursor(int first, bool changed) {
  int wanted = screen_.cursorVisible() ? 1 : 0;
  if (wanted) {
    int row = std::clamp(screen_.row(), first, Screen::rows);
    int col = std::clamp(screen_.col(), 1, Screen::cols);
    move(row - first, col - 1);
  }
  if (changed || wanted != cursorState_ || wanted) refresh();
  if (wanted != cursorState_) {
    curs_set(wanted);
    cursorState_ = wanted;
  }
  if (wanted) sendCursorShape();
}

// The cursor's shape, block or underline, as the screen sets it; sent only when it changes.
void Terminal::sendCursorShape() {
  int shape = cursorShapeCode(screen_.cursorStart(), screen_.cursorEnd());
  if (shape == cursorShapeSent_) return;
  char* ss = tigetstr(const_cast<char*>("Ss"));
  if (ss && ss != reinterpret_cast<char*>(-1)) {
    putp(tiparm(ss, shape));
    std::fflush(stdout);
  }
  cursorShapeSent_ = shape;
}

std::string Terminal::readKey(int timeoutMs, bool wantPaste) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (int sig = endingSignal.load()) {
      endingReported_ = true;
      throw ProgramTerminated{sig};
    }
    // Everything that is there is read before the screen is drawn, so that a long paste
    // costs no drawing per byte.
    if (const std::optional<std::string> key = keyFromInput(wantPaste)) {
      if (!key->empty()) return *key;
      continue;
    }
    render();
    int wait = -1;
    if (timeoutMs >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return "";
      wait = static_cast<int>(left.count());
    }
    waitForMore(wait);
  }
}

// What came from the terminal: the program's key, or an empty key for input that gives
// none the screens can take (a code the program does not use, a byte of a paste, anything
// while the window is too small); nothing when nothing came.
std::optional<std::string> Terminal::keyFromInput(bool wantPaste) {
  std::string key;
  if (int code = wgetch(stdscr); code != ERR)
    key = take(code, wantPaste);
  else if (inPaste_ && Clock::now() - pasteLastByte_ >= pasteStall)
    key = endPaste(wantPaste);
  else
    return std::nullopt;
  return usable() ? key : "";
}

// Waits at most `wait` milliseconds (-1: for ever) for more input, no longer than a paste
// under way may stall; a terminal that has gone away ends the program as a hang-up does.
void Terminal::waitForMore(int wait) {
  if (inPaste_) {
    const auto stall =
        std::chrono::ceil<std::chrono::milliseconds>(pasteLastByte_ + pasteStall - Clock::now());
    const int stallWait = std::max(1, static_cast<int>(stall.count()));
    wait = wait < 0 ? stallWait : std::min(wait, stallWait);
  }
  if (!waitForInput(wait)) {
    onEndingSignal(SIGHUP);  // the same orderly end, with the same time limit
    endingReported_ = true;
    throw ProgramTerminated{SIGHUP};
  }
}

// One code from the terminal library: the program's key, a paste when `wantPaste` and its
// end marker has come, or nothing (a key the program does not use, a byte of a paste).
std::string Terminal::take(int code, bool wantPaste) {
  if (code == KEY_RESIZE) {
    resized();
    return "";
  }
  if (inPaste_) {
    if (code == pasteEndCode) return endPaste(wantPaste);
    if (code >= 0 && code < 256 && paste_.size() < pasteKept) paste_ += static_cast<char>(code);
    if (!wantPaste) pasteDropped_ = true;
    pasteLastByte_ = Clock::now();
    return "";
  }
  if (code == pasteBeginCode) {
    inPaste_ = true;
    pasteDropped_ = !wantPaste;
    paste_.clear();
    pasteLastByte_ = Clock::now();
    return "";
  }
  if (code == 27) return afterEsc(wantPaste);
  const char* name = code >= KEY_MIN ? keyname(code) : nullptr;
  return decodeKey(code, name ? name : "", eraseByte_);
}

// A paste has ended: the text as one key for a reader that takes pastes and read the whole
// of it, else nothing.
std::string Terminal::endPaste(bool wantPaste) {
  inPaste_ = false;
  std::string text;
  text.swap(paste_);
  if (!wantPaste || pasteDropped_ || text.empty()) return "";
  return keys::pasted(text);
}

// The terminal library gave Esc: it found no key of the description in the bytes that came
// within the escape delay. With nothing behind it, it is the Esc key. Behind it there may
// be the rest of a key sequence that came late (the machine or the line was slow), which
// is read to its end, waiting for it a while, and taken as its key; or a sequence that no
// description knows (Ctrl with an arrow), or Alt with a key (Alt-Backspace sends Esc and
// Backspace): keys that are not the program's, dropped whole, so that they neither cancel
// a line editor nor type their letters into it.
std::string Terminal::afterEsc(bool wantPaste) {
  const int next = wgetch(stdscr);
  if (next == ERR) return keys::esc;
  if (next == KEY_RESIZE) {
    resized();
    return keys::esc;
  }
  if (next != '[' && next != 'O') return "";
  std::string bytes = "\033";
  bytes += static_cast<char>(next);
  const auto deadline = Clock::now() + sequenceRestWait;
  for (SequenceState state = sequenceState(bytes); state != SequenceState::Complete;
       state = sequenceState(bytes)) {
    if (state == SequenceState::Broken) {
      // The last byte starts something else: it is read again as what it is.
      ungetch(static_cast<unsigned char>(bytes.back()));
      return "";
    }
    const int code = nextCode(deadline);
    if (code == ERR) return "";
    if (code >= 256) {  // a key of its own cut the sequence short
      ungetch(code);
      return "";
    }
    bytes += static_cast<char>(code);
  }
  const int code = key_defined(bytes.c_str());
  return code > 0 ? take(code, wantPaste) : "";
}

// The next code from the terminal library, waiting for it until `deadline`; ERR when none
// came, the terminal went away or the program is told to end.
int Terminal::nextCode(Clock::time_point deadline) {
  for (;;) {
    const int code = wgetch(stdscr);
    if (code != ERR) return code;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || endingSignal.load()) return ERR;
    if (!waitForInput(static_cast<int>(left.count()))) return ERR;
  }
}

// Before slow work: an ending signal that came meanwhile ends the program here, once, so
// that the orderly end (pending changes written) runs at once; its own file operations
// then go on.
void Terminal::present() {
  if (int sig = endingSignal.load(); sig && !endingReported_) {
    endingReported_ = true;
    throw ProgramTerminated{sig};
  }
  render();
}

std::string Terminal::waitKey() { return readKey(-1, false); }
std::string Terminal::waitKeyOrPaste() { return readKey(-1, true); }
std::string Terminal::pollKey() { return readKey(pollTick, false); }
std::string Terminal::waitKeyFor(int milliseconds) { return readKey(milliseconds, false); }

// Drops the keys waiting, a paste among them whole: one whose rest is still on its way is
// dropped when it ends, so that none of its bytes come as keys.
void Terminal::flush() {
  for (int code = wgetch(stdscr); code != ERR; code = wgetch(stdscr)) take(code, false);
  if (inPaste_) pasteDropped_ = true;
}

}  // namespace numbrax2
