/*
 * Takes a wound from hidden to cut open and stitched shut, with two counters that only rise as its
 * progress and a bar for how far it gapes.
 */
#include "liposuction/Wound.h"

#include "common/Helpers.h"

namespace dornquill {

// `plan` is declared first and so is set before the sprites that read it.
Wound::Wound(const WoundPlan& woundPlan)
    : plan(woundPlan),
      cutLine(addHidden(plan.line)),
      woundCover(addHidden(plan.cover, plan.coverOverStitches ? 1 : 0)),
      woundBar(createBar(this, plan.opening.picture, Reveal::FromTop, plan.opening.place)) {
  cutLine->setRotation(plan.rotation);
  woundCover->setRotation(plan.rotation);
  woundBar->setRotation(plan.rotation);
  for (const Vec2 point : plan.stitchPoints) stitchSprites.push_back(addHidden({"ph5_stich.png", point}));
}

Sprite* Wound::addHidden(const PlacedPicture& part, int z) {
  Sprite* sprite = createSprite(this, part.picture, part.place, z);
  sprite->hide();
  return sprite;
}

void Wound::cutFurther() {
  ++cutIndex;
  woundBar->setPercentage(woundBar->percentage() + plan.cutStep);
  if (plan.lineGoesAtFirstCut || isOpen()) cutLine->hide();
}

void Wound::stitch() {
  if (isClosed()) return;
  woundCover->show();
  stitchSprites.at(stitchCount++)->show();
  // The count has already risen, so the last stitch sets 0 outright; nine steps of 10 would take
  // off only 90.
  woundBar->setPercentage(isClosed() ? 0 : woundBar->percentage() - plan.stitchStep);
}

void Wound::removeStitches() {
  for (Sprite* sprite : stitchSprites) sprite->hide();
}

}  // namespace dornquill
