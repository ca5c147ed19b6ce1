#pragma once

#include "common/EngineKit.h"
#include "engine/particles/ParticleSystem.h"

namespace dornquill {

enum class Burst {
  Tool,   ///< a pop of stars for a finished step
  Phase,  ///< a shower of confetti for a finished level
};

/// Adds a burst that plays once, at once and without a sound.
ParticleSystem* addBurst(Node* parent, Burst burst, Vec2 position, int z);
/// A scene's farewell: confetti from the top of the window, with its sound.
void showerFromTop(Node* scene);

/// The layer that rewards the player with a burst and its sound.
class ParticleSetup final : public Layer {
 public:
  ParticleSetup();
  static std::unique_ptr<ParticleSetup> create() { return std::make_unique<ParticleSetup>(); }

  /// Asks for a burst in `wait` seconds, in place of any that is pending. A phase burst is always at the centre.
  void ResetParticle(Burst burst, Vec2 position, float wait);

 private:
  void ResetTimer();

  ParticleSystem* toolParticle = nullptr;
  ParticleSystem* phaseParticle = nullptr;
  Burst pendingBurst = Burst::Tool;
  Vec2 burstPosition;
};

}  // namespace dornquill
