#pragma once
// Vector algebra of world points and directions: single-precision values, extended-precision
// arithmetic inside.

namespace display {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, float s);

// A direction and the length of the vector it came from; a zero vector keeps its zeros.
struct UnitVector {
  Vec3 direction;
  float length = 0;
};

// Scales v to unit length and returns its former length; a zero vector is left as it is.
float ToUnit(Vec3& v);
UnitVector UnitCopy(const Vec3& v);
Vec3 Cross(const Vec3& a, const Vec3& b);
UnitVector UnitCross(const Vec3& a, const Vec3& b);
float Dot(const Vec3& a, const Vec3& b);

}  // namespace display
