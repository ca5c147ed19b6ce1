#pragma once

#include <iostream>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dornquill {

/// How a tool answers for its arguments: the same way in each of them.
struct Usage {
  std::string_view program;                 ///< its name, which starts each message
  std::string_view text;                    ///< printed for --help, and after a message about a wrong argument
  std::vector<std::string_view> options{};  ///< those that it takes besides --help

  /// For a tool to call before it does anything else. With --help anywhere among the arguments, prints the text on
  /// standard output and gives 0; else, with an option that it does not take, refuses it and gives 2. Otherwise
  /// nothing. A word that starts with "-" is an option, unless a digit follows: that is a negative number.
  std::optional<int> answer(std::span<char* const> arguments) const;
  /// The same, printing on the streams given.
  std::optional<int> answer(const std::vector<std::string_view>& words, std::ostream& out, std::ostream& errors) const;
  /// Prints the message, then the text, on standard error. Gives 2, the status of a wrong argument.
  int refuse(std::string_view message, std::ostream& errors = std::cerr) const;
};

}  // namespace dornquill
