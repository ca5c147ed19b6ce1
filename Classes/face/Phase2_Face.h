#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "face/FaceTools.h"
#include "surgery/SurgeryScene.h"

namespace dornquill {

/// Level 2: six tools, one after another, clear the patient's face of swellings, spots, pimples and wrinkles.
class Phase2_Face final : public SurgeryScene {
 public:
  Phase2_Face();
  static std::unique_ptr<Phase2_Face> create() { return std::make_unique<Phase2_Face>(); }
  static std::unique_ptr<Scene> scene() { return sceneHolding(create()); }

 private:
  /// What the present step's tool is doing.
  enum class Phase {
    InPanel,
    Held,
    Placed,   ///< a syringe lies on the face and waits for its tap
    Working,  ///< it injects or rubs by itself, and the finger has no say
  };

  /// A place that a tool's tip has to reach once.
  struct Target {
    Sprite* blemish = nullptr;  ///< null for the botox points under the eyes
    Rect zone;
    Vec2 markerAt;
    bool treated = false;
  };

  struct Tool {
    Sprite* icon = nullptr;
    Sprite* sprite = nullptr;
    std::vector<Target> targets;
  };

  void buildTools();
  void buildBlemishes();
  void addSpots(FaceStep treatedIn, std::string_view picture, std::span<const Spot> spots, int z);

  Tool& toolOf(FaceStep which) { return tools.at(static_cast<std::size_t>(which)); }
  Tool& tool() { return toolOf(step); }
  /// Whether the tool has targets and has treated them all.
  bool isCountedOff();
  /// How many of its targets the tool has treated; for the botox, the points it has been placed on.
  int treatedCount();

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void pickUp();
  /// Puts a marker on each target that the tool has yet to treat.
  void ShowHint();
  void parkMarkers();
  /// Has the tool treat the targets that its tip touches.
  void treatTargets(Vec2 finger);
  void returnTool();
  /// Puts the tool away for good and enables the next.
  void nextStep();
  void tickChecklist();

  void placeSyringe(Vec2 position, Vec2 tapAt);
  /// Presses the plunger home, and calls `release` after `seconds`.
  void inject(float seconds, void (Phase2_Face::*release)());

  void dragAnaesthetic();
  void injectAnaesthetic();
  void release_syringe1();

  void laserSpot(Sprite* spot);
  void creamSpot(Sprite* spot, Sprite* dab);
  void popPimple(Sprite* pimple);
  /// Once the last spot is treated, the tool stays in hand for a moment more.
  void countOff();
  void releaseSpotTool();
  /// The used tools leave the panel, and the last two slide in.
  void changePanel();
  void move_tools_out();
  void move_tools_in();

  void rubDirt(Sprite* dirt, Vec2 finger);
  void release_bud();

  void placeBotox(std::size_t point);
  void injectBotox();
  void release_syringe2();
  void level_complete();

  FaceStep step = FaceStep::Anaesthetic;
  Phase phase = Phase::InPanel;
  std::size_t botoxPoint = 0;  ///< where the botox syringe was placed last
  SoundId laserSoundId = SoundId::None;

  std::array<Tool, kFaceTools.size()> tools;
  std::array<Sprite*, kBotoxPoints.size()> markers{};
  std::array<Sprite*, 2> swellings{};
  std::array<Sprite*, 2> creamOverlays{};
  Sprite* tipCollider = nullptr;
  Sprite* nextButton = nullptr;
};

}  // namespace dornquill
