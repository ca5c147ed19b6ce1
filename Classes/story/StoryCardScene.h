#pragma once

#include <string_view>

#include "story/StoryScene.h"

namespace dornquill {

/// A card with a piece of the story on it, held up before the two friends while a voice reads it out.
class StoryCardScene : public StoryScene {
 protected:
  struct Card {
    std::string_view text;
    float fontSize = 0;
    float textDrop = 0;  ///< from the card's centre down to the centre of the text's box
    float scale = 1;
  };

  StoryCardScene(SceneId id, SceneId following, const Card& card);

  /// Runs the reading, then goes on in a shower of confetti.
  void goOnAfter(ActionPtr reading);

 private:
  void addCard(const Card& card);
};

}  // namespace dornquill
