#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace mirt {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (high < value ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Not clamped: curves that overshoot rely on that.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

// Ties go to the even number.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

// Angles are degrees, counter-clockwise from +x.
Vec2 Direction(float degrees);
float AngleOf(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);
// The shortest turn from one angle to another, from -180 to 180.
float AngleBetween(float from, float to);

// A rectangle along the axes.
struct Box {
  Vec2 min;
  Vec2 max;

  static constexpr Box Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at the given fractions of the width and the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Touching edges count.
  constexpr bool Overlaps(const Box& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  bool operator==(const Box&) const = default;
};

Box Union(const Box& a, const Box& b);
Box Intersection(const Box& a, const Box& b);

}  // namespace mirt
