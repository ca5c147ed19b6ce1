#include "tests/support/Scratch.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace testing_support {

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = std::filesystem::path(path()) / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

void TempFolder::writeBlankPicture(std::string_view name, int width, int height) const {
  using namespace std::string_literals;
  std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
  for (const int side : {width, height}) bytes += {0, 0, static_cast<char>(side >> 8), static_cast<char>(side)};
  write(name, bytes + "IEND\xae\x42\x60\x82");
}

LogCapture::LogCapture() {
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
    (level == engine::LogLevel::Warning ? warnings : infos).emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  engine::setLogSink(nullptr);
}

}  // namespace testing_support
