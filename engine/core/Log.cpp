/*
 * Formats printf-style lines and hands each to the installed sink or to standard error. The public
 * functions just wrap their variable arguments for write(), which does the work. The sink is
 * shared by the whole program and kept without a lock, hence the rule about the main thread.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogSink logSink;

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
  // Leaves before the cost of formatting a line that nobody would get.
  if (!logSink && level == LogLevel::Info) return;
  std::string line(255, '\0');
  va_list again;
  // The first vsnprintf uses up `arguments`, so a second pass needs its own copy, taken
  // beforehand.
  va_copy(again, arguments);
  const int length = std::vsnprintf(line.data(), line.size() + 1, format, arguments);
  if (length < 0) {
    line = format;
  } else {
    // A long path is no reason to lose the cause at the end of the line.
    if (static_cast<std::size_t>(length) > line.size()) {
      // vsnprintf returns the full length even when it cuts the text: a line of 300 characters
      // overflows the first 255, and is formatted again at 300.
      line.resize(static_cast<std::size_t>(length));
      std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    line.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  if (logSink) {
    logSink(level, line);
  } else {
    std::fprintf(stderr, "warning: %s\n", line.c_str());
  }
}

}  // namespace

void setLogSink(LogSink sink) {
  logSink = std::move(sink);
}

void logInfo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Info, format, arguments);
  va_end(arguments);
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  write(LogLevel::Warning, format, arguments);
  va_end(arguments);
}

}  // namespace engine
