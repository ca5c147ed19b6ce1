#include "engine/sdl/Workers.h"

#include <algorithm>
#include <array>

#include <SDL_cpuinfo.h>

namespace engine::sdl {

constexpr unsigned kMostThreads = 6;

/// The pixel formats of which SDL keeps one record, shared by every surface in that format, that the jobs use: those
/// that the PNG decoder gives (RGB565 for a grey picture with a transparent grey; other greys and palettes come with a
/// record of their own), the one that pictures are converted to, and the font library's.
constexpr std::array kSharedFormats{SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGB565,
                                    SDL_PIXELFORMAT_ARGB8888};

Workers::Workers() {
  // SDL works out what the processor can do when it is first asked (by the first surface that a job makes, say), and
  // notes that down unguarded. Threads that asked at once could leave it noted without SSE2, and SDL then had no way
  // to convert sound: every sound but those in the mixer's own format failed to load, as "Unrecognized audio format".
  // So it is asked here, while this thread is the only one.
  SDL_SIMDGetAlignment();
  // SDL makes a format's record for the first surface that needs it, and frees it with the last, under a lock of its
  // own that ThreadSanitizer cannot see. A record that one worker had made and another read looked to it like a race,
  // which it reported now and then. Made here and kept while the threads run, the records are only ever found by them.
  for (const Uint32 format : kSharedFormats) formats_.emplace_back(SDL_AllocFormat(format));
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
  while (threads_.size() < count) {
    threads_.emplace_back([this](const std::stop_token& stop) {
      while (const auto job = take(stop)) job->finish();
    });
  }
}

void Workers::add(std::shared_ptr<Job> job) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(job));
  added_.notify_one();
}

void Workers::addUrgent(std::shared_ptr<Job> job) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_front(std::move(job));
  added_.notify_one();
}

std::shared_ptr<Job> Workers::take(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  if (!added_.wait(lock, stop, [this] { return !waiting_.empty(); })) return nullptr;
  auto job = std::move(waiting_.front());
  waiting_.pop_front();
  return job;
}

}  // namespace engine::sdl
