/*
 * Stages a room in which one figure waits while two others slide in from the sides, then moves on
 * at a touch. The constructor starts the entrances as timed sequences, and a guard holds touches
 * off until the spoken invitation has had its time.
 */
#include "story/Doctor_Screen.h"

#include "engine/nodes/Label.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace dornquill {
namespace {

/// How a member of staff slides into the room.
struct Entrance {
  const char* figure;
  Vec2 from;
  Vec2 to;
  Vec2 shadow;
  float shadowScale;
};

constexpr Entrance kDoctor{"Doctor", {-178.88f, 111.24f}, {148.88f, 111.24f}, {155.84f, 169.31f}, 1};
constexpr Entrance kNurse{"Nurse", {1181.06f, 100.22f}, {651.06f, 100.22f}, {632.06f, 184.28f}, 0.8f};
constexpr Vec2 kPatient{663.39f, 149.2f};
constexpr float kEntranceWait = 1.0f;
constexpr float kEntranceTime = 0.5f;
constexpr int kShadowZ = 5;
// This is longer than the 1.5 seconds the entrances take, so both staff are in place before a
// touch counts.
constexpr float kInvitationTime = 2.14f;

SkeletonAnimation* addIdleFigure(Node* room, const std::string& name, Vec2 position) {
  SkeletonAnimation* figure = addFigure(room, name, position);
  figure->setAnimation(kFigureTrack, "Idle_EB", true);
  return figure;
}

void bringIn(Node* room, const Entrance& entrance) {
  addIdleFigure(room, entrance.figure, entrance.from)
      ->run(sequence(delay(kEntranceWait), moveTo(kEntranceTime, entrance.to)));
  Sprite* shadow = createSprite(room, "DropShadow.png", entrance.shadow, kShadowZ);
  shadow->setScale(entrance.shadowScale);
  shadow->hide();
  // The shadow lies at the end of the path and does not travel, so it appears only when the figure
  // arrives, after 1 + 0.5 seconds.
  shadow->run(sequence(delay(kEntranceWait + kEntranceTime), appear()));
}

}  // namespace

Doctor_Screen::Doctor_Screen() : StoryScene(SceneId::Doctor_Screen, SceneId::FatGirlSurgeryView) {
  addBackground("doctor_screen_bg.png");
  bringIn(this, kDoctor);
  addIdleFigure(this, "Fat_girl", kPatient);
  bringIn(this, kNurse);
  addChild(Label::create("Click anywhere to continue", {.fontSize = 50, .color = kStoryInk}))->setPosition(kCentre);
  audio().playEffect("click anywhere to continue.mp3");
  holdGuard(kInvitationTime);
  // A touch goes on at once, after the guard.
  prepareToGoOn(kCut);
}

void Doctor_Screen::onTouchDown(Vec2 /*point*/) {
  if (!isGuarded()) goOn(kCut);
}

}  // namespace dornquill
