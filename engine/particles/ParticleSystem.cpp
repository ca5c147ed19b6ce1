/*
 * Emits particles by a recipe, moves them and draws them. The number born follows from the time
 * elapsed, not from the number of frames. Each particle keeps the system's place at its birth, so
 * drawing goes through the parent's frame and that stored place instead of the system's present
 * one.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Services.h"
#include "engine/core/Files.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

template <class T>
const T& oneOf(const std::vector<T>& choices, Dice& luck) {
  // The list must not be empty. For pictures update() sees to that before it emits.
  return choices[luck.next() % choices.size()];
}

}  // namespace

// One draw from the shared dice seeds the system's own. The member dice_ must be declared before
// sweep_, which draws from it.
ParticleSystem::ParticleSystem(ParticleRecipe recipe) : recipe_(std::move(recipe)), dice_(dice().next()) {
  for (const std::string& name : recipe_.pictures) {
    if (TexturePtr picture = textures().get(name)) pictures_.push_back(std::move(picture));
  }
  particles_.reserve(static_cast<std::size_t>(recipe_.mostAlive()) + 1);
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(std::string_view plistName) {
  ParticleRecipe recipe;
  // If reading throws, the recipe keeps its defaults, which have no pictures, and so nothing is
  // emitted.
  files().load(plistName, [&recipe](const std::string& path) { recipe = readParticleRecipe(readFile(path)); });
  return std::make_unique<ParticleSystem>(std::move(recipe));
}

void ParticleSystem::restart() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = 0;
  born_ = 0;
}

void ParticleSystem::update(float seconds) {
  // Old particles move before new ones are added, since emit() already flies each newborn through
  // its share of the frame.
  for (Particle& particle : particles_) fly(particle, seconds);
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= recipe_.life; });
  if (emitting_ && !pictures_.empty()) emit(seconds);
}

void ParticleSystem::emit(float seconds) {
  elapsed_ += seconds;
  const double emitted = recipe_.duration ? std::min<double>(elapsed_, *recipe_.duration) : elapsed_;
  // At a rate of 10, 0.25 seconds call for births at 0, 0.1 and 0.2, now aged 0.25, 0.15 and 0.05.
  // The tolerance is against rounding: as a float, a duration of 0.3 is slightly more, and could
  // let in a fourth.
  for (; born_ < (emitted - kTimeTolerance) * recipe_.rate; ++born_) {
    Particle particle = newParticle();
    // Each is born at its own moment within the frame, or a burst would come out in rings.
    fly(particle, static_cast<float>(elapsed_ - born_ / recipe_.rate));
    // After a long frame a particle may have outlived its life already. It still counts as born.
    if (particle.age < recipe_.life) particles_.push_back(particle);
  }
}

ParticleSystem::Particle ParticleSystem::newParticle() {
  const auto from = [this](ParticleRecipe::Range range) { return dice_.between(range.low, range.high); };
  // Steps of the golden ratio fan out evenly, where chance would leave a small burst lopsided.
  sweep_ = std::fmod(sweep_ + std::numbers::phi_v<float>, 1.0f);
  const float heading = mix(recipe_.direction.low, recipe_.direction.high, sweep_) * kRadiansPerDegree;
  return {.picture = oneOf(pictures_, dice_).get(),
          .color = oneOf(recipe_.colors, dice_),
          .source = toParent(),
          .position = {from(recipe_.x), from(recipe_.y)},
          .velocity = Vec2{std::sin(heading), std::cos(heading)} * from(recipe_.speed),
          .size = from(recipe_.size),
          .angle = dice_.between(0, 360),
          .spin = from(recipe_.spin),
          .tumble = from(recipe_.tumble)};
}

void ParticleSystem::fly(Particle& particle, float seconds) const {
  const Vec2 before = particle.velocity;
  // Drag as an exponential slows a particle equally however the time is cut into frames. The mean
  // of the old and new velocity then moves it.
  particle.velocity = before * std::exp(-recipe_.drag * seconds) - Vec2{0, recipe_.gravity * seconds};
  particle.position = particle.position + mix(before, particle.velocity, 0.5f) * seconds;
  particle.age += seconds;
}

void ParticleSystem::draw(DrawList& list, const Affine& /*toWindow*/) const {
  if (particles_.empty()) return;
  const Affine parentToWindow = parent() ? parent()->toWindow() : Affine{};
  for (const Particle& particle : particles_) {
    const float lived = particle.age / recipe_.life;
    const Size picture = particle.picture->size();
    // The square delays the change of size: with an endScale of 0, a particle at half its life
    // still has 75 percent.
    const float zoom = particle.size * mix(1.0f, recipe_.endScale, lived * lived) / picture.width;
    // Turning about its own long axis, a flat piece is seen ever narrower and then from behind.
    const float facing = std::cos(particle.tumble * particle.age * kRadiansPerDegree);
    Affine map =
        Affine::placing(particle.position, particle.angle + particle.spin * particle.age, {zoom, zoom * facing});
    map.origin = map(-picture.centre());

    Color color = particle.color;
    // With a fade of 0.5, a particle at 0.75 of its life has 0.25 / 0.5, half its alpha. A fade of
    // 0 never gets here, so nothing is divided by it.
    if (1 - lived < recipe_.fade) color.a = static_cast<std::uint8_t>(color.a * (1 - lived) / recipe_.fade);
    list.add({particle.picture,
              {0, 0, picture.width, picture.height},
              parentToWindow * particle.source * map,
              color,
              globalZ()});
  }
}

}  // namespace engine
