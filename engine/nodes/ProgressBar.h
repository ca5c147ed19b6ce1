#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// The edge that a bar's picture is revealed from.
enum class Reveal { FromLeft, FromRight, FromTop, FromBottom };

/// A sprite that shows a percentage of its picture, at first none. Its box is that of the whole picture.
class ProgressBar final : public Sprite {
 public:
  ProgressBar(std::string_view picture, Reveal reveal) : Sprite(picture), reveal_(reveal) {}
  static std::unique_ptr<ProgressBar> create(std::string_view picture, Reveal reveal) {
    return std::make_unique<ProgressBar>(picture, reveal);
  }

  /// Kept within 0 to 100.
  float percentage() const { return percentage_; }
  void setPercentage(float percentage);

 private:
  Rect shownPart() const override;

  Reveal reveal_;
  float percentage_ = 0;
};

}  // namespace engine
