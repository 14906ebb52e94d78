/* A slow disk for the real-terminal tests, loaded with LD_PRELOAD: every open of a path
 * that contains $NUMBRAX2_SLOW_PATH, and every read of a file opened so, first waits
 * $NUMBRAX2_SLOW_SECONDS seconds. The wait goes on through signals, as an operation on a
 * drive that does not answer does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static char slowFd[4096];

static int isSlowPath(const char* path) {
  const char* match = getenv("NUMBRAX2_SLOW_PATH");
  return path && match && *match && strstr(path, match) != NULL;
}

static void waitLong(void) {
  const char* seconds = getenv("NUMBRAX2_SLOW_SECONDS");
  double s = seconds ? atof(seconds) : 1.0;
  struct timespec left = {(time_t)s, (long)((s - (double)(time_t)s) * 1e9)};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

static void remember(int fd, const char* path) {
  if (fd >= 0 && fd < (int)sizeof slowFd) slowFd[fd] = (char)isSlowPath(path);
}

static int slowFile(int fd) { return fd >= 0 && fd < (int)sizeof slowFd && slowFd[fd]; }

/* The mode argument of an open that creates a file. */
#define MODE_OF(flags, mode)               \
  do {                                     \
    if ((flags) & (O_CREAT | O_TMPFILE)) { \
      va_list args;                        \
      va_start(args, flags);               \
      mode = va_arg(args, mode_t);         \
      va_end(args);                        \
    }                                      \
  } while (0)

int open(const char* path, int flags, ...) {
  static int (*real)(const char*, int, ...);
  mode_t mode = 0;
  MODE_OF(flags, mode);
  if (!real) real = dlsym(RTLD_NEXT, "open");
  if (isSlowPath(path)) waitLong();
  int fd = real(path, flags, mode);
  remember(fd, path);
  return fd;
}

int open64(const char* path, int flags, ...) {
  static int (*real)(const char*, int, ...);
  mode_t mode = 0;
  MODE_OF(flags, mode);
  if (!real) real = dlsym(RTLD_NEXT, "open64");
  if (isSlowPath(path)) waitLong();
  int fd = real(path, flags, mode);
  remember(fd, path);
  return fd;
}

int openat(int dir, const char* path, int flags, ...) {
  static int (*real)(int, const char*, int, ...);
  mode_t mode = 0;
  MODE_OF(flags, mode);
  if (!real) real = dlsym(RTLD_NEXT, "openat");
  if (isSlowPath(path)) waitLong();
  int fd = real(dir, path, flags, mode);
  remember(fd, path);
  return fd;
}

ssize_t read(int fd, void* buffer, size_t count) {
  static ssize_t (*real)(int, void*, size_t);
  if (!real) real = dlsym(RTLD_NEXT, "read");
  if (slowFile(fd)) waitLong();
  return real(fd, buffer, count);
}

int close(int fd) {
  static int (*real)(int);
  if (!real) real = dlsym(RTLD_NEXT, "close");
  if (fd >= 0 && fd < (int)sizeof slowFd) slowFd[fd] = 0;
  return real(fd);
}
