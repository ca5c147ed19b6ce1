/*
 * Shows a card with the premise of the story and moves on to the conversation when its narration
 * ends.
 */
#include "story/Popup_Conversion.h"

#include "widgets/SoundAction.h"

namespace dornquill {
namespace {

constexpr std::string_view kPremise =
    "Two friends named Natasha and Rachel meet each other. They are both concerned about their weight. "
    "They realise that they're over weight and want to get rid of the extra fat in their body. "
    "Natasha decides to go for the Liposuction surgery while Rachel decides to reduce her weight by trying some "
    "sports. "
    "They both decide to meet each other after 5 months after they try their respective methods that will help them "
    "reduce their weight.";

}  // namespace

Popup_Conversion::Popup_Conversion()
    : StoryCardScene(SceneId::Popup_Conversion, SceneId::ConversationView,
                     {.text = kPremise, .fontSize = 35, .textDrop = 110}) {
  // The sequence runs the four sounds one after another, and the scene goes on only after the
  // last. A sound added to the narration belongs in this chain, at its place in the text.
  goOnAfter(sequence(SoundAction::create("1.mp3", 6.6f), SoundAction::create("2.mp3", 4.96f),
                     SoundAction::create("3.mp3", 8.14f), SoundAction::create("4.mp3", 7.75f)));
}

}  // namespace dornquill
