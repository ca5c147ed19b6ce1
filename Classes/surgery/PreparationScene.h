#pragma once

#include <array>
#include <optional>

#include "surgery/SurgeryScene.h"

namespace dornquill {

/// One of the four tools on the panel of a PreparationScene.
struct PreparationTool {
  std::string_view icon;
  Vec2 place;
  float iconRotation = 0;
  std::string_view usedIcon{};  ///< none: the icon keeps its picture
  int usedOpacity = 150;
  Vec2 hand;  ///< where the panel hand bobs
  std::string_view prompt;
  bool promptHushes = true;
  std::string_view carried{};  ///< none: the icon itself is carried
  Vec2 fromFinger{0, 50};
  Vec2 ring;
  float ringWait = 0;
  std::optional<Vec2> reward{};
  float rewardWait = 0;
};

struct PreparationPanel {
  std::string_view picture;
  Vec2 place;
  int z = 2;
  int iconZ = 2;
  int carriedZ = 100;
  int waitingOpacity = 150;
  std::array<PreparationTool, 4> tools;  ///< tissue, syringe, marker and cloth
};

struct TissueWipe {
  Vec2 start;
  std::array<float, 4> strokes;  ///< sideways, half a second each
  std::string_view sound;
  float seconds = 2.1f;
};

struct SurgicalLamp {
  std::string_view unlit;
  std::string_view lit;
  Vec2 place;
  Vec2 armJoint;  ///< in the lamp's picture: where the arm goes on out of the window
  int z = 3;
  int waitingOpacity = 150;
  Vec2 hand;
  float handRotation = 20;
  Vec2 slideFrom;
  Vec2 slideTo;
};

/// The first scene of a level, in which the patient on the table is made ready: she is wiped, injected, marked and
/// covered, and the lamp is pulled over her. This class keeps the order of the steps and hands each touch to the right
/// one. Each scene says where its tools take effect.
class PreparationScene : public SurgeryScene {
 protected:
  /// The first four are numbered as on the checklist.
  enum class Step { Tissue = 1, Syringe, Marker, Cloth, Lamp };
  enum class ToolState {
    Resting,
    Held,
    Placed,   ///< it lies on the patient and does not follow the finger
    Drawing,  ///< the marker is on its line, and moves draw
  };

  static constexpr std::string_view kLampPrompt = "DRAG THE LIGHT .mp3";

  using SurgeryScene::SurgeryScene;

  // Building. The records must outlive the scene.

  void addPanel(const PreparationPanel& record);
  void addFaceCloth(std::string_view picture, Vec2 place, int z);
  void addLamp(const SurgicalLamp& record);

  // Any of the four tools

  /// The present step's icon, and the sprite that the finger carries. They may be one.
  Sprite* icon() const { return iconOf(step); }
  Sprite* tool() const { return toolOf(step); }
  Sprite* iconOf(Step which) const { return icons.at(indexOf(which)); }
  Sprite* toolOf(Step which) const { return tools.at(indexOf(which)); }

  virtual void pickTool();
  void carryTo(Vec2 point) { tool()->setPosition(point + toolRecord().fromFinger); }
  /// Whether a tool that has followed the finger stays in hand when the finger lifts there. One that has not followed
  /// it yet always goes back.
  virtual bool staysInHand(Vec2 /*point*/) const { return false; }
  /// The finger has lifted before the tool has reached its place. It goes back to the panel.
  virtual void letGo();
  /// Ticks the step off, clears its tool away and offers the next.
  void finishStep();

  // The steps. Each drag comes after the tool has followed the finger.

  virtual void dragTissue() = 0;
  void wipe(const TissueWipe& record);
  virtual void Tissue_use_over() { finishStep(); }

  virtual void dragSyringe(Vec2 point) = 0;
  /// The syringe waits for a tap, which the ring asks for.
  void placeSyringe(Vec2 place, Vec2 ring);
  virtual void tapSyringe() = 0;
  /// Follows the tap, and must call inject().
  virtual void syringe() = 0;
  void inject(const std::vector<std::string>& pictures);
  virtual void syringe_use_over() { finishStep(); }

  virtual void dragMarker(Vec2 point) = 0;
  /// A touch begins, moves and ends once the marker has reached its line.
  virtual void beginStroke(Vec2 point) = 0;
  virtual void drawStroke(Vec2 point) = 0;
  virtual void endStroke() {}

  virtual void dragCloth() = 0;
  /// Finishes the cloth's step and offers the lamp.
  void coverFace();

  /// Where a touch takes hold of the lamp.
  virtual Rect lampGrip() const { return lamp->box(); }
  virtual void grabLamp();
  /// Unlike the tools, the lamp has not followed the finger yet.
  virtual void dragLamp(Vec2 point) = 0;
  virtual void releaseLamp();
  /// Before a touch end does anything else.
  virtual void noteTouchEnd(Vec2 /*point*/) {}

  Step step = Step::Tissue;
  ToolState toolState = ToolState::Resting;
  Sprite* lamp = nullptr;

 private:
  static std::size_t indexOf(Step which) { return static_cast<std::size_t>(which) - 1; }
  const PreparationTool& toolRecord() const { return panel->tools.at(indexOf(step)); }

  void onTouchDown(Vec2 point) final;
  void onTouchesMoved(Vec2 point) final;
  void onTouchesEnded(Vec2 point) final;
  void touchPlacedTool(Vec2 point);
  void dragHeldTool(Vec2 point);
  void returnToPanel();
  /// The hand points at the tool whose turn it is.
  void indication();
  void offerLamp();

  const PreparationPanel* panel = nullptr;
  const SurgicalLamp* lampRecord = nullptr;
  std::vector<Sprite*> icons;
  std::vector<Sprite*> tools;
  Sprite* towelOnFace = nullptr;
  bool hasFollowedFinger = false;
};

}  // namespace dornquill
