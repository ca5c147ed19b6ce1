#include "engine/core/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink logSink;

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
  if (!logSink && level == LogLevel::Info) return;
  std::array<char, 2048> line{};
  std::vsnprintf(line.data(), line.size(), format, arguments);
  if (logSink) {
    logSink(level, line.data());
  } else {
    std::fprintf(stderr, "warning: %s\n", line.data());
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
