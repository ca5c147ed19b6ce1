#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dornquill::desktop {

inline constexpr const char* kUsage = R"(Usage: dornquill [OPTION]...
A cartoon surgery game for children. Play with the mouse or a finger; Escape goes back,
F11 switches between the window and the full screen, and Ctrl+Q quits.

  --fullscreen    fill the screen
  --content DIR   take the pictures and sounds from DIR: a folder named Qorv, or the folder that holds it
  --verbose       print the whole log, not only the warnings
  --help          print this text
  --version       print the version
)";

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
