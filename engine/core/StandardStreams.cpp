#include "engine/core/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

void ignoreBrokenPipe(int /*signal*/) {}

}  // namespace

void guardStandardStreams() {
  // The lowest free number is taken first, and those below are open by then.
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
  // A handler rather than SIG_IGN: an ignored signal would stay ignored in the programs that this one starts.
  struct sigaction action = {};
  action.sa_handler = ignoreBrokenPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace engine
