/*
 * Does the float arithmetic for positions, colours, rectangles and 2D transforms, all inline in
 * the header. Angles come in as degrees and become radians inside Affine2::TRS. The Lerp members
 * of the structs take t as given and run past the ends when it is outside 0 to 1, while
 * Mathf::Lerp clamps t first. Transforms are built with TRS, chained with operator* and undone
 * with Inverse.
 */
#pragma once
// Small value types shared by every module: vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pt {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector no longer than 1e-6 gives the zero vector instead of a division by almost nothing, so
  // callers can't count on a result of length 1.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // The sign tells on which side of a the vector b lies: (1,0) with (0,1) gives 1, swapped gives
  // -1, and parallel vectors give 0.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Red sits in the top byte and alpha in the lowest: 0xFF800040 gives r = 1, g = 128/255, b = 0,
  // a = 64/255.
  static constexpr Color FromRGBA8(std::uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f,
            ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
  }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Lands exactly on the target instead of overshooting: from 0 to 10 with maxDelta 4 the calls give
// 4, 8, 10.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// The tolerance is 1e-6 for values up to 1 in size and grows with the larger one beyond that:
// about 0.001 near 1000.
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

// A 2D affine transform: [a c tx; b d ty]. Local-to-world matrices are built from it.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Scales first, then rotates, then translates. With t = (5,0), 90 degrees and s = (2,1), the
  // point (1,0) becomes (2,0), then (0,2), then (5,2).
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) up to rounding, so a
  // parent's matrix goes on the left.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // A matrix that flattens the plane, such as one with a zero scale, has no inverse; the identity
  // comes back with no sign of failure.
  Affine2 Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
};

}  // namespace pt
