/*
 * Takes the bandages off the patient one site at a time and treats the stitches beneath. Each site
 * passes through the steps Grab, Peel, Clean and Disinfect, and then currentSite moves on and the
 * round begins again, until the last site leads to the next scene. The same index picks the entry
 * of kSites, the stitches and the bandage. These pictures are children of characterLayer and grow
 * with it, while the cottons belong to the scene and do not. The zoom is therefore part of the
 * logic: the close-up is for the bandage, and rubbing needs the plain size.
 */
#include "aftercare/FatGirlSurgeryViewPart7.h"

#include <array>
#include <limits>

#include "surgery/PatientFigure.h"

namespace dornquill {
namespace {

// Switches a limit off: any finite offset is greater than -kAny and less than kAny.
constexpr float kAny = std::numeric_limits<float>::infinity();

/// Where the finger must get to for a bandage to come off. The limits are measured from `origin`, and are strict.
struct Pull {
  Vec2 origin;
  float rightOf = 0;
  float above = 0;
  float below = 0;

  // For the first site the finger must be right of 183.33 + 50 = 233.33 and below 707.68. The hint
  // starts at (286.16, 744.62), which is too high, and ends at (283.16, 695.70), which counts.
  constexpr bool isReachedBy(Vec2 finger) const {
    const Vec2 offset = finger - origin;
    return offset.x > rightOf && offset.y > above && offset.y < below;
  }
};

struct Site {
  Vec2 place;  ///< on the patient; while she is not zoomed, that is also the place in the scene
  Vec2 hintFrom;
  Vec2 hintTo;
  Pull pull;
  Vec2 burst;
};

/// Down the left of the screen and up the right: arm, waist, hip and thigh.
constexpr auto kSites = std::to_array<Site>({
    {{273, 681}, {286.16f, 744.62f}, {283.16f, 695.70f}, {{183.33f, 707.68f}, 50, -kAny, 0}, {255.21f, 716.66f}},
    {{270, 497}, {280.17f, 523.98f}, {275.18f, 471.07f}, {{268.19f, 521.98f}, -29, -40, kAny}, {254.21f, 499.02f}},
    {{255, 441}, {257.21f, 443.11f}, {244.23f, 413.16f}, {{255.21f, 455.09f}, -20, -15, kAny}, {234.25f, 427.14f}},
    {{268, 211}, {286.16f, 200.51f}, {282.17f, 120.64f}, {{255.21f, 237.45f}, -10, -100, kAny}, {247.22f, 164.57f}},
    {{463, 211}, {522.77f, 200.51f}, {526.77f, 117.65f}, {{466.86f, 250.43f}, 20, -130, kAny}, {484.83f, 160.58f}},
    {{480, 438}, {517.78f, 447.11f}, {519.78f, 420.15f}, {{483.84f, 447.11f}, 20, -25, kAny}, {510.79f, 424.14f}},
    {{463, 492}, {509.79f, 524.98f}, {509.79f, 467.07f}, {{465.87f, 521.98f}, 15, -25, kAny}, {491.82f, 494.03f}},
    // The last slide ends 5 above its origin, so the finger may stay a little above it.
    {{462, 680}, {507.80f, 751.61f}, {512.79f, 704.68f}, {{458.88f, 699.69f}, 15, -kAny, 10}, {484.83f, 717.66f}},
});

constexpr ToolSlot kCottonSlot{.place = {677.52f, 516.99f},
                               .arrow = {682.51f, 582.88f},
                               .arrowLag = 0.1f,
                               .returnTime = 0.5f,
                               .returnArrowWait = 0.6f};
constexpr int kCottonZ = 2;
constexpr std::uint32_t kSlideRepeats = 10000;

/// The patient is this much larger while a bandage is to come off.
constexpr float kCloseUp = 1.2f;

/// The checklist's steps, which only the last site finishes.
enum Entry : int { kBandagesOff = 1, kCleaned, kDisinfected };

}  // namespace

FatGirlSurgeryViewPart7::FatGirlSurgeryViewPart7()
    : AftercareScene(SceneId::FatGirlSurgeryViewPart7, kBandageView, {.hints = 100, .particles = 99}) {
  // The checklist is kept, but not shown.
  addBoard(500)->setPosition(kParked);
  createSprite(this, "ph5_bg.png", kCentre);
  buildPatient();
  dryCotton = createSprite(this, kDryCottonPicture, kParked, kCottonZ);
  antisepticTool = createSprite(this, kAntisepticPicture, kParked, kCottonZ);
  addRubHint();
  // The patient is built in close-up, so the first hint need not wait for a zoom.
  offerBandage(0.1f);
}

void FatGirlSurgeryViewPart7::buildPatient() {
  characterLayer = addChild(PatientFigure::create(PatientFigure::Hair::UnderEyes));
  characterLayer->setScale(kCloseUp);
  // The marks are not kept in a member, as nothing changes them later. They stay when the bandage
  // and the stitches are gone.
  addToSites("ph5_surgery_mark%d.png");
  stitches = addToSites("ph5_stiches%d.png");
  bandages = addToSites("ph5_bandage%d.png");
}

std::vector<Sprite*> FatGirlSurgeryViewPart7::addToSites(std::string_view pattern) {
  std::vector<Sprite*> pictures;
  pictures.reserve(kSites.size());
  for (int number = 1; const Site& site : kSites) {
    // The site's number in the picture names starts at 1, but its index in the returned vector
    // starts at 0, like currentSite.
    pictures.push_back(createSprite(characterLayer, numbered(pattern, number++), site.place));
  }
  return pictures;
}

void FatGirlSurgeryViewPart7::zoomTo(float scale) {
  // The change is complete after 0.8 + 0.2 = 1 second. Waits elsewhere in the scene are matched to
  // this.
  characterLayer->run(sequence(delay(0.8f), scaleTo(0.2f, scale)));
}

bool FatGirlSurgeryViewPart7::isLastSite() const {
  return currentSite + 1 == kSites.size();
}

void FatGirlSurgeryViewPart7::onTouchDown(Vec2 point) {
  switch (step) {
    case Step::Grab:
    // A new touch on a bandage already grabbed is harmless to the step, which stays Peel.
    case Step::Peel: return grabBandage(point);
    case Step::Clean: return pickCotton(dryCotton, kCleanItLine, point);
    case Step::Disinfect: return pickCotton(antisepticTool, "apply the antiseptic on the stiches.mp3", point);
    case Step::Done: return;
  }
}

void FatGirlSurgeryViewPart7::onTouchesMoved(Vec2 point) {
  if (step == Step::Peel) {
    peel(point);
  } else if (heldTool()) {
    rub(point);
  }
}

// The bandage. Once grabbed it stays so, also when the finger lifts.

void FatGirlSurgeryViewPart7::offerBandage(float hintWait) {
  step = Step::Grab;
  audio().playEffect("tap on the bandage to remove it.mp3");
  const Site& site = kSites.at(currentSite);
  hints->OneWayHintAnimation(hintWait, site.hintFrom, site.hintTo, kSlideRepeats);
}

void FatGirlSurgeryViewPart7::grabBandage(Vec2 point) {
  // The bandage's box is in the patient's coordinates and the touch in the scene's. At this point
  // the patient is scaled by 1.2, so the box must be converted before the two are compared.
  if (!characterLayer->toParent()(bandages.at(currentSite)->box()).contains(point)) return;
  TapSound();
  step = Step::Peel;
}

void FatGirlSurgeryViewPart7::peel(Vec2 finger) {
  hide_UI();
  // The bandage does not follow the finger. Only the finger's place is tested, and the bandage
  // goes in one go when the limits are met.
  if (kSites.at(currentSite).pull.isReachedBy(finger)) BandageRemove();
}

void FatGirlSurgeryViewPart7::BandageRemove() {
  step = Step::Clean;
  audio().playEffect("bandage remove.mp3");
  bandages.at(currentSite)->setPosition(kParked);
  zoomTo(1);
  // The wait of 1 second lets the patient return to plain size before the cotton comes in.
  Tool_Entry(dryCotton, kCottonSlot, 1.0f);
  reward(kSites.at(currentSite).burst, 0.1f);
  if (isLastSite()) tickOff(kBandagesOff);
}

// The two cottons.

void FatGirlSurgeryViewPart7::pickCotton(Sprite* cotton, std::string_view line, Vec2 point) {
  if (!cotton->contains(point)) return;
  pickUp(cotton, kCottonSlot);
  audio().playEffect(line);
  showArrowIndication();
}

void FatGirlSurgeryViewPart7::showArrowIndication() {
  constexpr Vec2 kBeside{50, 0};
  const Vec2 place = kSites.at(currentSite).place;
  // The arrow stands 50 outside the site and points inwards: for the site at (273, 681) it is at
  // (223, 681), turned by -90.
  if (place.x < kCentre.x) {
    hints->ShowArrowHint(place - kBeside, -90, 0.2f, Direction::Right);
  } else {
    hints->ShowArrowHint(place + kBeside, 90, 0.2f, Direction::Left);
  }
}

void FatGirlSurgeryViewPart7::rub(Vec2 finger) {
  carry(finger + kAboveFinger);
  // The box is used without conversion, unlike the bandage's in grabBandage(). This holds only
  // because zoomTo(1) has made the patient's coordinates equal to the scene's.
  if (!rubs(stitches.at(currentSite)->box())) return;
  hints->HideHint();
  if (!finishRubbing()) return;
  // The cotton is let go before the next method moves it away, so a finger still on the screen
  // does not go on rubbing with it.
  putDown();
  if (step == Step::Clean) {
    cottonRub();
  } else {
    cottonWetRub();
  }
}

void FatGirlSurgeryViewPart7::cottonRub() {
  // The stitches stay for now, as the antiseptic must rub the same box. cottonWetRub() takes them
  // away.
  step = Step::Disinfect;
  reward(kSites.at(currentSite).place, 0.1f);
  dryCotton->run(moveTo(0.5f, kParked));
  Tool_Entry(antisepticTool, kCottonSlot, 0);
  if (isLastSite()) tickOff(kCleaned);
}

void FatGirlSurgeryViewPart7::cottonWetRub() {
  reward(kSites.at(currentSite).place);
  antisepticTool->setPosition(kParked);
  stitches.at(currentSite)->setPosition(kParked);
  // At the last site currentSite is not raised. It stays at 7, a valid index into the eight sites.
  if (isLastSite()) {
    step = Step::Done;
    tickOff(kDisinfected);
    ViewComplete(SceneId::FaceSurgeryView, kCut);
  } else {
    ++currentSite;
    zoomTo(kCloseUp);
    // The new bandage's hint waits a little longer than the 1 second that the zoom takes, so that
    // it appears over the enlarged patient.
    offerBandage(1.2f);
  }
}

}  // namespace dornquill
