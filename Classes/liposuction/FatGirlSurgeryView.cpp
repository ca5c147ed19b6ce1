/*
 * Plays the overview of the first liposuction scene, then passes all touches to the base class for
 * the close-up. The current step steers it: the touch handlers choose their reaction by it, and a
 * finished tool step is ticked off before the next begins. The swab has two turns, dry and soaked,
 * so its sprite is kept while the bottle is the tool. After the injection eight taps draw the
 * marks, and the last one swaps the whole figure for the close-up.
 */
#include "liposuction/FatGirlSurgeryView.h"

#include <array>

namespace dornquill {
namespace {

// The overview's tools start at x 1500 and the close-up's at -500, so the two sets come in from
// opposite sides.
constexpr Vec2 kToolsOffStage{1500, 512};
/// The overview's open checklist covers its hints.
constexpr int kHintsUnderBoardZ = 100;
constexpr Vec2 kSwabRest{703.47f, 680};
constexpr Rect kSoakingPlace{698.48f, 722.65f, 50, 50};
constexpr Rect kStomach{366.03f, 491.04f, 100, 100};
constexpr Injection kInjection{
    .target = {278.17f, 480.05f, 50, 50}, .rest = {154, 400}, .hand = {120, 300}, .burst = {267.19f, 480.05f}};

struct OverviewTool {
  ToolKind kind;
  Arrow target;
};

constexpr OverviewTool kSwab{
    {"ph5_tool_use1.png", {{700, 512}, {700, 570}}, {"take a cotton swab.mp3", 1.57f}},
    arrowDown(690, 748.61f),
};
constexpr OverviewTool kBottle{
    {"ph5_tool_use2.png", {{700, 480}, {700, 570}}, {"apply some antiseptic liquid on it.mp3", 2.95f}, -68},
    kSwab.target,
};
// The swab already lies here when it becomes the tool again, so finishPouring() only shows the
// arrow and no entry takes place.
constexpr ToolSlot kSoakedSwabSlot{.place = kSwabRest, .arrow = {700, 744.62f}, .returnArrowWait = 0.1f};
constexpr OverviewTool kSoakedSwab{
    {"ph5_tool_use3.png", kSoakedSwabSlot, {"Now apply the antiseptic on the stomach.mp3", 2.9f}},
    arrowDown(366.03f, 560),
};
constexpr OverviewTool kSyringe{
    {"ph5_tool_use4.png", {{700, 480}, {710, 630}}, kindOf(Tool::Syringe).prompt, -52},
    arrowDown(250, 522.98f),
};

/// By step, counted from 1.
constexpr const OverviewTool& overviewToolOf(auto step) {
  // Swab, numbered 1, gives index 0 and Syringe, 4, gives index 3; a step without a tool, such as
  // Pouring, would make at() throw. The array is a temporary, but the reference returned is to one
  // of the constants above.
  return *std::array{&kSwab, &kBottle, &kSoakedSwab, &kSyringe}.at(static_cast<std::size_t>(step) - 1);
}

struct Mark {
  Arrow arrow;
  Rect target;
  Vec2 place;
};

// The rows are in the order of tapping, and row 0 gets picture 1, so moving a row also changes
// which picture lands at its place.
constexpr auto kMarks = std::to_array<Mark>({
    {arrowRight(214.28f, 495), {250, 470, 100, 200}, {269, 492}},
    {arrowRight(223.26f, 441.12f), {230, 420, 100, 100}, {255, 442}},
    {arrowLeft(502.81f, 497.02f), {430, 480, 120, 200}, {470, 492}},
    {arrowLeft(519.78f, 453.1f), {450, 420, 120, 100}, {484, 442}},
    {arrowRight(231.25f, 698.69f), {260, 680, 100, 200}, {272, 685}},
    {arrowLeft(488.83f, 693.7f), {430, 670, 100, 200}, {461, 685}},
    {arrowRight(227.26f, 227.47f), {250, 200, 100, 222.48f}, {267, 217}},
    {arrowLeft(490.82f, 217.48f), {430, 200, 100, 200}, {451, 217}},
});

}  // namespace

FatGirlSurgeryView::FatGirlSurgeryView()
    : LiposuctionScene({
          .id = SceneId::FatGirlSurgeryView,
          .closeUp = "ph5_left_side_char.png",
          .areas =
              {
                  {.site = &kUpperStomach,
                   .view = kUpperLeftStomachView,
                   .boardZ = kBoardOverAllZ,
                   .boardJumps = true,
                   .cutLog = "LSKnife_prgress=%f"},
                  {.site = &kLowerStomach,
                   .view = kLowerLeftStomachView,
                   .boardZ = kBoardOverAllZ,
                   .cutLog = "LSKnife_LW_prgress=%f"},
              },
          .next = SceneId::FatGirlSurgeryViewPart2,
          .hintsZ = kHintsUnderBoardZ,
      }),
      characterLayer(addChild(PatientFigure::create(PatientFigure::Hair::OverEyes))) {
  // The base constructor has already built the close-up, which stays hidden until closeIn().
  patientLayer->hide();
  characterLayer->Character_Expression(PatientFigure::Expression::Nervous);
  gameState.Runnnig_View = kStoryView;
  addBoard(kBoardZ);
  bringTool(Step::Swab, 0.5f);
  scheduleOnce(1.0f, &FatGirlSurgeryView::Start_Vocal);
}

// Touches

void FatGirlSurgeryView::onTouchDown(Vec2 point) {
  if (step == Step::CloseUp) return LiposuctionScene::onTouchDown(point);
  if (step == Step::Marking) return tapMark(point);
  // During Pouring the bottle moves by itself, and a touch must not pick it up.
  if (step == Step::Pouring || !overviewTool->contains(point)) return;
  if (step == Step::Injecting) return inject();
  pickOverviewTool();
}

void FatGirlSurgeryView::onTouchesMoved(Vec2 point) {
  if (step == Step::CloseUp) return LiposuctionScene::onTouchesMoved(point);
  if (!heldTool()) return;
  carry(point + kAboveFinger);
  switch (step) {
    case Step::Swab: return dragSwab();
    case Step::Bottle: return dragBottle();
    case Step::SoakedSwab: return rubStomach();
    default: return placeSyringe(point);
  }
}

void FatGirlSurgeryView::ToolTouchEnd() {
  if (heldTool() && step != Step::CloseUp) {
    heldTool()->setZ(1);
    audio().stopEffect(toolSoundId);
  }
  LiposuctionScene::ToolTouchEnd();
}

// The overview's tools

void FatGirlSurgeryView::bringTool(Step next, float wait) {
  step = next;
  const ToolKind& kind = overviewToolOf(step).kind;
  overviewTool = addTool(kind, kToolsOffStage);
  Tool_Entry(overviewTool, kind.slot, wait);
}

void FatGirlSurgeryView::pickOverviewTool() {
  // The first prompt may well come while the opening line is spoken.
  if (step == Step::Swab && !isGuarded()) audio().stopAllEffects();
  pickTool(overviewTool, overviewToolOf(step).kind, overviewToolOf(step).target);
}

// The step is passed in because the member may have moved on: the bottle is ticked off as entry 2
// while step is Pouring, the syringe as entry 4 while it is Injecting.
void FatGirlSurgeryView::finishStep(Step finished, Vec2 burst) {
  tickOff(static_cast<int>(finished));
  reward(burst);
  board->Board_Tool_Complete_Action();
}

void FatGirlSurgeryView::dragSwab() {
  if (!overviewTool->meets(kSoakingPlace)) return;
  putDown();
  // Kept before bringTool() points overviewTool at the bottle; dragBottle() gives this sprite its
  // soaked picture, and finishPouring() makes it the tool again.
  swab = overviewTool;
  swab->setPosition(kSwabRest);
  finishStep(Step::Swab, kSwabRest);
  bringTool(Step::Bottle, 0.5f);
}

void FatGirlSurgeryView::dragBottle() {
  if (!overviewTool->meets(kSoakingPlace)) return;
  step = Step::Pouring;
  putDown();
  playLoop("cotton ball dip in antiseptic.mp3");
  show_UI();
  HoldTouchOff(1.0f);
  swab->setPicture(kSoakedSwab.kind.picture);
  swab->setZ(0);
  overviewTool->setRotation(112);
  overviewTool->setPosition({701.48f, 755});
  const std::vector<std::string> frames{"ph5_tool_use2.png", "ph5_tool_use2_2.png", "ph5_tool_use2_3.png",
                                        "ph5_tool_use2_4.png"};
  overviewTool->run(
      sequence(animate(*overviewTool, frames, 0.5f), moveTo(0.2f, kParked), call([this] { finishPouring(); })));
}

void FatGirlSurgeryView::finishPouring() {
  audio().stopAllEffects();
  finishStep(Step::Bottle, {698.48f, 684.72f});
  step = Step::SoakedSwab;
  overviewTool = swab;
  Tool_Indication(kSoakedSwabSlot.arrow, kSoakedSwabSlot.returnArrowWait);
}

void FatGirlSurgeryView::rubStomach() {
  if (!rubs(kStomach) || !finishRubbing()) return;
  putDown();
  swab->run(moveTo(kToolExitTime, kParked));
  finishStep(Step::SoakedSwab, {373.02f, 478.06f});
  bringTool(Step::Syringe, 0.1f);
}

void FatGirlSurgeryView::placeSyringe(Vec2 finger) {
  if (!dragSyringe(finger, kInjection)) return;
  step = Step::Injecting;
  characterLayer->Character_Expression(PatientFigure::Expression::Pain);
}

void FatGirlSurgeryView::inject() {
  // A press that pressSyringe() turns down leaves the step at Injecting, so the syringe can be
  // tapped again.
  if (!pressSyringe(overviewTool, kInjection)) return;
  characterLayer->Character_Expression(PatientFigure::Expression::Calm);
  finishStep(Step::Syringe, kInjection.burst);
  step = Step::Marking;
  showArrow(kMarks.front().arrow, 0.2f);
  audio().playEffect("now mark the area for the surgery.mp3");
}

// The marks

void FatGirlSurgeryView::tapMark(Vec2 point) {
  // marksMade is both the count of marks and the index of the awaited one: with 2 made, row 2 is
  // awaited, and its tap raises the count to 3 and draws ph5_surgery_hint3.png.
  const Mark& mark = kMarks.at(marksMade);
  if (!mark.target.contains(point)) return;
  TapSound();
  ++marksMade;
  createSprite(characterLayer, numbered("ph5_surgery_hint%d.png", static_cast<int>(marksMade)), mark.place);
  // Tested before the next arrow is looked up: after the eighth tap marksMade is 8, and at(8)
  // would throw.
  if (marksMade == kMarks.size()) return closeIn();
  showArrow(kMarks.at(marksMade).arrow, 0.1f);
}

void FatGirlSurgeryView::closeIn() {
  // From here on the overrides pass touches to the base class, whose first area begins before the
  // layers have changed places.
  step = Step::CloseUp;
  characterLayer->run(sequence(delay(0.2f), vanish()));
  patientLayer->run(sequence(delay(0.2f), appear()));
  left_side_char_entry();
}

}  // namespace dornquill
