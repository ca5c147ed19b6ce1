#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Layout.h"

namespace engine {
class SkeletonAnimation;
}

namespace dornquill {

/// The design scale: the window's size over the design frame's. Start-up makes the two equal, so places need no factor.
float POSX();
float POSY();

/// A new sprite under `parent`. Under a layer it gets the design scale.
Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z = 0);
/// An empty bar under `parent`.
ProgressBar* createBar(Node* parent, std::string_view picture, Reveal reveal, Vec2 position, int z = 0);
/// An unseen sprite under `parent` whose box serves as a target, or as the tip of a tool.
Sprite* createHiddenTarget(Node* parent, Vec2 position = kParked);

/// The pattern with its first "%d" filled in.
std::string numbered(std::string_view pattern, int number);
/// The pattern filled with each number from `first` to `last`, counting up or down.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

/// The click of a button.
void TapSound();

/// Writes where a touch ended to the log, in design units.
void logTouchEnd(Vec2 point);

/// Scales to `peak` and back to 1, `seconds` each way.
ActionPtr pulse(float seconds, float peak);
/// The action tag of the two pulses that mark a button.
inline constexpr int kPulseTag = 5556;
void ScaleInOutEffectOnce(Node* node);
void ScaleInOutEffect(Node* node);

/// Makes every slot whose name contains the text transparent.
void HideSlotSubStr(SkeletonAnimation* skeleton, std::string_view text);
/// In seconds; 0 if there is no such animation.
float GetAnimationDuration(const SkeletonAnimation* skeleton, std::string_view name);

}  // namespace dornquill
