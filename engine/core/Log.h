#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends the log elsewhere. Without a sink, warnings go to standard error and the rest is dropped.
void setLogSink(LogSink sink);

/// printf-style log lines, for the main thread.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

}  // namespace engine
