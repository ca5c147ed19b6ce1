#pragma once

#include <vector>

#include "aftercare/AftercareScene.h"

namespace dornquill {

/// Bandage removal. At each of eight sites in turn the bandage is peeled off, and the stitches are rubbed away with dry
/// cotton and then with antiseptic.
class FatGirlSurgeryViewPart7 final : public AftercareScene {
 public:
  FatGirlSurgeryViewPart7();
  static std::unique_ptr<FatGirlSurgeryViewPart7> create() { return std::make_unique<FatGirlSurgeryViewPart7>(); }
  static std::unique_ptr<Scene> createScene() { return sceneHolding(create()); }

 private:
  enum class Step { Grab, Peel, Clean, Disinfect, Done };

  void buildPatient();
  /// One picture for each site.
  std::vector<Sprite*> addToSites(std::string_view pattern);
  void zoomTo(float scale);
  bool isLastSite() const;

  void onTouchDown(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;

  void offerBandage(float hintWait);
  void grabBandage(Vec2 point);
  void peel(Vec2 finger);
  void BandageRemove();

  void pickCotton(Sprite* cotton, std::string_view line, Vec2 point);
  void showArrowIndication();
  void rub(Vec2 finger);
  void cottonRub();
  void cottonWetRub();

  Layer* characterLayer = nullptr;
  std::vector<Sprite*> stitches;
  std::vector<Sprite*> bandages;
  Sprite* dryCotton = nullptr;
  Sprite* antisepticTool = nullptr;
  std::size_t currentSite = 0;
  Step step = Step::Grab;
};

}  // namespace dornquill
