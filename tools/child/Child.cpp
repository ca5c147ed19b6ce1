/*
 * Turns dice rolls into touches, key presses, pauses and trips out of the app, all carried out by
 * the player. act picks one kind of gesture; the helpers choose a point, falling back from hinted
 * places to visible things to anywhere on the screen. The finger's state is kept by the player and
 * may last from one act to the next, so each gesture must cope with a finger that is already down.
 */
#include "tools/child/Child.h"

#include <algorithm>

#include "tools/walkthrough/Hints.h"

namespace dornquill {
namespace {

constexpr float kUnderTopBar = 905;
constexpr int kOtherKey = 59;

}  // namespace

void Child::act() {
  // The limits are running totals: 25 in 100 are taps, 35 drags, 18 scribbles, 7 lifts, 3 keys, 2
  // trips out of the app and 10 pauses.
  const int roll = dice_.roll(1, 100);
  if (roll <= 25) {
    press(chance(50) ? somethingHinted() : somethingSeen());
    lift();
  } else if (roll <= 60) {
    // She sets off as the hints show, and may or may not get there.
    press(chance(70) ? somethingHinted() : somethingSeen());
    player_.wait(dice_.between(0, 0.3f));
    // The finger is surely there, since press has just put it down. A share of 1 goes all the way
    // to the hint, and a smaller one stops short.
    moveTo(mix(*player_.finger(), somethingHinted(), chance(70) ? 1 : dice_.between(0, 1)), dice_.roll(1, 25));
    if (chance(60)) lift();
  } else if (roll <= 78) {
    scribble();
  } else if (roll <= 85) {
    lift();
  } else if (roll <= 88) {
    pressKey();
  } else if (roll <= 90) {
    leaveTheApp();
  } else {
    player_.wait(dice_.between(0, chance(80) ? 0.5f : 3));
  }
}

Vec2 Child::anywhere() {
  return {dice_.between(0, kDesignSize.width), dice_.between(0, kDesignSize.height)};
}

Vec2 Child::somethingSeen() {
  std::vector<Seen> things = seeAll();
  // Particles and things wider than 700 are no targets.
  std::erase_if(things, [](const Seen& seen) { return seen.name.starts_with("particle-") || seen.box.width > 700; });
  if (things.empty() || chance(20)) return anywhere();
  const Rect box = things[dice_.next() % things.size()].box;
  return chance(40) ? box.centre() : Vec2{dice_.between(box.x, box.right()), dice_.between(box.y, box.top())};
}

Vec2 Child::somethingHinted() {
  const std::vector<Vec2> places = hintedPlaces();
  return places.empty() ? somethingSeen() : places[dice_.next() % places.size()];
}

void Child::press(Vec2 point) {
  // Ends any touch under way, so that a second press never comes without a release between.
  lift();
  if (!roams_) point.y = std::min(point.y, kUnderTopBar);
  ++eventCount_;
  player_.down(point);
}

void Child::moveTo(Vec2 point, int moves) {
  // Needs a finger that is down. With 4 moves it goes a quarter of the way each time, and the last
  // lands on the point itself.
  const Vec2 start = *player_.finger();
  for (int move = 1; move <= moves; ++move) {
    player_.move(mix(start, point, static_cast<float>(move) / static_cast<float>(moves)));
  }
  eventCount_ += moves;
}

void Child::lift() {
  if (!player_.finger()) return;
  ++eventCount_;
  // A finger does not always come up just where it last moved to.
  player_.up(*player_.finger() + (chance(15) ? Vec2{dice_.between(-150, 150), dice_.between(-150, 150)} : Vec2{}));
}

void Child::scribble() {
  if (!player_.finger()) press(somethingSeen());
  const Vec2 middle = chance(50) ? *player_.finger() : somethingSeen();
  const float reach = dice_.between(5, 250);
  for (int stroke = dice_.roll(1, 8); stroke > 0; --stroke) {
    moveTo(middle + Vec2{dice_.between(-reach, reach), dice_.between(-reach, reach)}, dice_.roll(1, 8));
  }
}

void Child::pressKey() {
  if (!roams_) return;
  ++eventCount_;
  player_.key(chance(80) ? kKeyBack : kOtherKey);
}

void Child::leaveTheApp() {
  player_.background();
  if (chance(50)) lift();
  player_.wait(dice_.between(0, 0.2f));
  player_.foreground();
  // Counts leaving and returning; a lift in between has counted itself.
  eventCount_ += 2;
}

}  // namespace dornquill
