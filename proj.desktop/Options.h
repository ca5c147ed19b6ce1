#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dornquill::desktop {

struct Options {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  bool verbose = false;
  std::optional<std::string> content;
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program's name. Throws UsageError.
Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace dornquill::desktop
