#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace numbrax2 {

namespace {

// How operating system failures become the program's codes (the one place that reads
// errno for files):
//   ENOENT                          53 file not found (76 when a folder of the path is missing)
//   ENOTDIR                         76 path not found
//   ENOSPC EDQUOT EFBIG             61 disk full
//   ENAMETOOLONG EILSEQ EINVAL      64 bad file name
//   EISDIR ELOOP                    64 bad file name (a folder's name, a loop of links)
//   ENXIO ENODEV EBUSY              68 device unavailable
//   EACCES EPERM EROFS ETXTBSY      70 permission denied, write-protected disk
//   ENOMEDIUM                       71 disk not ready (a drive without a medium)
//   EIO                             72 disk media error
//   EMFILE ENFILE                   67 too many files
//   EEXIST                          58 file already exists
//   EXDEV                           74 rename across disks
//   EBADF                           52 bad file number
//   ENOMEM                           7 out of memory
//   anything else                   75 path/file access error
// A drive letter whose folder does not exist is 71 and a letter outside A to K is 68; both
// are decided before the operating system is asked.
struct ErrnoCode {
  int error;
  IoError code;
};
constexpr ErrnoCode errnoTable[] = {
    {ENOENT, IoError::FileNotFound},      {ENOTDIR, IoError::PathNotFound},
    {ENOSPC, IoError::DiskFull},          {EDQUOT, IoError::DiskFull},
    {EFBIG, IoError::DiskFull},           {ENAMETOOLONG, IoError::BadFileName},
    {EILSEQ, IoError::BadFileName},       {EINVAL, IoError::BadFileName},
    {EISDIR, IoError::BadFileName},       {ELOOP, IoError::BadFileName},
    {ENXIO, IoError::DeviceUnavailable},  {ENODEV, IoError::DeviceUnavailable},
    {EBUSY, IoError::DeviceUnavailable},  {EACCES, IoError::PermissionDenied},
    {EPERM, IoError::PermissionDenied},   {EROFS, IoError::PermissionDenied},
    {ETXTBSY, IoError::PermissionDenied}, {EIO, IoError::DiskMediaError},
    {EMFILE, IoError::TooManyFiles},      {ENFILE, IoError::TooManyFiles},
    {EEXIST, IoError::FileExists},        {EXDEV, IoError::RenameAcrossDisks},
    {EBADF, IoError::BadFileNumber},      {ENOMEM, IoError::OutOfMemory},
#ifdef ENOMEDIUM
    {ENOMEDIUM, IoError::DiskNotReady},
#endif
};

std::string parentOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool isDirectory(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The data files are plain files. Anything else with their name (a named pipe, a device,
// a socket) is refused before it is read or written: opening a pipe would wait for a
// writer for ever, and a device could feed bytes without end.
IoError refusedKind(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return IoError::BadFileName;
  if (!S_ISREG(st.st_mode)) return IoError::DeviceUnavailable;
  return IoError::Ok;
}

// What an existing name may not be used for: Ok when it is missing or a plain file.
IoError refusedPath(const std::string& path) {
  struct stat st = {};
  return ::stat(path.c_str(), &st) == 0 ? refusedKind(st) : IoError::Ok;
}

// A missing file is "file not found" when its folder exists, else "path not found".
IoError missingCode(const std::string& path) {
  return isDirectory(parentOf(path)) ? IoError::FileNotFound : IoError::PathNotFound;
}

IoError failure(const std::string& path) {
  int e = errno;
  if (e == ENOENT) return missingCode(path);
  return classifyErrno(e);
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The permissions a replacement gets: those of the file it replaces, or for a new file
// what creating it directly would have given.
mode_t replacementMode(const std::string& path) {
  struct stat st = {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A replacement is written to "." + the file's name + tempMark + six characters that
// mkstemp chooses. The mark tells the program's own temporary files from a file the user
// named with a leading dot.
constexpr std::string_view tempMark = ".numbrax2-";
constexpr std::size_t tempUnique = 6;

bool isTempChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Takes the lock of a temporary file without waiting: false when a running copy of the
// program holds it.
bool lockNow(int fd) {
  int done;
  do done = ::flock(fd, LOCK_EX | LOCK_NB);
  while (done != 0 && errno == EINTR);
  return done == 0;
}

// Removes one stale temporary file: one of the program's own (a plain file of this user),
// whose lock nobody holds, still under the name it was found by.
void removeIfStale(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held = {}, named = {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
      lockNow(fd) && ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino)
    ::unlink(path.c_str());
  ::close(fd);
}

std::string programDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  return parentOf(std::string(buf, static_cast<std::size_t>(n)));
}

}  // namespace

bool isReplacementTemporary(const std::string& name) {
  const std::size_t tail = tempMark.size() + tempUnique;
  if (name.size() < 2 + tail || name[0] != '.') return false;
  const std::size_t mark = name.size() - tail;
  return name.compare(mark, tempMark.size(), tempMark) == 0 &&
         std::ranges::all_of(std::string_view(name).substr(mark + tempMark.size()), isTempChar);
}

IoError classifyErrno(int error) {
  for (const auto& entry : errnoTable)
    if (entry.error == error) return entry.code;
  return IoError::PathFileAccess;
}

DiskLayout systemDiskLayout() {
  DiskLayout layout;
  layout.driveDir = [](char letter) -> std::string {
    std::string var = std::string("NUMBRAX2_DRIVE_") + letter;
    if (const char* set = std::getenv(var.c_str()); set && *set) return set;
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
      base = std::string(home) + "/.local/share";
    else
      base = ".";
    return base + "/numbrax2/drives/" + letter;
  };
  std::string dir = programDir();
  layout.suppliedDir =
      isDirectory(dir + "/share/numbrax2") ? dir + "/share/numbrax2" : dir + "/../share/numbrax2";
  return layout;
}

// A write past the file-size limit is a full disk to the program: the write fails with
// EFBIG (and is undone) instead of the signal ending the program.
PosixFiles::PosixFiles(DiskLayout layout) : layout_(std::move(layout)) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
  sweep(layout_.currentDir.empty() ? "." : layout_.currentDir);
}

PosixFiles::~PosixFiles() { closeAll(); }

IoError PosixFiles::resolve(const std::string& name, std::string& path) const {
  if (name.empty() || name.find('\0') != std::string::npos) return IoError::BadFileName;
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'K' || !layout_.driveDir) return IoError::DeviceUnavailable;
    std::string dir = layout_.driveDir(letter);
    if (!isDirectory(dir)) return IoError::DiskNotReady;
    std::string rest = name.substr(2);
    if (rest.empty()) return IoError::BadFileName;
    path = dir + "/" + rest;
    return IoError::Ok;
  }
  if (name[0] == '/' || layout_.currentDir.empty())
    path = name;
  else
    path = layout_.currentDir + "/" + name;
  return IoError::Ok;
}

IoError PosixFiles::locate(const std::string& name, std::string& path) {
  const IoError code = resolve(name, path);
  if (code == IoError::Ok) sweep(parentOf(path));
  return code;
}

void PosixFiles::sweep(const std::string& dir, bool again) {
  if (!layout_.sweepStale) return;
  struct stat st = {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  if (swept_.emplace(st.st_dev, st.st_ino).second || again) removeStaleTemporaries(dir);
}

PosixFiles::OpenFile* PosixFiles::find(FileId file) {
  auto it = open_.find(file);
  return it == open_.end() ? nullptr : &it->second;
}

// The open itself never waits (O_NONBLOCK), whatever the name denotes; the file is
// checked to be a plain one before it is used, and then read and written as usual.
IoError PosixFiles::openPath(const std::string& path, FileMode mode, FileId& file) {
  if (IoError code = refusedPath(path); code != IoError::Ok) return code;
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  switch (mode) {
    case FileMode::Read: flags |= O_RDONLY; break;
    case FileMode::Write: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case FileMode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    case FileMode::ReadWrite: flags |= O_RDWR | O_CREAT; break;
    case FileMode::Update: flags |= O_RDWR; break;
  }
  int fd;
  do fd = ::open(path.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return failure(path);
  struct stat st = {};
  IoError code = ::fstat(fd, &st) != 0 ? classifyErrno(errno) : refusedKind(st);
  if (code == IoError::Ok && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    code = classifyErrno(errno);
  if (code != IoError::Ok) {
    ::close(fd);
    return code;
  }
  file = nextId_++;
  open_[file].fd = fd;
  return IoError::Ok;
}

IoError PosixFiles::open(const std::string& name, FileMode mode, FileId& file) {
  std::string path;
  if (IoError code = locate(name, path); code != IoError::Ok) return code;
  return openPath(path, mode, file);
}

// A supplied file that is neither here nor installed is missing, whether or not the
// folder of the installed files exists.
IoError PosixFiles::openSupplied(const std::string& name, FileId& file) {
  std::string path;
  if (IoError code = locate(name, path); code != IoError::Ok) return code;
  struct stat st = {};
  if (::stat(path.c_str(), &st) != 0 && !layout_.suppliedDir.empty())
    path = layout_.suppliedDir + "/" + name;
  const IoError code = openPath(path, FileMode::Read, file);
  return code == IoError::PathNotFound ? IoError::FileNotFound : code;
}

void PosixFiles::removeStaleTemporaries(const std::string& dir) {
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return;
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(folder))
    if (isReplacementTemporary(entry->d_name)) found.push_back(dir + "/" + entry->d_name);
  ::closedir(folder);
  for (const std::string& path : found) removeIfStale(path);
}

IoError PosixFiles::close(FileId file) {
  auto it = open_.find(file);
  if (it == open_.end()) return IoError::Ok;
  OpenFile f = std::move(it->second);
  open_.erase(it);
  if (!f.tempPath.empty()) {
    // Removed while its lock is still held, so that no other copy of the program takes it
    // for a stale one meanwhile.
    ::unlink(f.tempPath.c_str());
    if (f.fd >= 0) ::close(f.fd);
    return IoError::Ok;
  }
  if (f.fd >= 0 && ::close(f.fd) != 0 && errno != EINTR) return classifyErrno(errno);
  return IoError::Ok;
}

void PosixFiles::closeAll() {
  while (!open_.empty()) close(open_.begin()->first);
}

IoError PosixFiles::length(FileId file, std::int64_t& bytes) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  struct stat st = {};
  if (::fstat(f->fd, &st) != 0) return classifyErrno(errno);
  bytes = st.st_size;
  return IoError::Ok;
}

IoError PosixFiles::dropReadAhead(OpenFile& f) {
  std::size_t unread = f.buffer.size() - f.taken;
  f.buffer.clear();
  f.taken = 0;
  if (unread && ::lseek(f.fd, -static_cast<off_t>(unread), SEEK_CUR) < 0)
    return classifyErrno(errno);
  return IoError::Ok;
}

IoError PosixFiles::seek(FileId file, std::int64_t offset) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  if (offset < 0) return IoError::IllegalFunction;
  f->buffer.clear();
  f->taken = 0;
  if (::lseek(f->fd, static_cast<off_t>(offset), SEEK_SET) < 0) return classifyErrno(errno);
  return IoError::Ok;
}

IoError PosixFiles::fill(OpenFile& f, bool& atEnd) {
  char chunk[4096];
  ssize_t n;
  do n = ::read(f.fd, chunk, sizeof chunk);
  while (n < 0 && errno == EINTR);
  if (n < 0) return classifyErrno(errno);
  if (f.taken > 0) {
    f.buffer.erase(0, f.taken);
    f.taken = 0;
  }
  f.buffer.append(chunk, static_cast<std::size_t>(n));
  atEnd = n == 0;
  return IoError::Ok;
}

// The bytes asked for are held at once, so a request that memory cannot hold (the whole of
// an enormous file) is refused as out of memory before anything is read.
IoError PosixFiles::read(FileId file, std::size_t count, std::string& bytes) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  struct stat st = {};
  if (::fstat(f->fd, &st) != 0) return classifyErrno(errno);
  std::string out;
  try {
    out.reserve(
        std::min(count, static_cast<std::size_t>(st.st_size) + (f->buffer.size() - f->taken)));
  } catch (const std::exception&) {
    return IoError::OutOfMemory;
  }
  bool atEnd = false;
  while (out.size() < count) {
    if (f->taken == f->buffer.size()) {
      if (IoError code = fill(*f, atEnd); code != IoError::Ok) return code;
      if (atEnd) break;
    }
    std::size_t take = std::min(count - out.size(), f->buffer.size() - f->taken);
    out.append(f->buffer, f->taken, take);
    f->taken += take;
  }
  bytes = std::move(out);
  return IoError::Ok;
}

// Passes over the rest of a line too long to keep, up to and including its line feed.
// Holes of a sparse file hold no line feed, so they are passed over without reading them.
IoError PosixFiles::skipLine(OpenFile& f) {
  for (;;) {
    auto nl = f.buffer.find('\n', f.taken);
    if (nl != std::string::npos) {
      f.taken = nl + 1;
      return IoError::Ok;
    }
    f.buffer.clear();
    f.taken = 0;
    const off_t here = ::lseek(f.fd, 0, SEEK_CUR);
    if (here >= 0 && ::lseek(f.fd, here, SEEK_DATA) < 0) {
      if (errno == ENXIO) {  // nothing but a hole up to the end
        ::lseek(f.fd, 0, SEEK_END);
        return IoError::Ok;
      }
      ::lseek(f.fd, here, SEEK_SET);
    }
    bool end = false;
    if (IoError code = fill(f, end); code != IoError::Ok) return code;
    if (end) return IoError::Ok;
  }
}

// Of a line, the text and its carriage return are kept.
constexpr std::size_t keptOfLine = PosixFiles::maxLineLength + 1;

// A line is kept up to maxLineLength characters; the rest of a longer one is passed over,
// so that a file without line ends costs no more than that.
IoError PosixFiles::readLine(FileId file, std::string& line, bool& atEnd) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  for (;;) {
    const auto nl = f->buffer.find('\n', f->taken);
    const std::size_t length = (nl == std::string::npos ? f->buffer.size() : nl) - f->taken;
    bool end = false;
    if (nl == std::string::npos && length <= keptOfLine) {
      if (IoError code = fill(*f, end); code != IoError::Ok) return code;
      if (!end) continue;
    }
    atEnd = end && length == 0;
    line.assign(f->buffer, f->taken, std::min(length, keptOfLine));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxLineLength) line.resize(maxLineLength);
    return passLine(*f, nl, length, end);
  }
}

// Moves past the line just read, of `length` bytes: behind its line feed at `lineFeed`, to
// the end of the file's last line, or past the rest of a line longer than is kept.
IoError PosixFiles::passLine(OpenFile& f, std::size_t lineFeed, std::size_t length,
                             bool atFileEnd) {
  if (lineFeed != std::string::npos && length <= keptOfLine) {
    f.taken = lineFeed + 1;
    return IoError::Ok;
  }
  if (atFileEnd) {
    f.taken = f.buffer.size();
    return IoError::Ok;
  }
  f.taken += keptOfLine;
  return skipLine(f);
}

// A write that fails part-way is undone: the file is put back to its length and position
// before the write, so that retrying the same write cannot leave the first, partial copy
// of its bytes in the file.
IoError PosixFiles::write(FileId file, std::string_view bytes) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  if (IoError code = dropReadAhead(*f); code != IoError::Ok) return code;
  struct stat before = {};
  const bool known = ::fstat(f->fd, &before) == 0 && S_ISREG(before.st_mode);
  const off_t start = known ? ::lseek(f->fd, 0, SEEK_CUR) : -1;
  const bool appending = known && (::fcntl(f->fd, F_GETFL) & O_APPEND);
  std::size_t written = 0;
  IoError code = IoError::Ok;
  while (written < bytes.size()) {
    ssize_t n = ::write(f->fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      code = classifyErrno(errno);
      break;
    }
    if (n == 0) {  // no progress: the device takes no more
      code = IoError::DiskFull;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (code != IoError::Ok && written > 0 && known && start >= 0) {
    // Back to the old length where the write made the file longer, and back to where the
    // write began (bytes it overwrote inside the old length are written again on retry).
    if (appending || start + static_cast<off_t>(written) > before.st_size) {
      [[maybe_unused]] const int ignored = ::ftruncate(f->fd, before.st_size);
    }
    ::lseek(f->fd, start, SEEK_SET);
  }
  return code;
}

IoError PosixFiles::flush(FileId file) {
  OpenFile* f = find(file);
  if (!f || f->fd < 0) return IoError::BadFileNumber;
  if (::fsync(f->fd) != 0 && errno != EINVAL) return classifyErrno(errno);
  return IoError::Ok;
}

IoError PosixFiles::remove(const std::string& name) {
  std::string path;
  if (IoError code = locate(name, path); code != IoError::Ok) return code;
  if (isDirectory(path)) return IoError::BadFileName;
  if (::unlink(path.c_str()) != 0) return failure(path);
  return IoError::Ok;
}

IoError PosixFiles::rename(const std::string& from, const std::string& to) {
  std::string a, b;
  if (IoError code = locate(from, a); code != IoError::Ok) return code;
  if (IoError code = locate(to, b); code != IoError::Ok) return code;
  if (::rename(a.c_str(), b.c_str()) != 0) {
    // A missing folder on the new name's side is no missing file on the old one's.
    struct stat st = {};
    if (errno == ENOENT && ::stat(a.c_str(), &st) == 0) return missingCode(b);
    return failure(a);
  }
  syncDirectory(parentOf(b));
  return IoError::Ok;
}

IoError PosixFiles::sameFile(const std::string& a, const std::string& b, bool& same) {
  std::string pa, pb;
  if (IoError code = locate(a, pa); code != IoError::Ok) return code;
  if (IoError code = locate(b, pb); code != IoError::Ok) return code;
  struct stat sa = {}, sb = {};
  same = false;
  if (::stat(pa.c_str(), &sa) != 0) return errno == ENOENT ? IoError::Ok : classifyErrno(errno);
  if (IoError code = refusedKind(sa); code != IoError::Ok) return code;
  if (::stat(pb.c_str(), &sb) != 0) return errno == ENOENT ? IoError::Ok : classifyErrno(errno);
  if (IoError code = refusedKind(sb); code != IoError::Ok) return code;
  same = sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return IoError::Ok;
}

IoError PosixFiles::probe(const std::string& name, bool& exists, std::int64_t& bytes) {
  std::string path;
  if (IoError code = locate(name, path); code != IoError::Ok) return code;
  struct stat st = {};
  exists = false;
  bytes = 0;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return IoError::Ok;
    return classifyErrno(errno);
  }
  if (IoError code = refusedKind(st); code != IoError::Ok) return code;
  exists = true;
  bytes = st.st_size;
  return IoError::Ok;
}

// The temporary file is locked for as long as it is open, so that a copy of the program
// that finds it unlocked knows it for the leftover of a copy that was ended before it could
// remove it (see removeStaleTemporaries).
IoError PosixFiles::openReplacement(const std::string& name, FileId& file) {
  std::string path;
  if (IoError code = resolve(name, path); code != IoError::Ok) return code;
  if (IoError code = refusedPath(path); code != IoError::Ok) return code;
  std::string dir = parentOf(path);
  if (!isDirectory(dir)) return IoError::PathNotFound;
  // Also those left since the folder was first swept: by a copy of the program working in
  // another folder that was ended while it wrote to a drive this one shares.
  sweep(dir, true);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = dir + "/." + baseName(path) + std::string(tempMark) + std::string(tempUnique, 'X');
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failure(temp);
    // Another copy may have taken the new file for a stale one between its making and its
    // locking; then it is gone (or going), and another one is made.
    struct stat st = {};
    if (lockNow(fd) && ::fstat(fd, &st) == 0 && st.st_nlink > 0) break;
    ::close(fd);
    fd = -1;
    if (attempt == 8) return IoError::PathFileAccess;
  }
  ::fchmod(fd, replacementMode(path));
  file = nextId_++;
  OpenFile& f = open_[file];
  f.fd = fd;
  f.tempPath = temp;
  f.targetPath = path;
  return IoError::Ok;
}

// The temporary file stays open, and locked, until it has its new name.
IoError PosixFiles::commitReplacement(FileId file) {
  OpenFile* f = find(file);
  if (!f || f->tempPath.empty()) return IoError::BadFileNumber;
  if (::fsync(f->fd) != 0) return classifyErrno(errno);
  if (::rename(f->tempPath.c_str(), f->targetPath.c_str()) != 0) return failure(f->targetPath);
  syncDirectory(parentOf(f->targetPath));
  ::close(f->fd);  // its bytes are on the disk already
  open_.erase(file);
  return IoError::Ok;
}

IoError PosixFiles::abandonReplacement(FileId file) { return close(file); }

IoError PosixFiles::openFresh(const std::string& name, FileId& file) {
  std::string path;
  if (IoError code = locate(name, path); code != IoError::Ok) return code;
  if (isDirectory(path)) return IoError::BadFileName;
  // unlink removes a link itself, never the file it points to.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return failure(path);
  int fd;
  do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return failure(path);
  file = nextId_++;
  open_[file].fd = fd;
  return IoError::Ok;
}

}  // namespace numbrax2
