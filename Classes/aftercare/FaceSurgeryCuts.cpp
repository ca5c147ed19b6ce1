// The second half of FaceSurgeryView: the cuts on the cheeks.

#include <array>

#include "aftercare/FaceSurgeryView.h"

namespace dornquill {
namespace {

// The injury picture and the line picture share place. tracePath runs from the outer cheek towards
// the nose: x grows from 219 to 308 on the first cut and falls from 549 to 476 on the second.
struct Cut {
  Vec2 place;
  Vec2 dropArrow;
  Vec2 start;  ///< where a cotton is put down
  Vec2 startArrow;
  Vec2 burst;
  std::array<Vec2, 13> tracePath;
};

// clang-format off
constexpr auto kCuts = std::to_array<Cut>({
    {.place = {271, 490}, .dropArrow = {273.18f, 525.98f},
     .start = {220, 525}, .startArrow = {214.28f, 590.87f}, .burst = {270.19f, 486.04f},
     .tracePath = {{{219, 531}, {223, 523}, {228, 517}, {231, 511}, {239, 505}, {245, 501}, {253, 497},
                    {259, 494}, {265, 491}, {273, 489}, {283, 487}, {297, 484}, {308, 483}}}},
    {.place = {496, 490}, .dropArrow = {485.83f, 525.98f},
     .start = {553, 522}, .startArrow = {551.72f, 580.89f}, .burst = {497.81f, 488.04f},
     .tracePath = {{{549, 514}, {544, 510}, {537, 505}, {530, 502}, {523, 499}, {518, 497}, {511, 494},
                    {506, 492}, {501, 490}, {494, 488}, {487, 487}, {480, 485}, {476, 484}}}},
});
// clang-format on

constexpr ToolSlot kCottonSlot{.place = {701, 327},
                               .arrow = {699.48f, 400},
                               .arrowLag = 0.1f,
                               .returnTime = 0.5f,
                               .returnArrowWait = 0.1f,
                               .oldArrowLingers = true};
constexpr int kCottonZ = 5;
constexpr GuardedSound kCleaningLine{kCleanItLine, 0.81f};
constexpr GuardedSound kAntisepticLine{"apply some antiseptic liquid on it.mp3", 2.51f};

// Used for both the guard and the scheduled start of the trace, so that the two end together.
constexpr float kSettleTime = 1;
constexpr int kHealedOpacity = 150;

}  // namespace

void FaceSurgeryView::buildCuts() {
  // Picture names count from 1 and the vectors from 0, so ph6_face_injury1.png is
  // faceInjury.at(0), the picture for currentCut 0.
  for (int number = 1; const Cut& cut : kCuts) {
    faceInjury.push_back(createSprite(this, numbered("ph6_face_injury%d.png", number), cut.place));
    faceLine.push_back(createSprite(this, numbered("ph6_face_line%d.png", number), cut.place));
    ++number;
  }
  cleaningTool = createSprite(this, kDryCottonPicture, kParked, kCottonZ);
  antisepticTool = createSprite(this, kAntisepticPicture, kParked, kCottonZ);
}

void FaceSurgeryView::offerCotton(Sprite* next) {
  step = Step::CarryCotton;
  cotton = next;
  // Each cotton goes over the whole path. Without the reset the second would begin past the last
  // point, where the first one ended.
  traceIndex = 0;
  Tool_Entry(cotton, kCottonSlot, 0);
}

void FaceSurgeryView::pickCotton(Vec2 point) {
  if (!cotton->contains(point) || cotton->isBusy()) return;
  pickUp(cotton, kCottonSlot);
  playGuarded(cotton == cleaningTool ? kCleaningLine : kAntisepticLine);
  Tool_Indication(kCuts.at(currentCut).dropArrow, 0.1f);
}

void FaceSurgeryView::dragCotton(Vec2 finger) {
  carry(finger + kAboveFinger, kCottonZ);
  // The dry cotton looks for the injury and the antiseptic for the line, because finishCleaning()
  // has parked the injury by then.
  if (!cotton->meets(*(cotton == cleaningTool ? faceInjury : faceLine).at(currentCut))) return;
  putDown();
  eyelids.eyeClose();
  cotton->setPosition(kCuts.at(currentCut).start);
  pointAtCotton();
  step = Step::CottonSettles;
  holdGuard(kSettleTime);
  scheduleOnce(kSettleTime, &FaceSurgeryView::beginTrace);
}

void FaceSurgeryView::pointAtCotton() {
  const Cut& cut = kCuts.at(currentCut);
  // startArrow minus start is the arrow's offset from the cotton, (-5.72, 65.87) on the first cut.
  // With the cotton at (223, 523) the arrow goes to (217.28, 588.87).
  Tool_Indication(cotton->position() + (cut.startArrow - cut.start), 0.1f);
}

/// Each move of the finger, wherever it is, takes the cotton one point along the cut.
void FaceSurgeryView::trace() {
  const auto& path = kCuts.at(currentCut).tracePath;
  hide_UI();
  hints->HideHint();
  // The index is raised after use: the first move takes point 0, and the thirteenth takes point 12
  // and leaves traceIndex at 13, the path's size, which ends the trace.
  cotton->setPosition(path.at(traceIndex++));
  playGuarded(kRubSound);
  if (traceIndex < path.size()) return;

  eyelids.eyeBlink();
  cotton->setPosition(kParked);
  if (cotton == cleaningTool) {
    finishCleaning();
  } else {
    finishDisinfecting();
  }
}

void FaceSurgeryView::finishCleaning() {
  faceInjury.at(currentCut)->setPosition(kParked);
  offerCotton(antisepticTool);
}

void FaceSurgeryView::finishDisinfecting() {
  faceLine.at(currentCut)->setOpacity(kHealedOpacity);
  reward(kCuts.at(currentCut).burst, 0.1f);
  // After the first cut currentCut is 1 and the dry cotton comes back. After the second it is 2,
  // past the end of kCuts, so the step has to become Done, in which no touch looks the cut up.
  if (++currentCut < kCuts.size()) {
    offerCotton(cleaningTool);
  } else {
    step = Step::Done;
    ViewComplete(SceneId::BeforeAfterGirlView, roundFade(1.0f));
  }
}

}  // namespace dornquill
