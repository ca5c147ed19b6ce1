/*
 * The free functions reach the engine's parts through one pointer, which is set only while an
 * engine exists. Tasks queued from other threads run at the start of the next frame, ahead of the
 * director.
 */
#include "engine/Engine.h"

#include <cassert>
#include <mutex>
#include <vector>

namespace engine {
namespace {

Engine* running = nullptr;

std::mutex tasksMutex;
std::vector<std::function<void()>> tasks;

std::vector<std::function<void()>> takeTasks() {
  const std::scoped_lock lock(tasksMutex);
  // Emptying the queue in one go lets the tasks run without the lock, so a task may queue another,
  // which waits for the next frame.
  return std::exchange(tasks, {});
}

}  // namespace

Engine::Engine(Platform world) : platform(std::move(world)) {
  assert(!running);
  running = this;
}

Engine::~Engine() {
  // Tasks still waiting are dropped without being run.
  takeTasks();
  running = nullptr;
}

void Engine::runFrame() {
  for (const auto& task : takeTasks()) task();
  director.runFrame();
}

Audio& audio() {
  return running->audio;
}
Dice& dice() {
  return running->dice;
}
Director& director() {
  return running->director;
}
Files& files() {
  return running->files;
}
Graphics& graphics() {
  return running->platform.graphics;
}
Host& host() {
  return running->platform.host;
}
Store& store() {
  return running->platform.store;
}
TextureCache& textures() {
  return running->textures;
}

void runOnMainThread(std::function<void()> task) {
  const std::scoped_lock lock(tasksMutex);
  tasks.push_back(std::move(task));
}

}  // namespace engine
