/*
 * Reads a picture's width and height from the start of a PNG file, then checks that its end is
 * there too. The steps share one stream and depend on its position: the sides follow directly
 * after the opening bytes. Pixel data is not examined.
 */
#include "engine/graphics/PngSize.h"

#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/core/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes, at which a plain C string would end.
constexpr auto kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kClosing = "IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t kLongestSide = 8192;

bool continuesWith(std::istream& file, std::string_view expected) {
  std::string bytes(expected.size(), '\0');
  return file.read(bytes.data(), std::ssize(bytes)) && bytes == expected;
}

float readSide(std::istream& file) {
  std::uint32_t pixels = 0;
  // The highest byte comes first: 0, 0, 2, 0 makes 512. Past the end get() returns -1, which
  // counts as 255; the failed stream then cannot pass the closing check, even if the side looks
  // possible.
  for (int byte = 0; byte < 4; ++byte) pixels = pixels << 8 | static_cast<std::uint8_t>(file.get());
  if (pixels == 0 || pixels > kLongestSide) throw FileError("the picture has an impossible size");
  return static_cast<float>(pixels);
}

}  // namespace

Size readPngSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FileError("the file cannot be read");
  if (!continuesWith(file, kOpening)) throw FileError("not a PNG picture");
  // Braces evaluate from left to right, so the width is read before the height, as the file has
  // them.
  const Size size{readSide(file), readSide(file)};
  file.seekg(-std::ssize(kClosing), std::ios::end);
  if (!continuesWith(file, kClosing)) throw FileError("the picture is cut short");
  return size;
}

}  // namespace engine
