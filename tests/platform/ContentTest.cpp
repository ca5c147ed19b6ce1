/*
 * Checks the built content: pictures and sounds decode, sounds keep to the lengths in the source
 * tables, and the folder stays below a total size. builtFiles() supplies the paths to the three
 * tests, and soundLimits() ties the tables to the sounds by file name.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/graphics/PngSize.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/platform/Support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> builtFiles(std::string_view extension) {
  std::vector<fs::path> paths;
  for (const auto& file : fs::directory_iterator(DORNQUILL_CONTENT_DIR)) {
    if (file.path().string().ends_with(extension)) paths.push_back(file);
  }
  // Without this, a test that loops over no files would pass.
  EXPECT_FALSE(paths.empty());
  return paths;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  // getline gives no empty piece after a final separator, so a table that ends in a newline adds
  // no empty row.
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

/// The seconds that each voice line and effect may last, by file name.
std::map<std::string, double> soundLimits() {
  std::map<std::string, double> limits;
  for (const std::string table : {"voices.tsv", "effects.tsv"}) {
    const auto rows = split(readFile(DORNQUILL_SOURCE_DIR "/assets/sounds/" + table), '\n');
    const auto heads = split(rows.at(0), '\t');
    const auto column = std::ranges::find(heads, "max_seconds") - heads.begin();
    for (std::size_t row = 1; row < rows.size(); ++row) {
      const auto cells = split(rows[row], '\t');
      limits[cells.at(0)] = std::stod(cells.at(column));
    }
  }
  return limits;
}

TEST(Content, EveryPictureDecodes) {
  for (const fs::path& path : builtFiles(".png")) {
    EXPECT_NO_THROW(readPngSize(path)) << path;
    EXPECT_NO_THROW(sdl::decodePng(path)) << path;
  }
}

TEST(Content, EverySoundDecodesAndEndsInTime) {
  constexpr double kBytesPerSecond = 44100 * 4;
  const testing_support::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  // Mix_LoadWAV converts to the open device's format, so a device is needed although nothing is
  // played.
  const auto device = openSdlAudio();
  auto limits = soundLimits();
  for (const fs::path& path : builtFiles(".mp3")) {
    const sdl::Owned<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV(path.c_str()));
    ASSERT_TRUE(sound) << path;
    // The decoded size measures the time: 352800 bytes are 2 seconds of 16-bit stereo.
    const double seconds = sound->alen / kBytesPerSecond;
    EXPECT_GT(seconds, 0.02) << path;
    // Taking the entry out leaves, after the loop, just the limits whose sound was not found.
    if (const auto limit = limits.extract(path.filename())) {
      EXPECT_LE(seconds, limit.mapped()) << path;
    }
  }
  EXPECT_THAT(limits, testing::IsEmpty()) << "listed, and not built";
}

TEST(Content, IsUnder25Megabytes) {
  std::uintmax_t bytes = 0;
  // Any name ends with the empty suffix, so this takes in the whole folder.
  for (const fs::path& path : builtFiles("")) bytes += fs::file_size(path);
  EXPECT_LT(bytes, 25'000'000);
}

}  // namespace
}  // namespace engine
