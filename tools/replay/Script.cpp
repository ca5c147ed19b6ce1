/*
 * Splits a script into lines, from a file that it opens and closes or from a descriptor that it is
 * lent. Bytes are read in chunks only when the buffer holds no whole line, and what follows a
 * line's end waits there for the next call.
 */
#include "tools/replay/Script.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace dornquill {
namespace {

[[noreturn]] void failToRead(const std::string& name) {
  // Kept first, because building the message may change errno.
  const int cause = errno;
  throw std::runtime_error("cannot read \"" + name + "\": " + std::strerror(cause));
}

int openToRead(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor == -1) failToRead(path);
  return descriptor;
}

}  // namespace

Script::Script(const std::string& path) : descriptor_(openToRead(path)), owned_(true), name_(path) {}

Script::~Script() {
  if (owned_) close(descriptor_);
}

std::optional<std::string> Script::nextLine() {
  ++lineNumber_;
  for (;;) {
    const std::size_t end = unread_.find('\n');
    // A line still without an end is measured too, so the buffer cannot grow without limit.
    if ((end == std::string::npos ? unread_.size() : end) > kLongestLine) {
      throw std::runtime_error("line " + std::to_string(lineNumber_) + ": longer than " + std::to_string(kLongestLine) +
                               " bytes");
    }
    // At the end of the input, a last line without a line break still counts.
    if (end != std::string::npos || ended_) {
      if (unread_.empty()) return std::nullopt;
      std::string line = unread_.substr(0, end);
      unread_.erase(0, end == std::string::npos ? end : end + 1);
      return line;
    }
    std::array<char, 4096> chunk{};
    const ssize_t length = read(descriptor_, chunk.data(), chunk.size());
    // A read that a signal interrupted falls through and is tried again.
    if (length == -1 && errno != EINTR) failToRead(name_);
    if (length == 0) ended_ = true;
    if (length > 0) unread_.append(chunk.data(), static_cast<std::size_t>(length));
  }
}

}  // namespace dornquill
