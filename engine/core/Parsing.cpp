/*
 * Turns raw values from content files into checked ones, or throws FileError.
 */
#include "engine/core/Parsing.h"

#include <charconv>
#include <string>

#include "engine/core/Files.h"

namespace engine {

float checkedNumber(double number, std::string_view what, double low, double high) {
  // NaN fails both comparisons and so is refused along with the infinities, given finite bounds.
  if (number >= low && number <= high) return static_cast<float>(number);
  throw FileError(std::string(what) + " is out of range");
}

Color parseColor(std::string_view text) {
  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // from_chars stops at the first character that is not a hex digit, so the end must be reached as
  // well. Eight digits just fill 32 bits: FF800040 gives red 255, green 128, blue 0 and alpha 64.
  if (text.size() != 8 || std::from_chars(text.data(), end, bits, 16).ptr != end) {
    throw FileError("a colour is not written as RRGGBBAA");
  }
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
