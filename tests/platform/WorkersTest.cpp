#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Workers.h"
#include "tests/platform/Support.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;
using namespace std::chrono_literals;

constexpr int kJobs = 12;  // more than there are workers, so that the main thread takes some too
constexpr int kRuns = 150;

/// Pictures decoded on all the workers at once, as SDL's first work in the process, then a mono sound, which the mixer
/// turns into stereo. Ends the process: with 0 if the sound loads.
[[noreturn]] void decodeAtOnceThenLoadAMonoSound() {
  std::atomic<bool> started = false;
  {
    sdl::Workers workers;
    std::vector<std::shared_ptr<sdl::Job>> jobs;
    for (int job = 0; job < kJobs; ++job) {
      jobs.push_back(std::make_shared<sdl::Job>([&started] {
        while (!started) std::this_thread::yield();
        sdl::decodePng(DORNQUILL_CONTENT_DIR "/hidden.png");
      }));
      workers.add(jobs.back());
    }
    std::this_thread::sleep_for(10ms);  // for each worker to take a job
    started = true;
    for (const auto& job : jobs) job->finish();
  }
  try {
    openSdlAudio()->playEffect(SoundId{1}, DORNQUILL_CONTENT_DIR "/light On.mp3", Playback::Once);
  } catch (const FileError& error) {
    std::fputs(error.what(), stderr);
    std::_Exit(1);
  }
  std::_Exit(0);
}

// SDL notes down what the processor can do when it is first asked, unguarded, and workers that asked at once could
// leave it unable to convert sound. That went wrong in about one run in 25 on the machine where it was found, and can
// only go wrong once in a process, so each run is a process of its own.
TEST(Workers, LeaveSdlAbleToConvertSound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  for (int run = 0; run < kRuns; ++run) {
    ASSERT_EXIT(decodeAtOnceThenLoadAMonoSound(), ExitedWithCode(0), "") << "in run " << run;
  }
}

}  // namespace
}  // namespace engine
