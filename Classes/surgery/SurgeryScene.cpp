/*
 * Gives the surgery scenes their tool icons, hint badges, prompts and sound gate. An icon's
 * opacity doubles as its state: enableTool() makes it fully opaque, which picks() demands.
 * ShowCorHint() hides the top bar and puts the patient to sleep until HideCorHint() reverses both,
 * so the two belong in pairs.
 */
#include "surgery/SurgeryScene.h"

namespace dornquill {

void SurgeryScene::addPanelHand(Vec2 position, float rotation, PanelHand::Bob bob, int z) {
  panelHand = addChild(std::make_unique<PanelHand>(position, rotation, bob), z);
}

void SurgeryScene::CreateHint(const std::vector<std::string>& pictures, int z, Vec2 position) {
  for (const std::string& picture : pictures) {
    Sprite* badge = hintPictures.emplace_back(createSprite(this, picture, position, z));
    badge->setScale(1.2f);
    badge->hide();
    badge->run(forever(eased(Ease::BackInOut, jumpBy(1.0f, {0, 0}, 10, 1))));
  }
}

void SurgeryScene::popIn(const std::vector<Sprite*>& icons, float firstWait) {
  float wait = firstWait;
  for (Sprite* icon : icons) {
    icon->setScale(0);
    icon->run(sequence(delay(wait), eased(Ease::SineOut, scaleTo(0.5f, 1))));
    // By default four icons start at 0.1, 0.3, 0.5 and 0.7 seconds, each while the one before is
    // still growing.
    wait += 0.2f;
  }
}

void SurgeryScene::enableTool(Sprite* icon) {
  icon->setOpacity(kOpaque);
  HintAnimation::setScalingEffect(icon);
}

void SurgeryScene::dimTool(Sprite* icon, int opacity) {
  icon->setOpacity(opacity);
  HintAnimation::StopScalingEffect(icon);
}

bool SurgeryScene::picks(const Sprite* icon, Vec2 point) {
  return icon->isVisible() && icon->opacity() == kOpaque && icon->contains(point);
}

void SurgeryScene::ShowCorHint(int tool) {
  hide_UI();
  // Tool 1 is at index 0. A number without a badge, 0 included, makes at() throw.
  hintPictures.at(tool - 1)->show();
  if (patient) patient->Sleeping_Expression();
}

void SurgeryScene::HideCorHint() {
  show_UI();
  for (Sprite* badge : hintPictures) badge->hide();
  if (patient) patient->eyes_open();
}

void SurgeryScene::promptOnce(std::string_view line, Hush hush) {
  // One call both looks the line up and records it; a line already in the set gives false.
  if (!spokenPrompts.emplace(line).second) return;
  if (hush == Hush::Others) audio().stopAllEffects();
  audio().playEffect(line);
}

void SurgeryScene::playGated(std::string_view sound, float seconds, Playback playback) {
  // Closes the gate and learns whether it was closed already. Calls in the meantime neither
  // restart the sound nor lengthen its time.
  if (std::exchange(rubSoundPlaying, true)) return;
  rubSoundId = playback == Playback::Loop ? playLoop(sound) : audio().playEffect(sound);
  scheduleOnce(seconds, &SurgeryScene::SetSound);
}

void SurgeryScene::SetSound() {
  audio().stopEffect(rubSoundId);
  rubSoundPlaying = false;
}

void SurgeryScene::completeStep(int step, Vec2 rewardAt, float rewardWait) {
  tickOff(step);
  board->Board_Tool_Complete_Action();
  reward(rewardAt, rewardWait);
}

void SurgeryScene::endLevel(Sprite* nextButton) {
  ScaleInOutEffect(nextButton);
  board->View_Completed();
}

}  // namespace dornquill
