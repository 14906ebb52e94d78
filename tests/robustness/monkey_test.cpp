// The whole program driven from the main menu by long seeded random key scripts, on data
// files damaged in seeded random ways, with drives present or missing and file and printer
// failures injected. Whatever happens, no exception escapes, nothing is drawn outside the
// screen, the program never runs on without asking for a key, and the data files it
// rewrites are never left half-written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/format_record.h"
#include "help/help_file.h"
#include "platform/keys.h"
#include "program.h"
#include "shell/main_menu.h"
#include "support/test_platform.h"

using namespace numbrax2;

#ifndef NUMBRAX2_BUILT_HELP_FILE
#error "the build passes the paths of the supplied data files"
#endif

namespace {

// Thrown when the program keeps working without ever asking for a key.
struct Runaway {};

constexpr long runawayLimit = 200000;  // platform calls in a row without a key read

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Counts the platform calls the program makes between two key reads.
struct Guard {
  long sinceKey = 0;
  void tick() {
    if (++sinceKey > runawayLimit) throw Runaway{};
  }
};

// clang-format off
class GuardedKeyboard : public Keyboard {
 public:
  GuardedKeyboard(Keyboard& real, Guard& guard) : real_(real), guard_(guard) {}
  std::string waitKey() override { guard_.sinceKey = 0; return real_.waitKey(); }
  std::string waitKeyOrPaste() override { guard_.sinceKey = 0; return real_.waitKeyOrPaste(); }
  std::string pollKey() override { guard_.sinceKey = 0; return real_.pollKey(); }
  std::string waitKeyFor(int ms) override { guard_.tick(); return real_.waitKeyFor(ms); }
  void flush() override { real_.flush(); }

 private:
  Keyboard& real_;
  Guard& guard_;
};
// clang-format on

// clang-format off
class GuardedPrinter : public LinePrinter {
 public:
  GuardedPrinter(LinePrinter& real, Guard& guard) : real_(real), guard_(guard) {}
  IoError write(std::string_view bytes) override { guard_.tick(); return real_.write(bytes); }
  IoError endJob(std::string_view title) override { return real_.endJob(title); }

 private:
  LinePrinter& real_;
  Guard& guard_;
};
// clang-format on

// Seeded damage for every data file, and a seeded key script.
class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed) {}

  int below(int n) { return int(rng_() % unsigned(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[below(int(from.size()))];
  }

  std::string randomBytes(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += char(below(256));
    return out;
  }
  std::string number() {
    // clang-format off
    static const std::vector<std::string> numbers = {
        "0", "1", "27", "255", "256", "-1", "-27", "65535", "99999", "2147483648",
        "99999999999999999999999", "1e9", "", " ", "+5", "0x1b", "27.5", "-0"};
    // clang-format on
    return pick(numbers);
  }
  std::string text(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += chance(85) ? char(32 + below(95)) : char(below(256));
    return out;
  }

  // Breaks a byte string here and there.
  std::string damage(std::string bytes) {
    int hits = below(4);
    for (int i = 0; i < hits && !bytes.empty(); ++i) {
      std::size_t at = std::size_t(below(int(bytes.size())));
      switch (below(5)) {
        case 0: bytes[at] = char(below(256)); break;
        case 1: bytes.resize(at); break;
        case 2: bytes.insert(at, randomBytes(1 + below(80))); break;
        case 3: bytes.erase(at, std::size_t(1 + below(200))); break;
        default: bytes.insert(at, number()); break;
      }
    }
    return bytes;
  }

  std::string formatsFile() {
    static const std::vector<std::string> types = {"Addition",  "Subtraction", "Multiplication",
                                                   "Division",  "Variety",     "Comparison",
                                                   "Reduction", "Nonsense",    ""};
    static const std::vector<std::int16_t> values = {0,  1,  2,   3,  4,      5,    9,
                                                     10, 99, 999, -1, -32768, 32767};
    std::string out;
    int records = below(9);
    for (int r = 0; r < records; ++r) {
      WorksheetFormat f;
      f.formatName =
          padded(chance(80) ? "FORMAT " + std::to_string(r) : text(20), WorksheetFormat::nameWidth);
      f.settings.problemType = padded(pick(types), WorksheetFormat::typeWidth);
      auto value = [&](std::int16_t usual) { return chance(70) ? usual : pick(values); };
      f.settings.acrossCount = value(std::int16_t(1 + below(4)));
      f.settings.downCount = value(std::int16_t(1 + below(6)));
      for (int i = 1; i <= 4; ++i) {
        f.settings.digits[i] = value(std::int16_t(1 + below(2)));
        f.settings.low[i] = value(std::int16_t(1));
        f.settings.high[i] = value(std::int16_t(9));
      }
      f.settings.mixCode = value(0);
      f.settings.numbersCode = value(0);
      f.settings.uniqueCount = value(std::int16_t(below(500)));
      std::string image = formatImage(f);
      if (chance(15)) image = randomBytes(WorksheetFormat::recordSize);
      out += image;
    }
    if (chance(15)) out = damage(out);
    return out;
  }

  std::string recordsFile(int recordSize, int most, bool functions) {
    std::string out;
    int records = below(most);
    for (int r = 0; r < records; ++r) {
      std::string record;
      if (functions && r == 0)
        record = chance(80) ? "Custom" : text(below(recordSize));
      else if (functions)
        record = functionLine();
      else
        record = chance(80) ? text(below(recordSize)) : randomBytes(recordSize);
      out += padded(record, std::size_t(recordSize));
    }
    if (chance(15)) out = damage(out);
    return out;
  }

  std::string functionLine() {
    static const std::vector<std::string> names = {"Set Page", "Bold On", "Bold Off", "Condensed",
                                                   "",         "^X",      ","};
    std::string line = chance(85) ? pick(names) : text(below(40));
    int codes = below(6);
    for (int i = 0; i < codes; ++i)
      line += "," + (chance(70) ? std::to_string(below(128)) : number());
    return line;
  }

  std::string lineEnd() {
    return chance(85) ? "\r\n" : pick(std::vector<std::string>{"\n", "\r", "", "\r\r\n"});
  }

  std::string printerFile() {
    std::string out = chance(80) ? "* Some Printer" : text(below(30));
    out += lineEnd();
    int lines = below(16);
    for (int i = 0; i < lines; ++i) out += (chance(5) ? text(300) : functionLine()) + lineEnd();
    if (chance(15)) out = damage(out);
    return out;
  }

  std::string printerDatabase(const std::string& supplied) {
    if (!supplied.empty() && chance(40)) return damage(supplied);
    std::string out;
    int entries = below(14);
    for (int e = 0; e < entries; ++e) {
      out += (chance(85) ? "* " + std::string(chance(50) ? "^" : "") + text(1 + below(20))
                         : text(below(20))) +
             lineEnd();
      int lines = below(18);
      for (int i = 0; i < lines; ++i) out += functionLine() + lineEnd();
    }
    if (chance(30)) out += "* ^Custom" + lineEnd();
    if (chance(15)) out = damage(out);
    return out;
  }

  std::string helpFile(const std::string& supplied) {
    if (supplied.empty()) return randomBytes(below(2000));
    std::string out = supplied;
    if (chance(50)) {
      // A page count or an index entry's page number that is out of all reason.
      std::size_t lineStart = 0;
      int line = below(8);
      for (int i = 0; i < line; ++i) {
        std::size_t next = out.find('\n', lineStart);
        if (next == std::string::npos || next + 1 >= out.size()) break;
        lineStart = next + 1;
      }
      std::size_t digitsEnd = lineStart;
      while (digitsEnd < out.size() &&
             (std::isdigit(static_cast<unsigned char>(out[digitsEnd])) || out[digitsEnd] == ' '))
        ++digitsEnd;
      out.replace(lineStart, digitsEnd - lineStart, number());
    }
    return chance(70) ? damage(out) : out;
  }

  std::vector<std::string> keyScript(int length) {
    // clang-format off
    static const std::vector<std::string> special = {
        keys::enter, keys::enter, keys::enter, keys::esc, keys::esc, keys::tab,
        keys::up, keys::down, keys::left, keys::right, keys::up, keys::down, keys::left, keys::right,
        keys::pgUp, keys::pgDn, keys::home, keys::end, keys::del, keys::ins, keys::backspace,
        keys::ctrlBackspace, keys::f1, keys::f2, keys::f3, keys::f4, keys::f5, keys::f6,
        keys::f7, keys::f8, keys::f9, keys::f10};
    // clang-format on
    std::vector<std::string> out;
    for (int i = 0; i < length; ++i) {
      int kind = below(100);
      if (kind < 45)
        out.push_back(pick(special));
      else if (kind < 70)
        out.push_back(std::string(1, char((chance(80) ? 'A' : 'a') + below(26))));
      else if (kind < 90)
        out.push_back(std::string(1, char('0' + below(10))));
      else if (kind < 95)
        out.push_back(std::string(1, " -./,*"[below(6)]));
      else
        out.push_back("");  // a poll that finds nothing
    }
    return out;
  }

 private:
  std::mt19937 rng_;
};

struct Written {
  std::string name;
  std::string bytes;
  bool present = false;
  std::vector<std::string> copies;  // what the test put on the drives under this name
  bool cutSeen = false;             // the test's own file, with a record cut short, got here
};

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines(1);
  for (char c : bytes) {
    if (c == '\n')
      lines.emplace_back();
    else if (c != '\r')
      lines.back() += c;
  }
  return lines;
}

// Whether the supplied text files keep to the widths the screens are laid out for. The
// printer list and the help index are boxes as wide as their longest text, and help lines
// are shown as they are, so a file with longer lines draws past the edge of the screen.
bool suppliedFilesFit(const std::string& database, const std::string& help) {
  for (const std::string& line : linesOf(database))
    if (!line.empty() && line[0] == '*' && line.size() > 2 + 21) return false;
  std::vector<std::string> lines = linesOf(help);
  std::size_t indexBytes = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const bool inIndex = indexBytes < std::size_t(helpfile::indexBytes);
    indexBytes += lines[n].size() + 2;
    if (lines[n].size() > std::size_t(inIndex && n > 0 ? 2 + 49 : 76)) return false;
  }
  return true;
}

bool hiddenOrScratch(const std::string& listing) {
  std::istringstream names(listing);
  std::string name;
  while (names >> name)
    // A name the user typed in the file utility may start with "." too; only the form of
    // a replacement's temporary file counts.
    if (isReplacementTemporary(name) || name == "TEMP.DAT") return true;
  return false;
}

void runMonkey(unsigned seed, int keyCount) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  TestPlatform t;
  Monkey m(seed);
  const std::string suppliedHelp = fileBytes(NUMBRAX2_BUILT_HELP_FILE);
  const std::string suppliedPdb = fileBytes(NUMBRAX2_BUILT_PDB_FILE);

  std::vector<Written> written = {{"NUMBRAX2.DAT", m.formatsFile()},
                                  {"NUMBRAX2.HDR", m.recordsFile(70, 25, false)},
                                  {"NUMBRAX2.PRC", m.recordsFile(70, 16, true)},
                                  {"NUMBRAX2.PRN", m.printerFile()},
                                  {"NUMBRAX2.PDB", m.printerDatabase(suppliedPdb)},
                                  {"NUMBRAX2.HLP", m.helpFile(suppliedHelp)}};
  const bool fit = suppliedFilesFit(written[4].bytes, written[5].bytes);
  for (Written& w : written) {
    w.present = m.chance(80);
    if (w.present) t.writeFile(w.name, w.bytes);
  }
  if (m.chance(50)) {
    std::ofstream(t.suppliedDir() + "/NUMBRAX2.HLP", std::ios::binary) << suppliedHelp;
    std::ofstream(t.suppliedDir() + "/NUMBRAX2.PDB", std::ios::binary) << suppliedPdb;
  }
  for (char drive = 'A'; drive <= 'K'; ++drive) {
    if (!m.chance(40)) continue;
    t.makeDrive(drive);
    for (Written& w : written) {
      if (!m.chance(30)) continue;
      w.copies.push_back(m.chance(50) ? w.bytes : m.damage(w.bytes));
      t.writeFile(std::string(1, drive) + ":" + w.name, w.copies.back());
    }
  }

  // clang-format off
  static const std::vector<FileOp> ops = {
      FileOp::Open, FileOp::OpenSupplied, FileOp::Close, FileOp::Length, FileOp::Seek,
      FileOp::Read, FileOp::ReadLine, FileOp::Write, FileOp::Flush, FileOp::Remove,
      FileOp::Rename, FileOp::SameFile, FileOp::Probe, FileOp::OpenReplacement,
      FileOp::CommitReplacement};
  static const std::vector<IoError> codes = {IoError::FileNotFound, IoError::DiskFull, IoError::PermissionDenied,
                                         IoError::DiskNotReady, IoError::DiskMediaError, IoError::PathFileAccess,
                                         IoError::PathNotFound, IoError::BadFileName, IoError::TooManyFiles,
                                         IoError::FileAlreadyOpen, IoError::DeviceUnavailable};
  // clang-format on
  int faults = m.below(6);
  for (int i = 0; i < faults; ++i)
    t.files.fail(m.pick(ops), m.pick(codes), 1 + m.below(3), m.below(60),
                 m.chance(40) ? m.pick(written).name : "");
  if (m.chance(50))
    t.printer.fail(m.chance(50) ? IoError::PrinterNotReady : IoError::OutOfPaper, 1 + m.below(3),
                   m.below(30));

  // After every key: the cursor inside the grid, nothing cut at the edges, and the
  // record files never half-written. (The scratch files of a rewrite exist while its
  // failure prompt waits; they are looked for once the program has ended.)
  std::string problem;
  long cut = 0;
  std::size_t keyNumber = 0;
  auto look = [&] {
    if (!problem.empty()) return;
    auto fault = [&](const std::string& what) {
      problem = what + " after key " + std::to_string(keyNumber) + "\n" + t.dump();
    };
    if (t.screen.cursorVisible() && (t.screen.row() < 1 || t.screen.row() > Screen::rows ||
                                     t.screen.col() < 1 || t.screen.col() > Screen::cols))
      return fault("cursor outside the screen at " + std::to_string(t.screen.row()) + "," +
                   std::to_string(t.screen.col()));
    if (fit && t.screen.bytesCut() != cut)
      return fault(std::to_string(t.screen.bytesCut() - cut) + " bytes written outside the screen");
    for (Written& w : written) {
      const int recordSize = w.name == "NUMBRAX2.DAT"                                 ? 71
                             : (w.name == "NUMBRAX2.HDR" || w.name == "NUMBRAX2.PRC") ? 70
                                                                                      : 0;
      if (!recordSize || !t.fileExists(w.name)) continue;
      // A file the test wrote with a record cut short may be kept so (the headers editor
      // keeps what it does not show); only a file the program wrote itself must be whole.
      std::string now = t.readFile(w.name);
      const bool theTests = (w.present && now == w.bytes) ||
                            std::find(w.copies.begin(), w.copies.end(), now) != w.copies.end();
      if (theTests && now.size() % recordSize != 0) w.cutSeen = true;
      if (theTests || w.cutSeen) continue;
      if (now.size() % recordSize != 0)
        return fault(w.name + " left " + std::to_string(now.size()) + " bytes long");
    }
  };

  for (const std::string& key : m.keyScript(keyCount)) {
    if (key.empty())
      t.keys.idle();
    else
      t.keys.press(key);
    t.keys.check([&, n = keyNumber] {
      keyNumber = n + 1;
      look();
    });
    ++keyNumber;
  }
  keyNumber = 0;
  t.keys.endQuietly();

  Guard guard;
  GuardedKeyboard keyboard(t.keys, guard);
  GuardedPrinter printer(t.printer, guard);
  TickingFiles files(t.files, [&guard] { guard.tick(); });
  int runs = 0;
  bool ended = false;
  while (!ended && problem.empty()) {
    // Each run starts the program afresh on what the last one left, as a user would.
    App app{t.screen, keyboard, printer, files, t.clock, t.random};
    wireRoutines(app);
    ++runs;
    try {
      mainMenu(app);
      look();
      if (problem.empty() && hiddenOrScratch(t.listing()))
        problem = "temporary files left after the program ended: " + t.listing();
    } catch (const ScriptEnded&) {
      ended = true;
    } catch (const Runaway&) {
      problem = "the program ran on without asking for a key after key " +
                std::to_string(keyNumber) + "\n" + t.dump();
    } catch (const std::exception& e) {
      problem = std::string("exception escaped: ") + e.what() + " after key " +
                std::to_string(keyNumber) + "\n" + t.dump();
    }
    t.files.closeAll();
    cut = t.screen.bytesCut();
    if (runs > keyCount) problem = "the program ended without taking keys";
  }
  if (problem.empty() && hiddenOrScratch(t.listing()))
    problem = "temporary files left: " + t.listing();
  if (!problem.empty()) ADD_FAILURE() << problem;
}

class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, SurvivesRandomKeysOnDamagedFiles) { runMonkey(GetParam(), 3000); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 1961u, 3979u));

// NUMBRAX2_MONKEY_SEEDS=first,count runs more seeds, for a longer hunt by hand.
TEST(MonkeyHunt, SeedsFromTheEnvironment) {
  const char* range = std::getenv("NUMBRAX2_MONKEY_SEEDS");
  if (!range) GTEST_SKIP() << "NUMBRAX2_MONKEY_SEEDS is not set";
  unsigned first = 0, count = 0;
  if (std::sscanf(range, "%u,%u", &first, &count) != 2)
    GTEST_SKIP() << "NUMBRAX2_MONKEY_SEEDS is first,count";
  for (unsigned seed = first; seed < first + count; ++seed) runMonkey(seed, 3000);
}

}  // namespace
