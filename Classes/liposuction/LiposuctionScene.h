#pragma once

#include <string_view>
#include <vector>

#include "liposuction/SuctionMachine.h"
#include "liposuction/ToolKit.h"
#include "liposuction/Wound.h"

namespace dornquill {

/// A close-up in which one area after another is treated with the same eight tools. LiposuctionScene.cpp leads from
/// area to area and from tool to tool; ToolSteps.cpp tells what each tool does.
class LiposuctionScene : public ClinicScene {
 protected:
  static constexpr int kBoardZ = 500;
  static constexpr int kBoardOverAllZ = 500000;
  static constexpr float kToolExitTime = 0.3f;
  /// Until a step first sends them under or over the tools, the hints show above everything, the open checklist too.
  static constexpr int kHintsOverAllZ = 1000;

  /// One of the body's eight areas. Each has its own checklist.
  struct Area {
    const Site* site = nullptr;
    View view = kNoView;
    int boardZ = kBoardZ;
    bool boardJumps = false;       ///< with each reward
    const char* cutLog = nullptr;  ///< logged at each point of the cut, with how far the wound is open
  };

  struct Operation {
    SceneId id;
    std::string_view closeUp;
    std::vector<Area> areas;
    SceneId next;
    Facing facing = Facing::AsDrawn;
    float backgroundStretch = 1;
    int hintsZ = kHintsOverAllZ;
  };

  explicit LiposuctionScene(Operation plan);

  /// Asks for the tap on the next area. After the last one it hands over to the next scene.
  void left_side_char_entry();

  Sprite* addTool(const ToolKind& kind, Vec2 place);
  /// Picks a tool up, speaks its prompt and shows where to take it.
  void pickTool(Sprite* picked, const ToolKind& kind, const Arrow& target);
  /// Replaces all hints by the arrow, after `wait` seconds.
  void showArrow(const Arrow& arrow, float wait);
  /// Silences everything else and speaks a line, whether the guard is up or not.
  static void interruptWith(std::string_view line);

  /// Carries the held syringe. True if that has placed it.
  bool dragSyringe(Vec2 finger, const Injection& injection);
  /// Pushes the plunger of a placed syringe. True if that has emptied it.
  bool pressSyringe(Sprite* syringe, const Injection& injection);

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  /// A cut that waits for the finger shows its slide again.
  void ToolTouchEnd() override;

  Node* patientLayer = nullptr;  ///< the close-up, with its wounds

 private:
  enum class Stage {
    Idle,         ///< before the first area and after the last
    AwaitingTap,  ///< on the area
    Offered,      ///< the tool is in its slot or in the hand
    Placed,       ///< the tool lies on the body, or the machine stands ready, and takes taps
    Cutting,      ///< the placed scalpel was tapped, and now follows every move near it
  };

  /// The checklist's entries.
  enum Tick { kInjected = 1, kCutOpen, kPumped, kCleaned, kDisinfected, kStitched, kBandaged };

  const Site& site() const { return *area->site; }
  void showChecklist();
  void enterArea();
  void offer(Tool next, float wait);
  void ToolCompletePar(Vec2 position);
  void dragTool(Vec2 finger);
  void tapTool();

  /// Leaves the held tool on the body.
  void placeTool(Vec2 rest);
  void tapSyringe();
  void dragScalpel(Vec2 finger);
  /// The hand slides along the rest of the cut, beside the scalpel.
  void showCutSlide();
  void armScalpel();
  void cut(Vec2 finger);
  void dragSuctionTool();
  void askForPress(float wait);
  void finishPump();
  void rubWith(const Rect& target, Tick tick, Tool next);
  void dragNeedle(Vec2 finger);
  /// The hand taps on the needle.
  void askForStitch();
  void swingNeedle();
  void finishStitch();
  bool appliesBandage(std::string_view picture);
  void dragFirstBandage();
  void dragSecondBandage();

  const Operation operation;
  SuctionMachine* machineLayer = nullptr;
  std::size_t areasBegun = 0;
  const Area* area = nullptr;  ///< null before the first
  Wound* wound = nullptr;
  Stage stage = Stage::Idle;
  Tool currentTool = Tool::Syringe;
  Sprite* tool = nullptr;  ///< the current tool's sprite
  int injectionTaps = 0;
};

}  // namespace dornquill
