/*
 * Plays a fixed list of ten spoken lines in order. Conversation starts the line at lineNumber: it
 * sets the talking animation, shows and speaks the text, and brings up the next button when the
 * line's time is over. A touch on that button raises lineNumber and calls Conversation again. The
 * tenth line brings no button; ViewComplete takes the scene on instead.
 */
#include "story/ConversationView.h"

#include <array>

#include "engine/skeleton/SkeletonAnimation.h"
#include "widgets/ParticleSetup.h"

namespace dornquill {
namespace {

constexpr Vec2 kFriends{389.99f, 1.84f - I5_Height * 2};
constexpr Vec2 kPanel{384, 230 - I5_Height * 2.3f};
constexpr Vec2 kNextButton{708, kPanel.y};
constexpr TextStyle kTextStyle{.fontSize = 30, .color = kStoryInk, .box = {600, 200}};
constexpr float kTextDrop = 70;
constexpr float kOpeningPause = 1;
constexpr int kParticleZ = 1000;
constexpr int kTopBarZ = 10000;

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kFirstGirl = "Fat_girl_lipsing";
constexpr std::string_view kSecondGirl = "Thin_girll_lipsing";

/// How the speaker's animation is fitted to her line.
enum class Lips {
  CutShort,   ///< plays once, and ends with the line
  Looped,     ///< repeats until the line ends
  PlayedOut,  ///< plays once, to its own end
};

struct Line {
  std::string_view speaker;  ///< her talking animation
  Lips lips;
  float seconds;
  std::string_view text;
  float indent = 30;
};

constexpr auto kLines = std::to_array<Line>({
    {kFirstGirl, Lips::CutShort, 1.1f, "Hey!"},
    {kSecondGirl, Lips::CutShort, 1.1f, "Hi!"},
    {kFirstGirl, Lips::Looped, 6.73f,
     "I am really overweight. I need to reduce my weight as I am already facing some heart problems.", 25},
    {kSecondGirl, Lips::Looped, 2.56f, "I too want to reduce my weight."},
    {kFirstGirl, Lips::Looped, 2.53f, "You are already in such a good shape."},
    {kSecondGirl, Lips::CutShort, 1.83f, "No! I'm not."},
    {kFirstGirl, Lips::Looped, 2.92f, "I want to try the Liposuction Surgery."},
    {kSecondGirl, Lips::PlayedOut, 2.11f, "I want to try some sports."},
    {kFirstGirl, Lips::PlayedOut, 2.32f, "Let's meet after five months."},
    {kSecondGirl, Lips::CutShort, 1.02f, "Okay."},
});

}  // namespace

ConversationView::ConversationView()
    : StoryScene(SceneId::ConversationView, SceneId::after_converstion, kTopBarZ),
      particles(addChild(ParticleSetup::create(), kParticleZ)),
      friends(addFriendsInPark(kFriends, 0)) {
  friends->setAnimation(kFigureTrack, kIdle, true);
  addSkipButton();
  addPanel();
  scheduleOnce(kOpeningPause, &ConversationView::Conversation);
}

void ConversationView::addPanel() {
  panel = createSprite(this, "conversation_panel.png", kPanel);
  panel->hide();
  panel->run(sequence(delay(kOpeningPause), appear()));
  label = panel->addChild(Label::create(std::string(kLines.front().text), kTextStyle));
  label->hide();
  nextButton = createSprite(this, kNextButtonPicture, kNextButton);
  nextButton->hide();
}

void ConversationView::onTouchDown(Vec2 point) {
  // The button counts only while it is visible and at rest. Without the busy check, a second tap
  // during the pulse would skip a line.
  if (!nextButton->contains(point) || !nextButton->isVisible() || nextButton->isBusy()) return;
  TapSound();
  ++lineNumber;
  Conversation();
  // Conversation has already set the button to reappear after the new line's seconds, and this
  // hides it until then. A line must therefore outlast the pulse; the shortest that brings the
  // button back takes 1.1 seconds.
  nextButton->run(sequence(pulse(0.2f, 1.1f), vanish()));
}

void ConversationView::Conversation() {
  const Line& line = kLines.at(lineNumber);
  friends->setAnimation(kFigureTrack, line.speaker, line.lips == Lips::Looped);
  // Only PlayedOut queues the idle behind the talking. The other two are ended by the clock: the
  // opening "Hey!" gives way after 1.1 seconds, whatever the length of its animation.
  if (line.lips == Lips::PlayedOut) {
    friends->addAnimation(kFigureTrack, kIdle, true);
  } else {
    friends->run(after(line.seconds, [this] { fallSilent(); }));
  }
  Story_Popup(line.text, line.indent);
  say(line.text);
  if (lineNumber + 1 < kLines.size()) {
    nextButton->run(sequence(delay(line.seconds), appear()));
  } else {
    // At index 9 the test is 10 < 10, so no button comes and lineNumber cannot run past the list.
    // The wait of two seconds outlasts this line's 1.02.
    ViewComplete(2.0f);
  }
}

void ConversationView::Story_Popup(std::string_view text, float indent) {
  // This is in the panel's coordinates. The box's centre is (300, 100), so an indent of 30 puts
  // the label at (330, 30).
  label->setPosition(kTextStyle.box.centre() + Vec2{indent, -kTextDrop});
  label->setText(std::string(text));
  label->show();
}

void ConversationView::fallSilent() {
  friends->clearTracks();
  friends->setAnimation(kFigureTrack, kIdle, true);
}

void ConversationView::ViewComplete(float wait) {
  particles->ResetParticle(Burst::Phase, kCentre, wait);
  prepareToGoOn(roundFade(1.0f));
  run(after(wait, [this] { goOn(roundFade(1.0f)); }));
}

}  // namespace dornquill
