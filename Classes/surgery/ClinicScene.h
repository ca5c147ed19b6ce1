#pragma once

#include <string_view>

#include "surgery/TreatmentScene.h"

namespace dornquill {

/// A sound, and the seconds for which it holds the guard.
struct GuardedSound {
  std::string_view file;
  float seconds = 0;
};

inline constexpr GuardedSound kRubSound{"cotton rub.mp3", 0.7f};

/// Where a tool waits to be picked up, and where the arrow then points at it.
struct ToolSlot {
  Vec2 place;
  Vec2 arrow;
  float arrowLag = 0;            ///< from the tool's first arrival to the arrow
  float returnTime = 0.3f;       ///< of a tool that is let go too early
  float returnArrowWait = 0.3f;  ///< from letting go to the arrow
  bool oldArrowLingers = false;  ///< through that wait, standing still
};

/// A treatment scene of level 5. It has no tool panel: one tool at a time slides in under an arrow, follows the finger,
/// and glides back if it is let go too early.
class ClinicScene : public TreatmentScene {
 protected:
  /// A mirrored scene keeps all its places, and shows them from right to left.
  enum class Facing { AsDrawn, Mirrored };

  static constexpr Vec2 kAboveFinger{0, 50};
  static constexpr int kCarriedZ = 150;
  static constexpr float kTouchRest = 0.3f;

  /// Builds the top bar. After each lift of the finger the scene hears no touch for `touchRest` seconds.
  ClinicScene(SceneId id, View view, OverlayZ z, float touchRest = kTouchRest, Facing facing = Facing::AsDrawn);

  /// The badge that shows how to rub. It is hidden until rubs() shows it.
  void addRubHint();
  /// Plays the sound and holds the guard. While the guard is up, it does neither and returns SoundId::None.
  SoundId playGuarded(const GuardedSound& sound);

  /// After `wait` seconds the tool slides to its slot in half a second, and the arrow points at it.
  void Tool_Entry(Sprite* tool, const ToolSlot& slot, float wait);
  /// Replaces all hints by an arrow that points down, after `wait` seconds.
  void Tool_Indication(Vec2 arrow, float wait);

  /// Clicks, hides the hints and takes the tool in hand, also in the middle of a slide.
  void pickUp(Sprite* tool, const ToolSlot& slot);
  /// Null while the hand is empty.
  Sprite* heldTool() const { return held; }
  /// Moves the held tool and hides the top bar.
  void carry(Vec2 position, int z = kCarriedZ);
  /// Empties the hand and hides the hints. The tool stays where it is.
  void putDown();

  /// Shows the rub hint. If the held tool meets the target, counts a rub with its sound and returns true.
  bool rubs(const Rect& target);
  /// Whether that was the last rub that a tool needs. If so, all sounds stop and the count starts anew.
  bool finishRubbing();

  /// Brings the top bar back, rests the touch, and sends a held tool back to its slot.
  virtual void ToolTouchEnd();

  Sprite* levelButton = nullptr;
  Sprite* prevButton = nullptr;
  SoundId toolSoundId = SoundId::None;  ///< the latest sound of rubs()

 private:
  void onTouchesEnded(Vec2 /*point*/) override { ToolTouchEnd(); }
  Sprite* addBarButton(std::string_view picture, SceneId target, float x, int z);
  void emptyHand();

  float restAfterLift;
  Sprite* hintCircle = nullptr;  ///< null until addRubHint()
  Sprite* held = nullptr;
  ToolSlot heldSlot;
  int rubCount = 0;
};

}  // namespace dornquill
