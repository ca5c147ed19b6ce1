/*
 * Does the arithmetic of affine maps and of blending colours. A map keeps two axis vectors and an
 * origin, so placing, combining and boxing all come down to transforming those. Nothing here keeps
 * state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// At 90 degrees the x axis becomes (0, -1) times scale.x: with y up, that is a clockwise turn.
Affine Affine::placing(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const double radians = degrees * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
  const Vec2 corner = (*this)(Vec2{rect.x, rect.y});
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // A side that points left or down moves the corner by its negative part. With an x axis of (-1,
  // 0) and a width of 10, the box starts 10 further left and is still 10 wide.
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::operator*(const Affine& inner) const {
  // Axes are directions, so the outer origin must not be added to them; the inner origin is a
  // point and takes the whole map.
  const Affine linear{xAxis, yAxis, {}};
  return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Vec2> Affine::unmap(Vec2 p) const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return std::nullopt;
  const Vec2 d = p - origin;
  return Vec2{(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

Color mix(Color from, Color to, float t) {
  // Blends as floats and rounds: halfway from 0 to 255 is 127.5, stored as 128. A `t` from 0 to 1
  // keeps the result within a byte.
  const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lround(mix(a, b, t))); };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
