#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// A point or an offset, in points. y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

float distance(Vec2 a, Vec2 b);

/// The value a fraction `t` of the way from one to the other.
template <class T>
constexpr T mix(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle given by its bottom-left corner. Its edges count as inside.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool meets(const Rect& r) const { return r.x <= right() && x <= r.right() && r.y <= top() && y <= r.top(); }
};

/// A map from one frame to another: where the first frame's axes and origin lie in the second.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns clockwise by `degrees`, then moves to `position`.
  static Affine placing(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The upright box round a mapped rectangle.
  Rect operator()(const Rect& rect) const;
  /// The map that applies `inner` first and this one second.
  Affine operator*(const Affine& inner) const;
  /// The point that is mapped to `p`; none if the map flattens the plane.
  std::optional<Vec2> unmap(Vec2 p) const;
};

/// Straight (not premultiplied) RGBA.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

Color mix(Color from, Color to, float t);

}  // namespace engine
