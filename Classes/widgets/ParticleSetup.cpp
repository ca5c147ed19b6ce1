/*
 * Bursts come either from addBurst, which adds a new particle system, or from the layer's two
 * lasting systems, which are stopped at construction and restarted on demand. ResetParticle only
 * stores the request and sets a timer; ResetTimer then starts sound and burst together.
 */
#include "widgets/ParticleSetup.h"

#include "common/Layout.h"

namespace dornquill {
namespace {

constexpr std::string_view kPhaseSound = "Finish Particle.mp3";
constexpr int kShowerZ = 9990;

}  // namespace

ParticleSystem* addBurst(Node* parent, Burst burst, Vec2 position, int z) {
  const char* file = burst == Burst::Tool ? "ToolCompleteParticle.plist" : "PhaseCompleteParticle.plist";
  ParticleSystem* system = parent->addChild(ParticleSystem::create(file), z);
  system->setPosition(position);
  return system;
}

void showerFromTop(Node* scene) {
  audio().playEffect(kPhaseSound);
  addBurst(scene, Burst::Phase, {kCentre.x, kDesignSize.height}, kShowerZ);
}

ParticleSetup::ParticleSetup()
    : toolParticle(addBurst(this, Burst::Tool, kParked, 0)), phaseParticle(addBurst(this, Burst::Phase, kCentre, 0)) {
  toolParticle->stop();
  phaseParticle->stop();
}

void ParticleSetup::ResetParticle(Burst burst, Vec2 position, float wait) {
  pendingBurst = burst;
  burstPosition = position;
  // The stored request is already the new one, so an earlier timer left running would play it too
  // soon.
  unschedule(&ParticleSetup::ResetTimer);
  scheduleOnce(wait, &ParticleSetup::ResetTimer);
}

void ParticleSetup::ResetTimer() {
  if (pendingBurst == Burst::Tool) {
    audio().playEffect("PARTICLE 1.mp3");
    toolParticle->setPosition(burstPosition);
    toolParticle->restart();
  } else {
    audio().playEffect(kPhaseSound);
    phaseParticle->restart();
  }
}

}  // namespace dornquill
