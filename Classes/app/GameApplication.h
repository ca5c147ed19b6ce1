#pragma once

#include "engine_additions/AdApplication.h"
#include "engine_additions/SkeletonDataCache.h"

namespace dornquill {

/// The game, as its host sees it. It holds pictures, so it must not outlive the engine's graphics.
class GameApplication final : public engine::AdApplication {
 public:
  engine::ViewFormat viewFormat() const override;
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

 private:
  engine::SkeletonDataCache skeletons;
};

}  // namespace dornquill
