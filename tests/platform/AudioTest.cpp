/*
 * Drives the real mixer through SDL's disk driver, which puts its output into a file instead of a
 * sound card, and checks the samples found there. Tests write WAV files of one constant level, so
 * a sample's value tells which sounds were mixed into it. Playing goes through Audio to the
 * device; listening polls the output file until it has grown enough, then reads it whole. The
 * fixture's members depend on their order: the environment must name the driver and its file
 * before the device opens.
 */
#include <cstring>
#include <filesystem>
#include <span>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/sdl/Sdl.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/platform/Support.h"
#include "tests/support/Scratch.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;

constexpr int kRate = 44100;

struct Sample {
  std::int16_t left = 0;
  std::int16_t right = 0;
  bool operator==(const Sample&) const = default;
};

/// The real mixer, whose output SDL writes to a file at some twenty times the speed of sound.
class AudioTest : public Test {
 protected:
  /// A WAV file that holds one level.
  void writeSound(const std::string& name, Sample level, std::uint32_t length) const {
    const auto word = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36: 500 samples give
    // 2036. A Sample also serves to write two 16-bit fields at once: {1, 2} is PCM in stereo, {4,
    // 16} is 4 bytes a frame and 16 bits a channel.
    std::string bytes = "RIFF" + word(36 + 4 * length) + "WAVEfmt " + word(16) + word(Sample{1, 2}) + word(kRate) +
                        word(4 * kRate) + word(Sample{4, 16}) + "data" + word(4 * length);
    while (length-- > 0) bytes += word(level);
    folder.write(name, bytes);
  }

  /// Everything that has been played, once another `count` samples have.
  std::vector<Sample> listen(std::size_t count) const {
    // The extra quarter of a second, 11025 samples or 44100 bytes, gives earlier changes time to
    // reach the file, so even listen(0) waits for fresh output.
    const std::size_t enough = std::filesystem::file_size(outputPath) + (count + kRate / 4) * sizeof(Sample);
    EXPECT_TRUE(eventually([&] { return std::filesystem::file_size(outputPath) >= enough; }));
    const std::string bytes = readFile(outputPath);
    // The file may still be growing, so the division drops a last sample that is cut short.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    std::memcpy(static_cast<void*>(samples.data()), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
  }

  Sample level() const { return listen(0).back(); }

  testing_support::TempFolder folder;
  std::string outputPath = folder.path() + "/output.raw";
  ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
  ScopedVariable output{"SDL_DISKAUDIOFILE", outputPath};
  ScopedVariable delay{"SDL_DISKAUDIODELAY", "1"};
  LogCapture log;
  Files content{folder.path(), folder.path()};
  std::unique_ptr<AudioDevice> device = openSdlAudio(/*cacheBytes=*/1000);
  Audio audio{*device, content};
};

TEST_F(AudioTest, AFloodOfEffectsNeitherCutsNorBlocksAVoice) {
  constexpr int kVoiceLength = 3 * kRate;
  constexpr int kKinds = 20;
  writeSound("voice.wav", {1000, 0}, kVoiceLength);
  for (int kind = 0; kind < kKinds; ++kind) writeSound(std::to_string(kind), {0, 1}, kRate / 4);
  const auto flood = [this] {
    for (int i = 0; i < 200; ++i) audio.playEffect(std::to_string(i % kKinds));
  };

  flood();
  audio.playEffect("voice.wav");
  flood();

  const std::vector<Sample> heard = listen(kVoiceLength);
  EXPECT_EQ(std::ranges::count(heard, 1000, &Sample::left), kVoiceLength);
  // A copy adds 1 on the right, so the peak counts the copies that sound together: 60 allows three
  // of each kind, while all 400 plays at once would reach 400.
  EXPECT_LE(std::ranges::max(heard, {}, &Sample::right).right, 3 * kKinds) << "copies do not pile up";
}

TEST_F(AudioTest, EffectsLoopPauseFadeAndStopByTheirIds) {
  writeSound("left.wav", {1000, 0}, 500);
  writeSound("right.wav", {0, 1000}, 500);
  const SoundId ended = audio.playEffect("left.wav");
  EXPECT_EQ(level(), Sample{});

  const SoundId left = audio.playEffect("left.wav", Playback::Loop);
  audio.setEffectsVolume(0.5f);
  audio.playEffect("right.wav", Playback::Loop);
  // The id of a sound that has ended, like None, must stop neither of the two loops.
  audio.stopEffect(ended);
  audio.stopEffect(SoundId::None);
  EXPECT_EQ(level(), (Sample{500, 500}));

  audio.pauseAllEffects();
  EXPECT_EQ(level(), Sample{});
  audio.resumeAllEffects();
  audio.stopEffect(left);
  EXPECT_EQ(level(), (Sample{0, 500}));
  audio.stopAllEffects();
  EXPECT_EQ(level(), Sample{});
}

TEST_F(AudioTest, MusicLoopsWithoutASeamAndCanBeMuted) {
  const sdl::Owned<Mix_Chunk, Mix_FreeChunk> decoded(Mix_LoadWAV(DORNQUILL_CONTENT_DIR "/main screen.mp3"));
  const std::span tune(reinterpret_cast<const Sample*>(decoded->abuf), decoded->alen / sizeof(Sample));
  content.setSearchPaths({DORNQUILL_CONTENT_DIR});
  audio.playMusic("main screen.mp3");

  const std::vector<Sample> heard = listen(tune.size() + kRate);
  const auto ending = std::search(heard.begin(), heard.end(), tune.end() - 1000, tune.end());
  // Room for the 1000 samples of the ending and 5000 of the restart. If the ending was not found,
  // the distance is 0 and the test stops here, before the span below could run past the end.
  ASSERT_GE(heard.end() - ending, 6000);
  const auto alike = [](Sample a, Sample b) { return std::abs(a.left - b.left) <= 2; };
  EXPECT_TRUE(std::ranges::equal(std::span(ending + 1000, 5000), tune.first(5000), alike));

  audio.setMusicVolume(0);
  audio.playMusic("main screen.mp3");
  EXPECT_EQ(level(), Sample{});
}

TEST_F(AudioTest, ADamagedSoundWarnsOnce) {
  folder.write("effect.mp3", "no sound");
  folder.write("tune.mp3", "");
  for (int time = 0; time < 2; ++time) {
    audio.playEffect("effect.mp3");
    audio.playMusic("tune.mp3");
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("effect.mp3"), HasSubstr("tune.mp3")));
}

TEST(NoAudioDevice, IsSilenceAfterAWarning) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "absent");
  const LogCapture log;
  openSdlAudio()->playEffect(SoundId{1}, "anything.mp3", Playback::Loop);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
}  // namespace engine
