#pragma once

#include <cstdint>

namespace engine {

/// Random numbers that are a function of the seed alone, on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t bits = (state_ ^ (state_ >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
  }

  /// A whole number from `low` to `high`, both included.
  int roll(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1)); }
  /// A number from `low` up to `high`.
  float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 8) / (1 << 24); }
  bool flipCoin() { return next() % 2 == 1; }

 private:
  std::uint64_t state_;
};

}  // namespace engine
