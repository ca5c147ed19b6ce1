#pragma once

#include <span>
#include <vector>

#include "aftercare/AftercareScene.h"
#include "aftercare/HeadBandage.h"
#include "surgery/Eyelids.h"

namespace dornquill {

/// Face aftercare. The head is bandaged in seven taps and, five days later, unwrapped in seven more. Then each of two
/// cuts is traced with dry cotton and with antiseptic.
class FaceSurgeryView final : public AftercareScene {
 public:
  FaceSurgeryView();

 private:
  enum class Step { CarryRoll, Wrap, FiveDays, Unwrap, CarryCotton, CottonSettles, Trace, Done };

  void buildPatient();
  void Start_Vocal();

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void ToolTouchEnd() override;

  // The head bandage.
  void pickRoll(Vec2 point);
  void dragRoll(Vec2 finger);
  /// Puts the roll at the start of the first pass.
  void beginPasses(std::span<const Pass> passes);
  void placeRoll();
  void tapRoll(Vec2 point);
  void Bandage_Apply();
  void Bandage_Remove();
  /// Sends the roll on its next pass.
  void makePass();
  /// What the roll does when a pass is over.
  ActionPtr endOfPass();
  void finishPasses();

  // Five days later.
  void showFiveDaysLater();
  void pressNext(Vec2 point);
  void shiftTopBar(float wait, Vec2 offset);
  /// The previous-level button does not answer while it waits to be shifted.
  bool isResting(const Sprite* button) const override { return button == prevButton && button->isBusy(); }

  // The cuts, in FaceSurgeryCuts.cpp.
  void buildCuts();
  void offerCotton(Sprite* next);
  void pickCotton(Vec2 point);
  void dragCotton(Vec2 finger);
  void beginTrace() { step = Step::Trace; }
  /// The arrow over the cotton on its cut, where the trace goes on from.
  void pointAtCotton();
  void trace();
  void finishCleaning();
  void finishDisinfecting();

  Step step = Step::CarryRoll;
  Eyelids eyelids;
  Sprite* dottedLine = nullptr;

  Sprite* bandageRoll = nullptr;
  std::vector<ProgressBar*> bandageStrips;
  std::span<const Pass> passesLeft;
  std::size_t stripsLaid = 0;
  Sprite* beforeAfterPicture = nullptr;
  Sprite* nextButton = nullptr;

  std::vector<Sprite*> faceInjury;
  std::vector<Sprite*> faceLine;
  Sprite* cleaningTool = nullptr;
  Sprite* antisepticTool = nullptr;
  Sprite* cotton = nullptr;  ///< the one of these two whose turn it is
  std::size_t currentCut = 0;
  std::size_t traceIndex = 0;
};

}  // namespace dornquill
