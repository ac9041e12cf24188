#pragma once
// The small vector and matrix types of the view transformation: world points, view
// coordinates (u, v, w) and the rotation whose rows are the screen axes. All double.

#include <array>

namespace display {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend constexpr Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

constexpr double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Rows: the world directions of screen x, screen y (up) and the viewing depth.
using Matrix3 = std::array<Vec3, 3>;

inline constexpr Matrix3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// M x: the view coordinates of a world vector.
constexpr Vec3 Apply(const Matrix3& m, const Vec3& x) {
  return {Dot(m[0], x), Dot(m[1], x), Dot(m[2], x)};
}
// M^T x: the world vector of view coordinates.
constexpr Vec3 ApplyTransposed(const Matrix3& m, const Vec3& x) {
  return x.x * m[0] + x.y * m[1] + x.z * m[2];
}
}  // namespace display
