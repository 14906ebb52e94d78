/* A disk that stops answering just as a finished file is put in place, for the real-terminal
 * tests, loaded with LD_PRELOAD: a rename onto a path that contains $NUMBRAX2_SLOW_RENAME
 * first waits $NUMBRAX2_SLOW_SECONDS seconds. The wait goes on through signals, as an
 * operation on a drive that does not answer does. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = dlsym(RTLD_NEXT, "rename");
  const char* match = getenv("NUMBRAX2_SLOW_RENAME");
  if (to && match && *match && strstr(to, match) != NULL) {
    const char* seconds = getenv("NUMBRAX2_SLOW_SECONDS");
    double s = seconds ? atof(seconds) : 1.0;
    struct timespec left = {(time_t)s, (long)((s - (double)(time_t)s) * 1e9)};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }
  return real(from, to);
}
