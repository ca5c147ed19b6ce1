#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Dice.h"
#include "engine/graphics/Texture.h"
#include "engine/nodes/Node.h"
#include "engine/particles/ParticleRecipe.h"

namespace engine {

/// A source of particles. It emits from when it is on the stage. Moving it leaves those in flight where they are.
class ParticleSystem final : public Node {
 public:
  explicit ParticleSystem(ParticleRecipe recipe);
  /// Never null: after a warning, a system whose file cannot be loaded shows nothing.
  static std::unique_ptr<ParticleSystem> create(std::string_view plistName);

  /// Drops the particles in flight and emits from the beginning.
  void restart();
  /// Emits no more. Particles in flight live out their lives.
  void stop() { emitting_ = false; }

 private:
  struct Particle {
    Texture* picture = nullptr;
    Color color;
    Affine source;  ///< the system's place in its parent when the particle was born
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float angle = 0;  ///< at birth
    float spin = 0;
    float tumble = 0;
    float age = 0;
  };

  void update(float seconds) override;
  void draw(DrawList& list, const Affine& toWindow) const override;
  void emit(float seconds);
  Particle newParticle();
  void fly(Particle& particle, float seconds) const;

  ParticleRecipe recipe_;
  std::vector<TexturePtr> pictures_;
  Dice dice_;                          ///< its own, so that the look of a burst does not sway the game's luck
  float sweep_ = dice_.between(0, 1);  ///< where in the range of directions the last particle went
  std::vector<Particle> particles_;
  bool emitting_ = true;
  double elapsed_ = 0;
  double born_ = 0;  ///< how many, since the start
};

}  // namespace engine
