/*
 * Turns the percentage into the strip of the picture that Sprite::draw() asks for through
 * shownPart().
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressBar::shownPart() const {
  const auto [width, height] = size();
  const float shown = percentage_ / 100;
  switch (reveal_) {
    case Reveal::FromLeft: return {0, 0, width * shown, height};
    // The strip stays at its own edge: 25 percent of a 200 wide picture starts at 150 and is 50
    // wide.
    case Reveal::FromRight: return {width * (1 - shown), 0, width * shown, height};
    case Reveal::FromTop: return {0, height * (1 - shown), width, height * shown};
    case Reveal::FromBottom: return {0, 0, width, height * shown};
  }
  return {};
}

}  // namespace engine
