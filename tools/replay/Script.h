#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace dornquill {

/// A script's lines, read as they are wanted: on standard input, someone may be typing them.
class Script {
 public:
  /// Far more than any command takes: a line that is longer is not one, and is not read to its end.
  static constexpr std::size_t kLongestLine = 65536;

  /// Standard input, or another descriptor that stays open while this lives.
  explicit Script(int descriptor) : descriptor_(descriptor) {}
  /// A file, opened here. Throws if it cannot be.
  explicit Script(const std::string& path);
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script();

  /// The next line, without its end; none after the last. Throws if the script cannot be read, or if the line is
  /// longer than any command.
  std::optional<std::string> nextLine();
  /// That of the line given last, from 1.
  int lineNumber() const { return lineNumber_; }

 private:
  int descriptor_;
  bool owned_ = false;
  std::string name_ = "standard input";
  std::string unread_;
  bool ended_ = false;
  int lineNumber_ = 0;
};

}  // namespace dornquill
