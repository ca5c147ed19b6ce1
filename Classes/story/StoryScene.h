#pragma once

#include <string>
#include <string_view>

#include "common/TopBarScene.h"

namespace dornquill {

inline constexpr std::string_view kSkipButtonPicture = "skip_btn.png";

/// The one track that the story's figures play on.
inline constexpr int kFigureTrack = 1;
inline constexpr Color kStoryInk{.r = 0, .g = 0, .b = 255};

/// A figure under `parent`, from the two files of that name.
SkeletonAnimation* addFigure(Node* parent, const std::string& name, Vec2 position, int z = 0);
/// Plays the voice clip of a text. It is named after the text, less a final full stop.
void say(std::string_view text);

/// A scene of the story that opens level 5. The back key skips to the next one.
class StoryScene : public TopBarScene {
 protected:
  StoryScene(SceneId id, SceneId following, int topBarZ = 5);

  /// The park and the two friends in it.
  SkeletonAnimation* addFriendsInPark(Vec2 position, int z);
  void addSkipButton();
  void goOn(Passage passage) { leaveFor(successor, passage); }
  /// For a scene that knows some time ahead that it will go on.
  void prepareToGoOn(Passage passage) { prepareFor(successor, passage); }

 private:
  void onKeyReleased(int keyCode) override;

  SceneId successor;
};

}  // namespace dornquill
