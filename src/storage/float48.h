#pragma once
// The 6-byte real of the matrix store: byte 0 the exponent with bias 129 (0 means the value 0),
// bytes 1..5 the 39-bit fraction, least significant byte first, the sign in the top bit of
// byte 5. Value = (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129).

#include <array>
#include <cstdint>

namespace storage {

class Float48 {
 public:
  constexpr Float48() = default;  // zero
  static constexpr Float48 FromBytes(const std::array<std::uint8_t, 6>& b) {
    Float48 f;
    f.bytes_ = b;
    return f;
  }

  // Rounds to nearest, ties to even. Magnitudes below the smallest normal 2^-128 that do not
  // round up to it become zero (the format has no subnormals); magnitudes at or above the
  // largest value (2 - 2^-39) * 2^126, infinities included, become the largest value with
  // their sign; NaN becomes zero.
  static Float48 FromLongDouble(long double v);
  // Exact: every Float48 is a long double.
  long double ToLongDouble() const;

  const std::array<std::uint8_t, 6>& bytes() const { return bytes_; }
  bool IsZero() const { return bytes_[0] == 0; }
  friend bool operator==(const Float48&, const Float48&) = default;

 private:
  std::array<std::uint8_t, 6> bytes_{};
};

}  // namespace storage
