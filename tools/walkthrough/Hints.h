#pragma once

#include <optional>
#include <vector>

#include "tools/harness/Player.h"

/// Reading the game's hints off the screen, and doing what they show.
namespace dornquill {

/// The way of a sliding fingertip.
struct Slide {
  Vec2 from;
  Vec2 to;
  bool bothWays = false;
};

/// The hints that were on the screen, in the window's frame.
struct Hints {
  std::optional<Slide> slide;
  std::optional<Vec2> tappingHand;  ///< the fingertip of an upright hand that blinks or taps
  std::optional<Vec2> panelHand;    ///< the fingertip of a turned hand, where it reaches furthest
  std::optional<Vec2> pointedAt;    ///< where a child touches what that hand points at
  std::optional<Vec2> arrow;        ///< the tip, where it reaches furthest
  Vec2 arrowWay;                    ///< the unit step that the arrow points along, in the window
  std::vector<Vec2> rings;
  std::optional<Seen> pulsing;  ///< the front-most picture that grows and shrinks in place: a tool or a button
};

/// Every place that a hint points at in this frame.
std::vector<Vec2> hintedPlaces();

/// Watches for as long as the slowest hint takes to show itself in full.
Hints watchHints(Player& player);

/// Takes the tool in hand to a target, tip first, and rubs there a little, as a child does; then, along the way that an
/// arrow there points, pushes a tool's working end on towards what the arrow points at.
void carryTo(Player& player, Vec2 target, Vec2 ahead = {});
/// Takes the finger that is down to the start of a slide and along it.
void followSlide(Player& player, const Slide& slide);
/// Puts the finger down on a tool and takes it where the next hint shows.
void pickAndCarry(Player& player, Vec2 tool);

/// One move, from finger down to finger up: follows a slide, rubs at a ring, taps at a tapping hand, or picks up what
/// is pointed at and takes it where the next hint shows. With none of these, it presses a pulsing next button, or
/// takes up a pulsing tool.
void followHints(Player& player);

}  // namespace dornquill
