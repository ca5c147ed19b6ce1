/*
 * Builds gestures, waits and event queries on the base class's commands. Every down, move and up
 * takes a frame, so game time runs on during a gesture, while the queries only read recorded
 * events.
 */
#include "tools/harness/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dornquill {
namespace {

constexpr float kStride = 6;  ///< points that a drag covers in a frame

}  // namespace

void Player::tap(Vec2 point) {
  down(point);
  up(point);
}

void Player::tapOn(std::string_view picture) {
  const std::optional<Seen> seen = see(picture);
  if (!seen) throw std::runtime_error(std::string(picture) + " is not in sight");
  tap(seen->centre());
}

void Player::dragTo(Vec2 point) {
  const Vec2 start = finger().value_or(point);
  // Rounding up keeps each move within the stride: 20 points give ceil(20 / 6) = 4 moves of 5.
  // With no finger down the distance is 0, and one move is still sent.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance(start, point) / kStride)));
  for (int step = 1; step <= steps; ++step)
    move(mix(start, point, static_cast<float>(step) / static_cast<float>(steps)));
}

void Player::lift() {
  if (const std::optional<Vec2> point = finger()) up(*point);
}

void Player::drag(Vec2 from, Vec2 to) {
  down(from);
  dragTo(to);
  lift();
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the deadline, so it gets one test even with 0 seconds, and
  // success on the last frame counts.
  for (const double deadline = time() + seconds; !condition(); waitFrame()) {
    if (time() >= deadline) return false;
  }
  return true;
}

bool Player::waitForScene(SceneId id, double seconds) {
  return waitUntil([&] { return scene() == id && takesInput(); }, seconds);
}

std::vector<std::string> Player::subjects(std::string_view kind, double since) const {
  std::vector<std::string> found;
  // The binary search needs events in order of time; one exactly at `since` is included.
  for (auto event = std::ranges::lower_bound(events(), since, {}, &GameEvent::time); event != events().end(); ++event) {
    if (event->kind == kind) found.push_back(event->subject);
  }
  return found;
}

int Player::timesHeard(std::string_view sound, double since) const {
  return static_cast<int>(std::ranges::count(subjects("sound", since), sound));
}

}  // namespace dornquill
