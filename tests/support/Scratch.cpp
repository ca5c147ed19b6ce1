#include "tests/support/Scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace testing_support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "dornquill-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = std::filesystem::path(path_) / name;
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

LogCapture::~LogCapture() { engine::setLogSink(nullptr); }

}  // namespace testing_support
