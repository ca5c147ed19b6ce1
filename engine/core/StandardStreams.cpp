#include "engine/core/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

std::string_view programName;
/// Why a flush failed, once one has; 0 if none has, or the loss was found only by the stream's error flag.
int lostBecause = 0;

void carryOn(int /*signal*/) {}

/// A write that stdio makes by itself, when its buffer is full, sets the error flag and loses errno: the message at
/// exit then gives no cause, as the GNU tools' does.
void closeStandardOutput() {
  if (flushStandardOutput()) return;
  std::fprintf(stderr, "%.*s: write error%s%s\n", static_cast<int>(programName.size()), programName.data(),
               lostBecause != 0 ? ": " : "", lostBecause != 0 ? std::strerror(lostBecause) : "");
#ifdef __SANITIZE_ADDRESS__
  __lsan_do_leak_check();  // which _exit would skip
#endif
  _exit(EXIT_FAILURE);
}

}  // namespace

void guardStandardStreams(std::string_view program) {
  // The lowest free number is taken first, and those below are open by then.
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
  // A handler rather than SIG_IGN: an ignored signal would stay ignored in the programs that this one starts. With it,
  // a write to a pipe whose reader has gone fails with EPIPE, and one past the file-size limit with EFBIG.
  struct sigaction action = {};
  action.sa_handler = carryOn;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &action, nullptr);
  programName = program;
  std::atexit(closeStandardOutput);
}

bool flushStandardOutput() {
  // std::cout is kept in step with stdout, and so has no buffer of its own.
  if (std::fflush(stdout) != 0 && lostBecause == 0) lostBecause = errno;
  return std::ferror(stdout) == 0;
}

}  // namespace engine
