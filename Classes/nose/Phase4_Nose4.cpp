/*
 * Closes and dresses the cut with four tools, then ends the level. The needle is set down once and
 * worked by touches: Stiche swings it, StichComplete shows the knot and updates the scar, and
 * awaitStitch opens the wait for the next touch until stitchCount reaches five. The cream runs on
 * a timer, and the cotton piece is done as soon as it is laid. The bandaid tool is used twice,
 * with bandaidCount choosing the target, before ViewComplete calls endLevel.
 */
#include "nose/Phase4_Nose4.h"

#include <algorithm>
#include <array>

namespace dornquill {
namespace {

enum ToolIndex { kNeedle, kCream, kCottonPiece, kBandaids };
enum ChecklistEntry { kStitched = 11, kCovered, kBandaged };

constexpr Vec2 kScar{394, 635};
constexpr Vec2 kNoseTip{384, 514};

constexpr int kStitches = 5;
constexpr std::array<Vec2, kStitches> kStitchPoints{{{417, 670}, {417, 630}, {417, 590}, {417, 550}, {417, 510}}};
constexpr Vec2 kKnotOffset{-25, 30};
constexpr float kStitchTime = 1.0f;
constexpr float kSwing = 120;
/// The scar's frames count down from wide open to closed, one for each stitch.
constexpr std::string_view kScarFrames = "nose_problem%d.png";
constexpr int kOpenFrame = 4;
constexpr int kClosedFrame = 1;

constexpr Vec2 kTubeTarget{382, 805};
constexpr float kCreamTime = 1.5f;

constexpr std::string_view kThreadedSpoolPicture = "needleThread1.png";
constexpr std::string_view kCottonPiecePicture = "nose.png";
constexpr std::string_view kUpperBandaidPicture = "Use_Bandaids2.png";
constexpr std::string_view kLowerBandaidPicture = "Use_Bandaids1.png";
constexpr Vec2 kUpperBandaid{388, 700};
constexpr Vec2 kLowerBandaid{389, 600};

constexpr auto kTools = std::to_array<IndexedToolScene::Tool>({
    {.iconPicture = kThreadedSpoolPicture,
     .iconAt = onPanel(102, 228),
     .handAt = {130, 350},
     .inUsePicture = "needleThread3.png",
     .carriedAt = {0, 50},
     .ring = {397, 670},
     .prompt = "STITCH THE SCAR .mp3",
     .iconStays = true},
    {.iconPicture = "ointment_icon.png",
     .iconAt = onPanel(292, 201),
     .handAt = onPanel(298, 300),
     .inUsePicture = "Tube_use_nose.png",
     .carriedAt = {0, 50},
     .ring = {390, 619},
     .prompt = "APPLY THE CREAM.mp3"},
    {.iconPicture = "4nose_tool_icon.png",
     .iconAt = onPanel(460, 219),
     .handAt = onPanel(521, 320),
     .inUsePicture = kCottonPiecePicture,
     .ring = {393, 629},
     .prompt = "cover it with the cotton piece .mp3"},
    {.iconPicture = "Bandaids_panel.png",
     .iconAt = onPanel(650, 233),
     .handAt = onPanel(680, 350),
     .inUsePicture = kUpperBandaidPicture,
     .ring = kUpperBandaid,
     .prompt = "PUT ON THE BANDADES.mp3",
     .iconStays = true},
});

}  // namespace

Phase4_Nose4::Phase4_Nose4() : IndexedToolScene(SceneId::Phase4_Nose4) {
  addBackground("tawal_ipad.png", 1);
  CreateTool();
}

void Phase4_Nose4::CreateTool() {
  const auto addHidden = [this](std::string_view picture, Vec2 position) {
    Sprite* sprite = createSprite(this, picture, position, 1);
    sprite->hide();
    return sprite;
  };
  createSprite(this, numbered("p4eye-close%d.png", CharacterNo), {364, 718}, 1);
  createSprite(this, "tawal_ipad.png", {384, 612}, 1);
  addPanel();
  scarPicture = createSprite(this, numbered(kScarFrames, kOpenFrame), kScar, 1);
  for (const Vec2 point : kStitchPoints) knots.push_back(addHidden("skq.png", point + kKnotOffset));
  creamBar = createBar(this, "nose_cream.png", Reveal::FromTop, kScar, 1);
  cottonTarget = addHidden(kCottonPiecePicture, {394, 605});

  addIcons(kTools, "nhint%d.png");
  // The upper one comes first, as bandaidCount walks this list and the tool's own ring and first
  // picture belong to the upper place.
  bandaidTargets = {addHidden(kUpperBandaidPicture, kUpperBandaid), addHidden(kLowerBandaidPicture, kLowerBandaid)};
  addToolSprites();
  toolSprites[kCream]->setAnchor({0, 0});
}

// Touches

void Phase4_Nose4::StartTool(Vec2 point) {
  IndexedToolScene::StartTool(point);
  // The needle's icon stays on the panel, so it changes its picture while the needle is out, and
  // EndTool puts the threaded spool back.
  if (nextTool == kNeedle) toolIcons[kNeedle]->setPicture("needleThread2.png");
}

void Phase4_Nose4::EndTool() {
  IndexedToolScene::EndTool();
  if (nextTool == kNeedle) toolIcons[kNeedle]->setPicture(kThreadedSpoolPicture);
}

void Phase4_Nose4::ShowHint() {
  // The count is 0 through the earlier tools and the first bandaid, so the tool's own ring serves.
  // After that the hint has to move to the lower place.
  if (bandaidCount == 0) return IndexedToolScene::ShowHint();
  hints->RoundHint(kLowerBandaid, 0);
}

void Phase4_Nose4::onToolDragged(Vec2 point) {
  const Sprite* tool = toolSprites[nextTool];
  if (nextTool == kNeedle && tool->contains(kStitchPoints.front())) return placeNeedle();
  if (nextTool == kCream && tool->contains(kTubeTarget)) return applyCream();
  if (nextTool == kCottonPiece && cottonTarget->contains(point)) return placeCottonPiece();
  // bandaidCount must be 0 or 1 here. Laying the second bandaid raises it to 2 and sets Working.
  if (nextTool == kBandaids && tool->contains(bandaidTargets[bandaidCount]->position())) return placeBandaid();
}

void Phase4_Nose4::onTouchWhilePlaced(Vec2 point) {
  // The swing and the timer for StichComplete both take one second, so Placed could return just
  // before the needle has been moved on. The busy check keeps a touch at that moment from starting
  // another swing.
  if (toolSprites[kNeedle]->contains(point) && !toolSprites[kNeedle]->isBusy()) Stiche();
}

// Needle

void Phase4_Nose4::placeNeedle() {
  audio().playEffect("stick place.mp3");
  toolSprites[kNeedle]->setPosition(kStitchPoints.front());
  hints->HideRoundHint();
  awaitStitch();
}

void Phase4_Nose4::awaitStitch() {
  toolState = ToolState::Placed;
  // stitchCount is also the index of the next point. It is at most 4 here, as StichComplete comes
  // back only while it is below five.
  hints->BlinkHint(kStitchPoints.at(stitchCount) + Vec2{40, -30});
}

void Phase4_Nose4::Stiche() {
  toolState = ToolState::Working;
  ++stitchCount;
  audio().playEffect("stitch down.mp3");
  hints->HideHint();
  // The count has already gone up, so it names the next point: after the first stitch the needle
  // moves to (417, 630). After the fifth there is no next one, and the minimum keeps it at index
  // 4.
  const Vec2 nextPoint = kStitchPoints.at(std::min(stitchCount, kStitches - 1));
  toolSprites[kNeedle]->run(sequence(rotateBy(kStitchTime, -kSwing), rotateBy(0, kSwing), place(nextPoint)));
  scheduleOnce(kStitchTime, &Phase4_Nose4::StichComplete);
}

void Phase4_Nose4::StichComplete() {
  knots.at(stitchCount - 1)->show();
  // Counts 1, 2 and 3 give frames 3, 2 and 1, and the maximum holds frame 1 for the last two
  // stitches.
  scarPicture->setPicture(numbered(kScarFrames, std::max(kOpenFrame - stitchCount, kClosedFrame)));
  if (stitchCount < kStitches) return awaitStitch();

  completeStep(kStitched, kScar);
  CompleteTool();
}

// Dressing

void Phase4_Nose4::applyCream() {
  toolState = ToolState::Working;
  audio().playEffect("ointment.mp3");
  hints->HideRoundHint();
  toolSprites[kCream]->setPosition({382, 785});
  toolSprites[kCream]->run(moveBy(1.1f, {0, -250}));
  creamBar->run(progressTo(*creamBar, kCreamTime, 100));
  // The cream has no checklist entry, so the board and the reward are called directly rather than
  // through completeStep.
  board->Board_Tool_Complete_Action();
  reward(kNoseTip, kCreamTime);
  scheduleOnce(kCreamTime, &Phase4_Nose4::CompleteTool);
}

void Phase4_Nose4::placeCottonPiece() {
  audio().playEffect("cloth put on face.mp3");
  cottonTarget->show();
  completeStep(kCovered, kNoseTip);
  CompleteTool();
}

void Phase4_Nose4::placeBandaid() {
  audio().playEffect("bandage.mp3");
  Sprite* bandaid = bandaidTargets[bandaidCount++];
  bandaid->show();
  board->Board_Tool_Complete_Action();
  reward(bandaid->position());
  toolSprites[kBandaids]->setPicture(kLowerBandaidPicture);
  // The first bandaid only ends this carry, so the tool has to be taken again, now with the lower
  // picture. The second is the last target and goes on to the ending.
  if (bandaid != bandaidTargets.back()) return EndTool();

  toolState = ToolState::Working;
  toolSprites[kBandaids]->hide();
  hints->HideRoundHint();
  HideCorHint();
  tickOff(kBandaged);
  audio().playEffect("WOW MY NOSE IS MUCH BETTER NOW.mp3");
  scheduleOnce(2.5f, &Phase4_Nose4::ViewComplete);
}

void Phase4_Nose4::ViewComplete() {
  endLevel(nextButton);
}

}  // namespace dornquill
