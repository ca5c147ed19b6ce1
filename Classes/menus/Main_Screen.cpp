/*
 * Builds the title screen, whose parts arrive one after another through timed actions, and answers
 * the touches on them. The two switches live in gameState.music and gameState.effects, and
 * applySwitches() carries them to the volumes and the button pictures, so a flip has to end with
 * that call. The title and the character share titleActive: while it is false, neither reacts.
 * Longer reactions hold the guard, which blocks the small buttons and the character but not the
 * title or the play button.
 */
#include "menus/Main_Screen.h"

#include <array>

#include "common/demoClass.h"
#include "engine/core/Files.h"
#include "engine/graphics/TextureCache.h"
#include "engine/stage/Director.h"
#include "engine_additions/SkeletonDataCache.h"
#include "widgets/ParticleSetup.h"
#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr int kStageZ = 1;
constexpr int kObjectZ = 5;
constexpr int kSmallButtonZ = 6;
constexpr int kParticleZ = 1000;

constexpr Vec2 kCharacter{398, -150 - I5_Height * 2.7f};
constexpr Rect kCharacterTapArea{255, 400, 200, 200};
constexpr int kTrack = 1;

constexpr Vec2 kTitleStart{390, 1300};
constexpr Vec2 kTitleLanding{390, 629 + I5_Height * 2};
constexpr Vec2 kTitleRest{390, 629 + I5_Height};
constexpr std::string_view kTitleVoice = "dornquill.mp3";

constexpr Vec2 kPlayButton{402, 196 - I5_Height * 2};
// Apart from the screen offsets, each small button starts 1500 below its rest: 712 - 1500 = -788
// for sound, 832 - 1500 = -668 for voice, 950 - 1500 = -550 for share. As the moves take equally
// long, the three rise together.
constexpr Vec2 kSoundStart{699, -788};
constexpr Vec2 kSoundRest{699, 712 + I5_Height * 2};
constexpr Vec2 kVoiceStart{699, -668};
constexpr Vec2 kVoiceRest{699, 832 + I5_Height * 2.5f};
constexpr Vec2 kShareStart{65 + I5_Height * 0.8f, -550 + I5_Height};
constexpr Vec2 kShareRest{kShareStart.x - I5_Width * 0.5f, 950 + I5_Height * 3};

std::string_view soundPicture() {
  return gameState.music ? "setting_sound_on.png" : "setting_sound_off.png";
}

std::string_view voicePicture() {
  return gameState.effects ? "setting_micon.png" : "setting_micoff.png";
}

}  // namespace

Main_Screen::Main_Screen() : GameScene(SceneId::Main_Screen, Announcement::ScreenOnly) {
  demoClass::QorvPromotion_HideMoreButton();
  demoClass::QorvPromotion_ShowHomeScreenPopup(false);
  gameState.Runnnig_View = kEyeView;

  addScenery();
  audio().playMusic("main screen.mp3");
  addTitle();
  particles = addChild(ParticleSetup::create(), kParticleZ);
  addPlayButton();
  addSmallButtons();
  run(after(1.0f, [] {
    demoClass::QorvPromotion_ShowHomeScreenPopup(true);
    demoClass::QorvPromotion_ShowMoreButton();
  }));
}

void Main_Screen::addScenery() {
  addBackground("Main_bg.png", kStageZ);
  character = addChild(createSkeleton("Main Screen.json", "Main Screen.atlas"), kStageZ);
  character->setPosition(kCharacter);
  character->addAnimation(kTrack, "Idle_Eb", false);
  createSprite(this, "bg_object1.png", {-20, 741}, kObjectZ);
  createSprite(this, "bg_object2.png", {672, 574}, kObjectZ);
}

void Main_Screen::addTitle() {
  run(sequence(delay(0.5f), SoundAction::create(kTitleVoice, 3.0f)));
  title = createSprite(this, "Android_mainscreen_title.png", kTitleStart, kStageZ);
  // Anchored at the middle of its lower edge, so the stretching below leaves its foot in place.
  title->setAnchor({0.5f, 0});
  title->run(
      sequence(delay(1.0f), eased(Ease::BounceOut, moveTo(1.2f, kTitleLanding)), jumpTo(0.5f, kTitleRest, 25, 2)));
  // Runs beside the arrival, not after it. The first stretch starts at 2.0 seconds, while the
  // title is landing until 2.2 and hopping until 2.7. That works because one action changes the
  // scale and the other the position.
  title->run(forever(sequence(delay(2.0f), scaleTo(1.5f, {0.9f, 1.1f}), scaleTo(1.5f, 1), delay(2.0f))));
}

void Main_Screen::addPlayButton() {
  playButton = createSprite(this, "mainscreen_play.png", kPlayButton, kStageZ);
  playButton->setScale(0);
  playButton->run(sequence(delay(1.0f), scaleTo(0.7f, 1)));
}

void Main_Screen::addSmallButtons() {
  soundButton = addRisingButton(soundPicture(), kSoundStart, kSoundRest);
  voiceButton = addRisingButton(voicePicture(), kVoiceStart, kVoiceRest);
  shareButton = addRisingButton("setting_share.png", kShareStart, kShareRest);
  // Has to come after both switch buttons are made, since it sets their pictures.
  applySwitches();
  // The buttons are at rest after 0.8 + 1.0 = 1.8 seconds, so the interval leaves them time to
  // arrive before they pulse.
  schedule(2.5f, &Main_Screen::Button_Effects);
}

Sprite* Main_Screen::addRisingButton(std::string_view picture, Vec2 start, Vec2 rest) {
  Sprite* button = createSprite(this, picture, start, kSmallButtonZ);
  button->run(sequence(delay(0.8f), eased(Ease::BounceOut, moveTo(1.0f, rest))));
  return button;
}

void Main_Screen::Button_Effects() {
  const std::array buttons{soundButton, voiceButton, shareButton};
  // Each round picks one of the three at random to start 0.2 seconds after the other two.
  const Sprite* straggler = buttons.at(dice().roll(0, 2));
  for (Sprite* button : buttons) button->run(sequence(delay(button == straggler ? 0.4f : 0.2f), pulse(0.2f, 1.1f)));
}

// The order of the tests matters. The title and the play button come before the guard and so work
// while it is held; what follows the guard does not. A touch on a title that is inactive falls
// through to the later tests.
bool Main_Screen::onTouchesBegan(Vec2 point) {
  if (titleActive && title->contains(point)) {
    wobbleTitle();
  } else if (playButton->contains(point)) {
    pressPlay();
  } else if (isGuarded()) {
    return true;
  } else if (soundButton->contains(point)) {
    pressSwitch(0.5f, &Main_Screen::sound_action);
  } else if (voiceButton->contains(point)) {
    pressSwitch(0.1f, &Main_Screen::vocal_action);
  } else if (titleActive && kCharacterTapArea.contains(point)) {
    tickleCharacter();
  } else if (shareButton->contains(point)) {
    pressShare();
  }
  return true;
}

void Main_Screen::onKeyReleased(int keyCode) {
  if (keyCode == kKeyBack) demoClass::getInstance();
}

void Main_Screen::wobbleTitle() {
  titleActive = false;
  audio().playEffect(kTitleVoice);
  // The five turns below take 5 x 0.2 = 1.0 second and end at rotation 0, so the title stands
  // straight again well before it can be tapped anew.
  scheduleOnce(2.0f, &Main_Screen::title_active);
  title->run(
      sequence(rotateTo(0.2f, -10), rotateTo(0.2f, 10), rotateTo(0.2f, -5), rotateTo(0.2f, 5), rotateTo(0.2f, 0)));
}

void Main_Screen::tickleCharacter() {
  holdGuard(5.0f);
  character->clearTracks();
  character->setAnimation(kTrack, "Tap", false);
  // Queued behind the single run of "Tap", then loops until the next tickle clears the track.
  character->addAnimation(kTrack, "Tap_Idle", true);
  audio().playEffect("Idle_Oh.mp3");
}

void Main_Screen::pressPlay() {
  audio().playEffect("particle 1.mp3");
  playButton->run(together(pulse(0.5f, 0.7f), rotateBy(1.0f, 360)));
  particles->ResetParticle(Burst::Tool, kPlayButton, 0);
  leaveFor(SceneId::Level_Screen, roundFade(0.1f), 0.5f);
}

void Main_Screen::pressSwitch(float guardSeconds, void (Main_Screen::*flip)()) {
  TapSound();
  holdGuard(guardSeconds);
  // The flip comes half a second after the tap, so TapSound() starts under the old volumes.
  scheduleOnce(0.5f, flip);
}

void Main_Screen::sound_action() {
  gameState.music = !gameState.music;
  applySwitches();
}

void Main_Screen::vocal_action() {
  gameState.effects = !gameState.effects;
  applySwitches();
}

void Main_Screen::applySwitches() {
  // Switching off only turns the volume down to 0. Nothing here stops the music, so switching it
  // on needs no restart.
  audio().setMusicVolume(gameState.music ? 1 : 0);
  audio().setEffectsVolume(gameState.effects ? 1 : 0);
  soundButton->setPicture(soundPicture());
  voiceButton->setPicture(voicePicture());
}

void Main_Screen::pressShare() {
  holdGuard(2.0f);
  // The press ends the button's pulse. A button pressed on its way up is put where it would have come to rest.
  shareButton->stopActions();
  shareButton->setRotation(0);
  shareButton->setPosition(kShareRest);
  TapSound();
  // The lock lasts one second and the guard two: the title and the play button answer again first,
  // the small buttons a second later.
  lockInput();
  demoClass::QorvPromotion_HideMoreButton();
  run(after(1.0f, [this] {
    unlockInput();
    demoClass::QorvPromotion_ShowMoreButton();
  }));
  logInfo("share");
  textures().removeAll();  // Makes room for the picture.
  if (saveScreenshot()) demoClass::Open_Share_Sheet();
}

bool Main_Screen::saveScreenshot() {
  const std::array buttons{playButton, soundButton, voiceButton, shareButton};
  for (Sprite* button : buttons) button->hide();
  const bool saved = director().savePicture(*this, files().writablePath(kSharedPicture));
  // The result waits in a variable so that the buttons come back whether or not the picture was
  // saved.
  for (Sprite* button : buttons) button->show();
  return saved;
}

}  // namespace dornquill
