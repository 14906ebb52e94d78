#include "platform/terminal.h"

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

#include "platform/cp437.h"
#include "platform/key_decode.h"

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
    ssize_t ignored = ::write(STDOUT_FILENO, bytes, length);
    (void)ignored;
  }
};
// What gives the terminal back without the terminal library: attributes, cursor, keypad
// and the user's screen; then the window's old size, when the program changed it; then,
// on a terminal that keeps the program's last screen, the clearing of it.
SignalText restoreText, sizeBackText, clearText;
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
    ssize_t ignored = ::write(wakePipe[1], &b, 1);
    (void)ignored;
  }
}

// The orderly end did not come in time after an ending signal (an operation hangs, or
// the writing of pending changes does): give the terminal back and end here, with the
// status the signal gives.
void onEndingOverdue(int) {
  restoreTerminal();
  ::_exit(128 + endingSignal.load());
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
    done += std::size_t(n);
  }
}

// The request of xterm and many other terminals to make the window `rows` by `cols`
// characters; terminals that do not know it ignore it.
std::string windowSizeRequest(int rows, int cols) {
  return "\033[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t";
}

// Text-mode colour numbers have blue in bit 0 and red in bit 2; curses the other way.
short cursesColor(int textColor) {
  return short((textColor & 0b1010) | ((textColor & 1) << 2) | ((textColor & 4) >> 2));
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

int cursorShapeCode(int start, int end) {
  // DECSCUSR: 2 steady block, 4 steady underline.
  return (end - start) >= 4 ? 2 : 4;
}

// Why this terminal cannot run the program and what to set instead.
std::string terminalRefusal(const std::string& why, const char* instead) {
  return why + "; " + instead + " (for example xterm-256color)";
}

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
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (::tcgetattr(STDIN_FILENO, &savedTermios) == 0) haveSavedTermios = true;

  // Without the pipe a signal still ends the program, only at the next poll tick.
  if (::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction ending = {};
  ending.sa_handler = onEndingSignal;
  sigemptyset(&ending.sa_mask);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::sigaction(sig, &ending, nullptr);
  struct sigaction overdue = {};
  overdue.sa_handler = onEndingOverdue;
  sigemptyset(&overdue.sa_mask);
  ::sigaction(SIGALRM, &overdue, nullptr);
  struct sigaction crash = {};
  crash.sa_handler = onCrashSignal;
  sigemptyset(&crash.sa_mask);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(sig, &crash, nullptr);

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
    mode.c_iflag &= tcflag_t(~IXON);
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
  cursorState_ = 0;

  restoreText = sizeBackText = clearText = SignalText{};
  windowSizeChanged = 0;
  // A window too small for the screen is asked to grow where it is too small. Once it
  // has followed, the old size is given back at the end.
  if (!largeEnough()) {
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

  // The terminal's erase character is what its Backspace key sends; the terminal
  // description may say otherwise (vt100 and vt220 say Ctrl-H where the emulators send
  // DEL), and then Backspace would blank the whole field. Both bytes are read as they
  // come, so that decodeKey alone tells Backspace from Ctrl-Backspace.
  const char* kbs = tigetstr(const_cast<char*>("kbs"));
  const bool kbsOneByte = kbs && kbs != reinterpret_cast<char*>(-1) && kbs[0] && !kbs[1];
  if (haveSavedTermios && (savedTermios.c_cc[VERASE] == 8 || savedTermios.c_cc[VERASE] == 127))
    eraseByte_ = savedTermios.c_cc[VERASE];
  else if (kbsOneByte)
    eraseByte_ = (unsigned char)kbs[0];
  if (kbsOneByte) define_key(kbs, 0);

  if (has_colors()) {
    start_color();
    use_default_colors();  // blank cells outside the grid are cleared, not written
    manyColors_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    for (int fg = 0; fg < 16; ++fg)
      for (int bg = 0; bg < 8; ++bg) {
        if (!manyColors_ && fg >= 8) continue;
        init_pair(short(1 + fg * 8 + bg), cursesColor(fg), cursesColor(bg));
      }
  }
  redrawAll();
}

Terminal::~Terminal() {
  if (cursorShapeSent_ >= 0) {
    if (char* se = tigetstr(const_cast<char*>("Se")); se && se != reinterpret_cast<char*>(-1))
      putp(se);
  }
  curs_set(1);
  endwin();
  if (windowSizeChanged) sizeBackText.write();
  clearText.write();
  if (haveSavedTermios) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
  ::alarm(0);
  for (int sig :
       {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    std::signal(sig, SIG_DFL);
  ::close(wakePipe[0]);
  ::close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

bool Terminal::largeEnough() const { return LINES >= Screen::rows && COLS >= Screen::cols; }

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
       {std::string("NUMBRAX 2 needs a terminal of at least 80 columns by 25 rows."), size,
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
      if (!line.empty() && int(line.size() + 1 + word.size()) > COLS) put();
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
  if (!largeEnough()) {
    showTooSmall();
    return;
  }
  tooSmallShown_ = false;
  bool changed = !drawnValid_;
  for (int r = 1; r <= Screen::rows; ++r)
    for (int c = 1; c <= Screen::cols; ++c) {
      const Cell& cell = screen_.cell(r, c);
      Cell& old = drawn_[(r - 1) * Screen::cols + (c - 1)];
      if (drawnValid_ && old == cell) continue;
      old = cell;
      changed = true;
      wchar_t text[2] = {wchar_t(cp437::glyph(cell.ch)), 0};
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (has_colors()) {
        int fg = manyColors_ ? cell.fg : (cell.fg & 7);
        if (!manyColors_ && cell.fg >= 8) attrs |= A_BOLD;
        pair = short(1 + fg * 8 + cell.bg);
      } else if (cell.bg != 0) {
        attrs |= A_REVERSE;
      }
      cchar_t cc;
      setcchar(&cc, text, attrs, pair, nullptr);
      mvadd_wch(r - 1, c - 1, &cc);
    }
  drawnValid_ = true;

  int wanted = screen_.cursorVisible() ? 1 : 0;
  if (wanted) {
    int row = std::clamp(screen_.row(), 1, Screen::rows);
    int col = std::clamp(screen_.col(), 1, Screen::cols);
    move(row - 1, col - 1);
  }
  if (changed || wanted != cursorState_ || wanted) refresh();
  if (wanted != cursorState_) {
    curs_set(wanted);
    cursorState_ = wanted;
  }
  if (wanted) {
    int shape = cursorShapeCode(screen_.cursorStart(), screen_.cursorEnd());
    if (shape != cursorShapeSent_) {
      char* ss = tigetstr(const_cast<char*>("Ss"));
      if (ss && ss != reinterpret_cast<char*>(-1)) {
        putp(tiparm(ss, shape));
        std::fflush(stdout);
      }
      cursorShapeSent_ = shape;
    }
  }
}

std::string Terminal::readKey(int timeoutMs) {
  using clock = std::chrono::steady_clock;
  auto deadline = clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    if (int sig = endingSignal.load()) {
      endingReported_ = true;
      throw ProgramTerminated{sig};
    }
    render();
    int ch = wgetch(stdscr);
    if (ch == KEY_RESIZE) {
      resized();
      continue;
    }
    if (ch == 27 && skipMetaKey()) continue;
    if (ch != ERR) {
      const char* name = ch >= KEY_MIN ? keyname(ch) : nullptr;
      std::string key = decodeKey(ch, name ? name : "", eraseByte_);
      if (!key.empty() && largeEnough()) return key;
      continue;
    }
    int wait = -1;
    if (timeoutMs >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
      if (left.count() <= 0) return "";
      wait = int(left.count());
    }
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    int n = ::poll(fds, 2, wait);
    if (n > 0 && (fds[1].revents & POLLIN)) {
      char drain[16];
      while (::read(wakePipe[0], drain, sizeof drain) > 0) {
      }
    }
    // A terminal that has gone away stays readable (every read gives end of file), so a
    // hang-up counts even with POLLIN: the keys typed before it were read above.
    if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      onEndingSignal(SIGHUP);  // the same orderly end, with the same time limit
      endingReported_ = true;
      throw ProgramTerminated{SIGHUP};
    }
  }
}

// Esc with more bytes of the same keystroke right behind it is no Esc: it is Alt with a
// key (Alt-Backspace sends Esc and Backspace) or a key sequence that the terminal
// description does not know (Ctrl with an arrow). Such keys are not the program's and are
// dropped whole, so that they neither cancel a line editor nor type their letters into it.
// The terminal library has already waited for the rest of a sequence after the Esc; a byte
// that is there now came with it.
bool Terminal::skipMetaKey() {
  int next = wgetch(stdscr);
  if (next == ERR) return false;
  if (next == '[') {
    // Control sequence: parameters and intermediates up to the final byte.
    for (int c = wgetch(stdscr); c != ERR && !(c >= 0x40 && c <= 0x7E); c = wgetch(stdscr)) {
    }
  } else if (next == 'O') {
    wgetch(stdscr);  // single shift: one byte follows
  }
  return true;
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

std::string Terminal::waitKey() { return readKey(-1); }
std::string Terminal::pollKey() { return readKey(pollTick); }
std::string Terminal::waitKeyFor(int milliseconds) { return readKey(milliseconds); }

void Terminal::flush() {
  for (;;) {
    int ch = wgetch(stdscr);
    if (ch == ERR) return;
    if (ch == KEY_RESIZE) resized();
  }
}

}  // namespace numbrax2
