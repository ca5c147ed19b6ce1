/*
 * Gives the platform tests a timed wait, an environment variable that is put back afterwards, and
 * pictures as plain arrays of colours that can be loaded, saved and compared.
 */
#include "tests/platform/Support.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sdl/Image.h"

/// Mesa and D-Bus keep memory to the end, and Mesa is unloaded by then, so that no suppression can name it.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "detect_leaks=0";
}

namespace testing_support {

using namespace engine;
using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The time is checked before the condition, so with no patience at all the condition is never
  // tried.
  for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
    if (condition()) return true;
  }
  return false;
}

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
  // Kept before setenv replaces it. A variable that was not set leaves before_ empty, and the
  // destructor then removes it instead of setting it to nothing.
  if (const char* before = std::getenv(name_.c_str())) before_ = before;
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable() {
  if (before_) {
    setenv(name_.c_str(), before_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

Pixels Pixels::load(const std::string& pngPath) {
  // Converted so that the bytes of a pixel lie as red, green, blue, alpha, whatever the file
  // holds. Rows of four-byte pixels have no padding, so they can be copied as one run.
  const sdl::Surface rgba(SDL_ConvertSurfaceFormat(sdl::decodePng(pngPath).get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* first = static_cast<const Color*>(rgba->pixels);
  return {rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->w} * rgba->h}};
}

void Pixels::save(const std::string& pngPath) {
  // The surface borrows the memory of colors, which must outlive it.
  const sdl::Surface rgba(
      SDL_CreateRGBSurfaceWithFormatFrom(colors.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  writeFile(pngPath, sdl::encodePng(*rgba));
}

int difference(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace testing_support
