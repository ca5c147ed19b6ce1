#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdl/Sdl.h"

namespace engine::sdl {

/// Work that is done once, by whichever thread comes first.
class Job {
 public:
  /// `work` must not throw.
  explicit Job(std::function<void()> work) : work_(std::move(work)) {}

  /// Does the work, or waits for the thread that is doing it.
  void finish() {
    std::call_once(done_, [this] {
      work_();
      finished_ = true;
    });
  }
  /// Whether the work has been done, without waiting for it. What it made may be used once this is true.
  bool isFinished() const { return finished_; }
  /// Makes sure that the work is not being done and never will be.
  void cancel() {
    std::call_once(done_, [] {});
  }

 private:
  std::function<void()> work_;
  std::once_flag done_;
  std::atomic<bool> finished_ = false;
};

/// Threads that get jobs done before the main thread needs them.
class Workers {
 public:
  Workers();

  void add(std::shared_ptr<Job> job);
  /// Puts a job ahead of those that are waiting.
  void addUrgent(std::shared_ptr<Job> job);

 private:
  std::shared_ptr<Job> take(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::shared_ptr<Job>> waiting_;
  /// SDL's records of the pixel formats that the jobs use, made before the threads start and kept until they stop.
  std::vector<Owned<SDL_PixelFormat, SDL_FreeFormat>> formats_;
  std::vector<std::jthread> threads_;
};

}  // namespace engine::sdl
