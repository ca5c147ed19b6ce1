#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/sdl/Image.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Workers.h"
#include "tests/platform/Support.h"
#include "tests/support/Scratch.h"

namespace engine {
namespace {

using namespace testing;
using namespace testing_support;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

constexpr int kJobs = 12;  // more than there are workers, so that the main thread takes some too
constexpr int kRuns = 150;
constexpr int kRacingRuns = 20;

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
    _exit(1);
  }
  _exit(0);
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

/// 2 x 2 grey pixels with a transparent grey, which the decoder gives as RGB565.
constexpr std::string_view kGreyWithAKeyPng =
    "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\0\0\0\0\x57\xdd\x52\xf8\0\0\0\x02tRNS\0\0\x76\x93\xcd"
    "\x38\0\0\0\x0eIDAT\x78\xda\x63\x60\x68\x60\xf8\xef\0\0\x04\x44\x01\xc0\xf7\x02\xaf\xa9\0\0\0\0IEND\xae\x42\x60\x82"sv;

/// A small picture in each of the kinds that the decoder gives a pixel format for that SDL shares between surfaces.
std::vector<std::string> picturesOfEachKind(const testing_support::TempFolder& folder) {
  std::vector<std::string> paths;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 0, format));
    paths.push_back(folder.write(SDL_GetPixelFormatName(format), sdl::encodePng(*surface)));
  }
  paths.push_back(folder.write("grey", kGreyWithAKeyPng));
  return paths;
}

/// ThreadSanitizer keeps the stacks of only so many of a thread's last memory accesses, and reports a race whose
/// earlier access it has lost without that stack, where no suppression can match it: in the game, once a worker had
/// gone on to a large picture. This is work enough to lose them every time.
void forgetEarlierAccesses() {
  constexpr int kCells = 1 << 16;
  std::vector<int> scratch(kCells);
  volatile int* const cells = scratch.data();
  for (int pass = 0; pass < 8; ++pass) {
    for (int cell = 0; cell < kCells; ++cell) cells[cell] = cells[cell] + pass;
  }
}

/// Pictures of each kind decoded on all the workers at once, the first in the process. Removes the folder that they are
/// in, and ends the process with 0.
[[noreturn]] void decodeEachKindAtOnce(const testing_support::TempFolder& folder) {
  const std::vector<std::string> paths = picturesOfEachKind(folder);
  std::atomic<bool> started = false;
  std::atomic<std::size_t> bytes = 0;
  {
    sdl::Workers workers;
    std::vector<std::shared_ptr<sdl::Picture>> pictures;
    for (int job = 0; job < kJobs; ++job) {
      const std::string& path = paths[job % paths.size()];
      pictures.push_back(std::make_shared<sdl::Picture>(
          Texture::Kind::Picture, path, Size{2, 2},
          [&started, path] {
            while (!started) std::this_thread::yield();
            sdl::Surface surface = sdl::decodePng(path);
            forgetEarlierAccesses();
            return surface;
          },
          bytes));
      workers.add(pictures.back()->decoding());
    }
    std::this_thread::sleep_for(10ms);  // for each worker to take a job
    started = true;
    for (const auto& picture : pictures) picture->decoding()->finish();
  }
  std::filesystem::remove_all(folder.path());
  _exit(0);
}

// SDL keeps one record of each pixel format for all the surfaces in it, under a lock that ThreadSanitizer cannot see.
// A record that one worker made and another then read was a race to it, and one in so many was reported. Only under
// it does this test check anything, and the first surfaces of each format in a process are those that matter, so each
// run is a process of its own.
TEST(Workers, DecodeEachKindOfPictureAtOnceWithoutARace) {
#ifndef __SANITIZE_THREAD__
  GTEST_SKIP() << "for ThreadSanitizer";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const testing_support::TempFolder folder;
  for (int run = 0; run < kRacingRuns; ++run) {
    ASSERT_EXIT(decodeEachKindAtOnce(folder), ExitedWithCode(0), "") << "in run " << run;
  }
}

}  // namespace
}  // namespace engine
