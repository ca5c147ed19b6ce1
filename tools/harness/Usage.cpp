/*
 * Screens a tool's words before its work starts: a status tells the tool to stop and return it, an
 * empty result to go on.
 */
#include "tools/harness/Usage.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace dornquill {

constexpr int kWrongArgument = 2;

std::optional<int> Usage::answer(std::span<char* const> arguments) const {
  return answer({arguments.begin(), arguments.end()}, std::cout, std::cerr);
}

std::optional<int> Usage::answer(const std::vector<std::string_view>& words, std::ostream& out,
                                 std::ostream& errors) const {
  if (std::ranges::find(words, "--help") != words.end()) {
    out << text;  // standard output is flushed, and checked, at exit
    return 0;
  }
  for (const std::string_view word : words) {
    // "-x" is an option, while "-5" and a lone "-" pass as plain words, which the tool itself must
    // judge. The cast is needed because isdigit is undefined for negative char values.
    const bool isOption = word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
    if (isOption && std::ranges::find(options, word) == options.end()) {
      return refuse("unknown option \"" + std::string(word) + "\"", errors);
    }
  }
  return std::nullopt;
}

int Usage::refuse(std::string_view message, std::ostream& errors) const {
  errors << program << ": " << message << '\n' << text << std::flush;
  return kWrongArgument;
}

}  // namespace dornquill
