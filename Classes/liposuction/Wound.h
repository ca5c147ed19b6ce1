#pragma once

#include <vector>

#include "liposuction/Site.h"

namespace dornquill {

/// A site's wound, from the line that marks it to its last stitch. At first nothing of it shows.
class Wound final : public Node {
 public:
  /// The plan must outlive the wound.
  explicit Wound(const WoundPlan& woundPlan);

  void markLine(float wait) { cutLine->run(sequence(delay(wait), appear())); }

  /// The point of the path that the scalpel has to reach next, until isOpen().
  Vec2 nextCutPoint() const { return plan.cutPath[cutIndex]; }
  void cutFurther();
  bool isOpen() const { return cutIndex == plan.cutPath.size(); }
  /// How much of the opening shows, in per cent.
  float openness() const { return woundBar->percentage(); }

  /// Makes the next stitch. Once isClosed(), does nothing.
  void stitch();
  bool isClosed() const { return stitchCount == stitchSprites.size(); }
  void removeStitches();

 private:
  Sprite* addHidden(const PlacedPicture& part, int z = 0);

  const WoundPlan& plan;
  Sprite* cutLine = nullptr;
  Sprite* woundCover = nullptr;
  ProgressBar* woundBar = nullptr;
  std::vector<Sprite*> stitchSprites;
  std::size_t cutIndex = 0;
  std::size_t stitchCount = 0;
};

}  // namespace dornquill
