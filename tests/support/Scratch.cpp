/*
 * Gives tests files on disk, a record of the engine's log lines and a way to run a task without
 * root's rights. A LogCapture holds the engine's log sink from its construction to its
 * destruction. asNobody forks, and the child sends its answer through a pipe that the parent
 * drains before it collects the exit status.
 */
#include "tests/support/Scratch.h"

#include <array>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace testing_support {

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = std::filesystem::path(path()) / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

void TempFolder::writeBlankPicture(std::string_view name, int width, int height) const {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
  std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
  // Each side takes four bytes, highest first, with the upper two left zero, so 768 becomes 0, 0,
  // 3, 0 and 65535 is the limit.
  for (const int side : {width, height}) bytes += {0, 0, static_cast<char>(side >> 8), static_cast<char>(side)};
  write(name, bytes + "IEND\xae\x42\x60\x82");
}

LogCapture::LogCapture() {
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
    (level == engine::LogLevel::Warning ? warnings : infos).emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  // The sink holds this object's address, so it must go before the object does.
  engine::setLogSink(nullptr);
}

std::string asNobody(const std::function<std::string()>& task) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return "cannot make a pipe";
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return "cannot start a child process";
  }
  if (child == 0) {
    close(ends[0]);
    std::string outcome;
    // The groups change first, since a process that has given up root may no longer change them.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                           setresuid(kNobody, kNobody, kNobody) != 0)) {
      outcome = "cannot become nobody";
    } else {
      try {
        outcome = task();
      } catch (const std::exception& error) {
        outcome = error.what();
      }
    }
    for (std::size_t written = 0; written < outcome.size();) {
      const ssize_t count = ::write(ends[1], outcome.data() + written, outcome.size() - written);
      if (count < 0 && errno != EINTR) break;
      if (count > 0) written += static_cast<std::size_t>(count);
    }
    // Leaves without running the exit handlers or flushing the stdio buffers that were copied from
    // the parent.
    _exit(0);
  }
  // While the parent keeps a writing end open, its own read never sees the end of the data.
  close(ends[1]);
  std::string outcome;
  std::array<char, 4096> chunk{};
  // Reads to the end before waitpid: a child whose answer overfills the pipe would otherwise block
  // while the parent waits for it.
  for (ssize_t count = 0; (count = read(ends[0], chunk.data(), chunk.size())) != 0;) {
    if (count > 0) outcome.append(chunk.data(), static_cast<std::size_t>(count));
    if (count < 0 && errno != EINTR) break;
  }
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the child process failed";
  }
  return outcome;
}

}  // namespace testing_support
