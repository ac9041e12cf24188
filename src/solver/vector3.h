#pragma once
// Three-component vectors in extended precision for the element geometry.

#include <array>
#include <cmath>

#include "frame/model/frame_model.h"
#include "solver/element_matrix.h"

namespace solver {

using Vector3 = std::array<long double, 3>;

inline Vector3 PositionOf(const frame::Node& n) { return {n.x, n.y, n.z}; }

inline Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
inline Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
inline Vector3 operator*(const Vector3& a, long double s) { return {a[0] * s, a[1] * s, a[2] * s}; }

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline long double Length(const Vector3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Scales a to unit length and returns its former length; a zero vector stays as it is.
inline long double Normalise(Vector3& a) {
  const long double length = Length(a);
  if (length != 0) a = {a[0] / length, a[1] / length, a[2] / length};
  return length;
}

inline void StoreAxis(Axes& lambda, std::size_t row, const Vector3& v) { lambda[row] = v; }

}  // namespace solver
