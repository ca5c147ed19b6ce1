#include "tools/harness/Usage.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

namespace dornquill {

constexpr int kWrongArgument = 2;

std::optional<int> Usage::answer(std::span<char* const> arguments) const {
  const std::vector<std::string_view> words(arguments.begin(), arguments.end());
  if (std::ranges::find(words, "--help") != words.end()) {
    std::cout << text;  // standard output is flushed, and checked, at exit
    return 0;
  }
  for (const std::string_view word : words) {
    const bool isOption = word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
    if (isOption && std::ranges::find(options, word) == options.end()) {
      return refuse("unknown option \"" + std::string(word) + "\"");
    }
  }
  return std::nullopt;
}

int Usage::refuse(std::string_view message) const {
  std::cerr << program << ": " << message << '\n' << text << std::flush;
  return kWrongArgument;
}

}  // namespace dornquill
