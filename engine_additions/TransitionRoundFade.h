#pragma once

#include "engine/stage/Transition.h"

namespace engine {

/// A circle closes on the old scene and opens on the new one.
class TransitionRoundFade final : public Transition {
 public:
  TransitionRoundFade(float duration, std::unique_ptr<Scene> incoming);
  /// Loads what the transition shows and keeps it, so that the first frame of one need not wait for it.
  static void prepare();
  static std::unique_ptr<Transition> create(float duration, std::unique_ptr<Scene> incoming) {
    return std::make_unique<TransitionRoundFade>(duration, std::move(incoming));
  }
};

}  // namespace engine
