#include "tools/walkthrough/Hints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/TopBarScene.h"
#include "widgets/HintAnimation.h"

namespace dornquill {
namespace {

constexpr int kWatchedFrames = 140;
/// A one-way slide's pass, and a few frames more.
constexpr std::size_t kPassFrames = 65;
constexpr Vec2 kFingertip{12, 2};
/// The middle of a hand's cuff: the hand points from there through its fingertip.
constexpr Vec2 kCuff{72, 132};
constexpr Vec2 kArrowTip{35, 88};
/// The middle of the arrow's tail: it points from there through its tip.
constexpr Vec2 kArrowTail{35, 0};
constexpr float kShortestSlide = 15;
constexpr float kRubReach = 12;
constexpr int kRubs = 16;
/// A child pushes a tool on past the tip of an arrow, towards what it points at, by this many steps of this length.
constexpr int kPushSteps = 8;
constexpr float kPushStep = 6;
/// How far a pulsing picture's centre may stray, and how much it must grow.
constexpr float kPulseCentreDrift = 1;
constexpr float kPulseGrowth = 1.04f;

/// The working end of a tool's picture, which is what a player brings to a target.
struct ToolTip {
  std::string_view picture;
  Vec2 pixel;
};

constexpr auto kToolTips = std::to_array<ToolTip>({
    {"laser.png", {-49, 95}},  // the spark at the end of the beam
    {"p2_laser.png", {-51, 100}},
    {"tube_use.png", {10, 15}},
    {"p2_pimpals_remover.png", {18, 20}},
    {"p2_bud.png", {30, 18}},
    {"syringe_3.png", {9, 122}},
    {"syringe_4.png", {9, 122}},
    {"lipsInjectionUse1.png", {175, 120}},
    {"phase2_tool2_use_cutter.png", {40, 312}},
    {"Tube_use_nose.png", {16, 240}},
    {"p1pencil_icon_use_nose.png", {9, 14}},
    {"lipsInjectionUse4.png", {175, 120}},
    {"ph5_tool_use4.png", {242, 9}},
    {"ph5_tool_use5.png", {309, 27}},
    {"ph5_tool_use6.png", {180, 55}},
    {"ph5_tool_use9.png", {140, 10}},
});

/// Follows the tip of a bobbing pointer, and keeps the place where it reaches furthest.
void track(std::optional<Vec2>& furthest, const Seen& pointer, Vec2 tipPixel) {
  const Vec2 tip = pointer.pixel(tipPixel);
  const bool hasJumped = furthest && distance(*furthest, tip) > 30;
  if (!furthest || hasJumped || distance(tip, pointer.centre()) > distance(*furthest, pointer.centre())) furthest = tip;
}

/// The unit step along which a drawn pointer points, from a pixel at its back through the pixel at its tip.
Vec2 wayOf(const Seen& pointer, Vec2 backPixel, Vec2 tipPixel) {
  const Vec2 back = pointer.pixel(backPixel);
  const Vec2 tip = pointer.pixel(tipPixel);
  return (tip - back) * (1 / distance(tip, back));
}

/// How far along a line it enters a box and leaves it again.
struct Course {
  float enters = 0;
  float leaves = std::numeric_limits<float>::infinity();
};

/// The course through a box of the line from `from` on in the unit direction `way`; none if it misses the box.
std::optional<Course> courseThrough(const Rect& box, Vec2 from, Vec2 way) {
  Course course;
  const auto clip = [&](float start, float step, float low, float high) {
    if (step == 0) {
      if (start < low || start > high) course.leaves = -1;
      return;
    }
    const float toLow = (low - start) / step;
    const float toHigh = (high - start) / step;
    course.enters = std::max(course.enters, std::min(toLow, toHigh));
    course.leaves = std::min(course.leaves, std::max(toLow, toHigh));
  };
  clip(from.x, way.x, box.x, box.right());
  clip(from.y, way.y, box.y, box.top());
  if (course.enters > course.leaves) return std::nullopt;
  return course;
}

/// A turned hand stands beside what it points at, and lies on the pictures under its cuff. The child touches the
/// first other picture that its pointing line meets, half-way along the line's course through it in the window; the
/// fingertip if the line meets none.
Vec2 pointedAt(const Seen& hand, const std::vector<Seen>& pictures) {
  const Vec2 fingertip = hand.pixel(kFingertip);
  const Vec2 cuff = hand.pixel(kCuff);
  const Vec2 way = wayOf(hand, kCuff, kFingertip);
  const std::optional<Course> inWindow = courseThrough({0, 0, kDesignSize.width, kDesignSize.height}, fingertip, way);
  if (!inWindow) return fingertip;
  std::optional<Course> nearest;
  for (const Seen& picture : pictures) {
    const bool isHint = picture.name == kRingPicture || picture.name == kArrowPicture || picture.name == kHandPicture;
    if (picture.isText || isHint || picture.opacity == 0 || picture.box.contains(cuff)) continue;
    std::optional<Course> course = courseThrough(picture.box, fingertip, way);
    if (!course) continue;
    course->leaves = std::min(course->leaves, inWindow->leaves);
    if (course->enters > course->leaves) continue;
    // The nearest; of those that it meets at once, the one that it leaves first.
    if (!nearest || std::pair(course->enters, course->leaves) < std::pair(nearest->enters, nearest->leaves)) {
      nearest = course;
    }
  }
  if (!nearest) return fingertip;
  return fingertip + way * mix(nearest->enters, nearest->leaves, 0.5f);
}

/// The slide that a fingertip's trail makes, if it goes anywhere.
std::optional<Slide> slideOf(const std::vector<Vec2>& trail) {
  const auto furthestFrom = [&](Vec2 point) {
    return std::ranges::max(trail, {}, [point](Vec2 other) { return distance(point, other); });
  };
  const Vec2 to = furthestFrom(trail.front());
  const Vec2 from = furthestFrom(to);
  if (distance(from, to) < kShortestSlide) return std::nullopt;

  int forward = 0;
  int back = 0;
  for (std::size_t index = 1; index < trail.size(); ++index) {
    const float gain = distance(trail[index - 1], to) - distance(trail[index], to);
    forward += gain > 0 ? 1 : 0;
    back += gain < 0 ? 1 : 0;
  }
  const bool bothWays = std::min(forward, back) > kWatchedFrames / 4;
  return bothWays || forward > back ? Slide{from, to, bothWays} : Slide{to, from, false};
}

/// From the finger to the tip of the tool that it holds; nothing for a tool that works where the finger is.
Vec2 reachOfTool(Vec2 finger) {
  for (const ToolTip& tip : kToolTips) {
    const std::optional<Seen> tool = see(tip.picture);
    if (tool && tool->opacity == kOpaque) return tool->pixel(tip.pixel) - finger;
  }
  return {};
}

/// A picture in sight, and the narrowest and widest that it was while watched.
struct Watched {
  Seen first;
  float narrowest;
  float widest;
};

/// The checklist's button pulses in every scene, whatever the step.
constexpr std::string_view kChecklistButton = "Injury_Small_Borad.png";

/// Whether a picture is a tool or a button, which may pulse to show the next action.
bool mayPulseAsHint(const Seen& seen) {
  return !seen.isText && seen.name != kRingPicture && seen.name != kArrowPicture && seen.name != kHandPicture &&
         seen.name != kChecklistButton;
}

/// Notes each picture's width in this frame, against where it was when the watch began.
void measure(std::vector<Watched>& watched, const std::vector<Seen>& now) {
  if (watched.empty()) {
    for (const Seen& seen : now) {
      if (mayPulseAsHint(seen)) watched.push_back({seen, seen.box.width, seen.box.width});
    }
    return;
  }
  for (Watched& picture : watched) {
    const auto same = std::ranges::find_if(now, [&](const Seen& seen) {
      return seen.name == picture.first.name && distance(seen.centre(), picture.first.centre()) <= kPulseCentreDrift;
    });
    if (same == now.end()) continue;
    picture.narrowest = std::min(picture.narrowest, same->box.width);
    picture.widest = std::max(picture.widest, same->box.width);
  }
}

std::optional<Seen> frontMostPulsing(const std::vector<Watched>& watched) {
  const auto grew = [](const Watched& picture) {
    return picture.first.opacity == kOpaque && picture.widest > picture.narrowest * kPulseGrowth;
  };
  const auto last = std::ranges::find_if(watched.rbegin(), watched.rend(), grew);
  if (last == watched.rend()) return std::nullopt;
  return last->first;
}

/// Where a rub about a place goes: from side to side first, then across it the other ways, as a child works a tool
/// about the spot that a hint shows until it takes.
Vec2 rubReach(int rub) {
  constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
  const float angle = static_cast<float>(rub / 2 % 4) * kEighthTurn + (rub % 2 == 0 ? 0 : 4 * kEighthTurn);
  return Vec2{std::cos(angle), std::sin(angle)} * kRubReach;
}

void rubAt(Player& player, Vec2 place) {
  for (int rub = 0; rub < kRubs && player.takesInput(); ++rub) player.dragTo(place + rubReach(rub));
}

/// Pushes the working end of the tool in hand on from a place, step by step along `ahead`, working it from side to side
/// across that way, for as long as the tool follows the finger with the reach that it had when it was brought there.
void pushOn(Player& player, Vec2 place, Vec2 ahead, Vec2 reach) {
  const Vec2 across{-ahead.y, ahead.x};
  for (int step = 1; step <= kPushSteps && player.takesInput(); ++step) {
    if (!player.finger() || distance(reachOfTool(*player.finger()), reach) > 1) return;
    const Vec2 on = place + ahead * (kPushStep * static_cast<float>(step));
    player.dragTo(on + across * kRubReach);
    player.dragTo(on - across * kRubReach);
  }
}

/// Rubs at a ring. A tool that follows the finger there, as one left in hand does, rubs by its working end instead.
void rubAtRing(Player& player, Vec2 ring) {
  player.down(ring);
  Vec2 aim = ring;
  Vec2 firstReach;
  for (int rub = 0; rub < kRubs && player.takesInput(); ++rub) {
    player.dragTo(aim + Vec2{rub % 2 == 0 ? kRubReach : -kRubReach, 0});
    const Vec2 reach = reachOfTool(*player.finger());
    if (rub == 0) firstReach = reach;
    if (rub == 1 && reach != Vec2{} && distance(reach, firstReach) < 1) aim = ring - reach;
  }
}

}  // namespace

std::vector<Vec2> hintedPlaces() {
  std::vector<Vec2> places;
  for (const Seen& seen : seeAll()) {
    if (seen.name == kRingPicture) places.push_back(seen.centre());
    if (seen.name == kArrowPicture) places.push_back(seen.pixel(kArrowTip));
    if (seen.name == kHandPicture) places.push_back(seen.pixel(kFingertip));
  }
  return places;
}

Hints watchHints(Player& player) {
  Hints hints;
  std::vector<Vec2> trail;
  std::vector<Watched> watched;
  bool isHandInSight = false;
  std::optional<Seen> turnedHand;
  std::vector<Seen> aroundTurnedHand;
  const auto watchFrame = [&] {
    player.waitFrame();
    const std::vector<Seen> now = seeAll();
    measure(watched, now);
    hints.rings.clear();
    isHandInSight = false;
    for (const Seen& seen : now) {
      if (seen.name == kRingPicture) {
        hints.rings.push_back(seen.centre());
      } else if (seen.name == kArrowPicture) {
        track(hints.arrow, seen, kArrowTip);
        hints.arrowWay = wayOf(seen, kArrowTail, kArrowTip);
      } else if (seen.name == kHandPicture && seen.toWindow.xAxis.y != 0) {
        track(hints.panelHand, seen, kFingertip);
        turnedHand = seen;
        aroundTurnedHand = now;
      } else if (seen.name == kHandPicture) {
        trail.push_back(seen.pixel(kFingertip));
        isHandInSight = true;
      }
    }
  };
  for (int frame = 0; frame < kWatchedFrames; ++frame) watchFrame();
  // A hand that sits out a slide's first pass comes into sight late: its next pass is watched to the end.
  if (isHandInSight && trail.size() < kPassFrames && slideOf(trail)) {
    for (std::size_t frame = 0; frame < kPassFrames && isHandInSight; ++frame) watchFrame();
  }
  if (!trail.empty()) {
    hints.slide = slideOf(trail);
    if (!hints.slide) hints.tappingHand = trail.back();
  }
  if (turnedHand) hints.pointedAt = pointedAt(*turnedHand, aroundTurnedHand);
  hints.pulsing = frontMostPulsing(watched);
  return hints;
}

void carryTo(Player& player, Vec2 target, Vec2 ahead) {
  player.dragTo(mix(player.finger().value_or(target), target, 0.5f));
  player.pose();
  const Vec2 reach = reachOfTool(player.finger().value_or(target));
  target = target - reach;
  player.dragTo(target);
  player.pose();
  rubAt(player, target);
  if (ahead != Vec2{} && reach != Vec2{}) pushOn(player, target, ahead, reach);
}

void followSlide(Player& player, const Slide& slide) {
  player.dragTo(slide.from);
  player.dragTo(mix(slide.from, slide.to, 0.5f));
  player.pose();
  player.dragTo(slide.to);
  if (slide.bothWays) player.dragTo(slide.from);
}

void pickAndCarry(Player& player, Vec2 tool) {
  player.down(tool);
  const Hints next = watchHints(player);
  if (next.slide) {
    followSlide(player, *next.slide);
  } else if (!next.rings.empty()) {
    carryTo(player, next.rings.front());
  } else if (next.arrow) {
    carryTo(player, *next.arrow, next.arrowWay);
  }
}

void followHints(Player& player) {
  const SceneId scene = player.scene();
  const Hints hints = watchHints(player);
  player.pose();
  // What was seen while the scene changed belongs partly to one that has gone.
  if (player.scene() != scene) return player.lift();
  if (hints.slide) {
    player.down(hints.slide->from);
    followSlide(player, *hints.slide);
  } else if (hints.tappingHand) {
    player.down(*hints.tappingHand);
  } else if (!hints.rings.empty()) {
    rubAtRing(player, hints.rings.front());
  } else if (hints.pointedAt || hints.arrow) {
    pickAndCarry(player, hints.pointedAt ? *hints.pointedAt : *hints.arrow);
  } else if (hints.pulsing && hints.pulsing->name == kNextButtonPicture) {
    player.tap(hints.pulsing->centre());
  } else if (hints.pulsing) {
    pickAndCarry(player, hints.pulsing->centre());
  }
  player.lift();
}

}  // namespace dornquill
