/*
 * Runs another program through env and keeps its output in a file that the tests can read while it
 * runs. The constructor starts it, and the waiting methods poll through eventually(). They learn
 * of the end from hasEnded(), which reaps the process once and stores how it ended.
 */
#include "tests/platform/Process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

namespace testing_support {

Process::Process(std::vector<std::string> words, Streams streams) {
  words.insert(words.begin(), "env");
  std::vector<char*> arguments(words.size() + 1);
  // The pointers lead into the strings of words, so words must not change from here until the
  // spawn. The last element stays null, which ends the list.
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath_.c_str(), O_WRONLY | O_APPEND, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  for (const auto& [stream, given] : {std::pair{STDOUT_FILENO, streams.out}, {STDERR_FILENO, streams.errors}}) {
    // kClosed is -1 and counts as a given value, so it is tested before the branch that would
    // duplicate it as a descriptor.
    if (given == Streams::kClosed) {
      posix_spawn_file_actions_addclose(&actions, stream);
    } else if (given) {
      posix_spawn_file_actions_adddup2(&actions, *given, stream);
    }
  }
  // Whatever the test runner does with SIGPIPE and SIGXFSZ, the program gets what a shell would give it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t failedWrites;
  sigemptyset(&failedWrites);
  sigaddset(&failedWrites, SIGPIPE);
  sigaddset(&failedWrites, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &failedWrites);
  // The set of signals has no effect without this flag, and an ignored signal would stay ignored
  // across exec.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&id_, "env", &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // Covers a failure to start env itself. If env cannot find the program, it exits with status
  // 127, which finish() returns.
  if (error != 0) throw std::runtime_error("cannot start env");
}

Process::~Process() {
  if (hasEnded()) return;
  kill(id_, SIGTERM);
  if (eventually([this] { return hasEnded(); })) return;
  kill(id_, SIGKILL);
  // SIGKILL cannot be caught, so this wait may block; it leaves no zombie behind.
  waitpid(id_, nullptr, 0);
}

std::string Process::output() const {
  return engine::readFile(outputPath_);
}

bool Process::prints(const std::string& text, std::chrono::milliseconds patience) {
  eventually([&] { return hasEnded() || output().find(text, outputSeen_) != std::string::npos; }, patience);
  // Searches once more, since the text may have come just before the program ended. If it is
  // missing, outputSeen_ stays where it was.
  const std::size_t place = output().find(text, outputSeen_);
  if (place == std::string::npos) return false;
  outputSeen_ = place + text.size();
  return true;
}

std::vector<pid_t> Process::children() const {
  std::vector<pid_t> children;
  std::error_code ended;
  // Linux lists children by the thread that started them, so the lists of all threads are joined.
  // If the process has gone, the error code leaves the loop empty.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(id_) + "/task", ended)) {
    std::ifstream list(thread.path() / "children");
    for (pid_t child = 0; list >> child;) children.push_back(child);
  }
  return children;
}

int Process::finish() {
  eventually([this] { return hasEnded(); });
  return status_.value_or(-1);
}

bool Process::hasEnded() {
  // Once status_ is set, waitpid is not called again: the number is free by then and could belong
  // to another process.
  if (int how = 0; !status_ && waitpid(id_, &how, WNOHANG) == id_) {
    status_ = WIFEXITED(how) ? WEXITSTATUS(how) : -1;
    if (WIFSIGNALED(how)) endingSignal_ = WTERMSIG(how);
  }
  return status_.has_value();
}

}  // namespace testing_support
