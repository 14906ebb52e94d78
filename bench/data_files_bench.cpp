// Times loading and rewriting the formats file and the headers file, and reads the peak
// memory, for a file of a given size made sparse with ftruncate (the first records real,
// the rest holes). Run once per file and size by bench/data_files.sh, so that each peak
// is its own; not part of the tests.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/formats_file.h"
#include "headers/headers_file.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/posix_files.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"

using namespace numbrax2;

namespace {

// No prompt is expected; should one come, Esc abandons it.
struct EscKeyboard : Keyboard {
  std::string waitKey() override { return "\x1b"; }
  std::string pollKey() override { return "\x1b"; }
  std::string waitKeyFor(int) override { return "\x1b"; }
  void flush() override {}
};

struct NoPrinter : LinePrinter {
  IoError write(std::string_view) override { return IoError::Ok; }
  IoError endJob(std::string_view) override { return IoError::Ok; }
};

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

bool makeFile(const std::string& path, long long bytes, int recordSize, int realRecords) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::string records(std::size_t(recordSize) * std::size_t(realRecords), 'A');
  bool ok = ::ftruncate(fd, off_t(bytes)) == 0 &&
            ::pwrite(fd, records.data(), records.size(), 0) == ssize_t(records.size());
  return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s folder formats|headers bytes\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1], kind = argv[2];
  const long long bytes = std::atoll(argv[3]);
  DiskLayout layout;
  layout.currentDir = dir;
  PosixFiles files(layout);
  Screen screen;
  EscKeyboard keys;
  NoPrinter printer;
  SystemClock clock;
  Random random(clock, 1);
  App app{screen, keys, printer, files, clock, random};

  double loadMs = 0, saveMs = 0;
  bool ok = false;
  if (kind == "formats") {
    if (!makeFile(dir + "/NUMBRAX2.DAT", bytes, WorksheetFormat::recordSize, 150)) return 1;
    auto start = std::chrono::steady_clock::now();
    loadFormats(app);
    loadMs = msSince(start);
    app.formats.tableChanged = TableChange::ListPending;
    start = std::chrono::steady_clock::now();
    saveFormats(app);
    saveMs = msSince(start);
    ok = app.formats.formatsLoaded && app.formats.tableChanged == TableChange::Clear;
  } else {
    if (!makeFile(dir + "/NUMBRAX2.HDR", bytes, 70, 25)) return 1;
    HeaderTable table;
    auto start = std::chrono::steady_clock::now();
    ok = loadHeaders(app, table);
    loadMs = msSince(start);
    table.slot[2] = padded("Changed", 70);
    start = std::chrono::steady_clock::now();
    ok = ok && saveHeaders(app, table);
    saveMs = msSince(start);
  }
  std::printf("| %s | %lld | %.1f | %.1f | %ld | %s |\n", kind.c_str(), bytes, loadMs, saveMs,
              peakKilobytes(), ok ? "ok" : "FAILED");
  return ok ? 0 : 1;
}
