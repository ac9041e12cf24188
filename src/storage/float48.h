#pragma once
// The 6-byte real of the matrix store: byte 0 the exponent with bias 129 (0 means the value 0),
// bytes 1..5 the 39-bit fraction, least significant byte first, the sign in the top bit of
// byte 5. Value = (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129).

#include <array>
#include <cstdint>
#include <cstring>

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

// Conversions are inline: the elimination calls them for every entry it touches.

namespace detail48 {

// x87 extended: 64-bit significand with an explicit integer bit, then sign and a 15-bit
// exponent of bias 16383.
constexpr int kExtendedBias = 16383;
constexpr int kBias = 129;

struct Extended {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
};
static_assert(sizeof(long double) >= 10, "long double must be the 80-bit extended format");

inline Extended Unpack(long double v) {
  Extended e{};
  std::memcpy(&e.significand, &v, 8);
  std::memcpy(&e.signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return e;
}

inline long double Pack(std::uint64_t significand, int exponent, bool negative) {
  long double v = 0;
  const auto se = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
  std::memcpy(&v, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &se, 2);
  return v;
}

inline Float48 Make(int exponent, std::uint64_t fraction39, bool negative) {
  std::array<std::uint8_t, 6> b{};
  b[0] = static_cast<std::uint8_t>(exponent);
  std::memcpy(b.data() + 1, &fraction39, 5);  // little-endian host
  if (negative) b[5] |= 0x80;
  return Float48::FromBytes(b);
}

inline Float48 Largest(bool negative) { return Make(255, (std::uint64_t{1} << 39) - 1, negative); }

}  // namespace detail48

inline Float48 Float48::FromLongDouble(long double v) {
  const detail48::Extended e = detail48::Unpack(v);
  const bool negative = (e.signAndExponent & 0x8000) != 0;
  const int exponent = e.signAndExponent & 0x7FFF;
  if (exponent == 0x7FFF) {
    const bool nan = (e.significand << 1) != 0;
    return nan ? Float48() : detail48::Largest(negative);
  }
  // Zero, extended subnormals and unnormals lie far below the smallest Float48.
  if (exponent == 0 || (e.significand >> 63) == 0) return Float48();

  // Keep 40 significant bits (the integer bit and 39 fraction bits), ties to even.
  std::uint64_t kept = e.significand >> 24;
  const std::uint64_t rest = e.significand & 0xFFFFFF;
  int e48 = exponent - detail48::kExtendedBias + detail48::kBias;
  if (rest > 0x800000 || (rest == 0x800000 && (kept & 1))) ++kept;
  if (kept >> 40) {
    kept >>= 1;
    ++e48;
  }
  if (e48 > 255) return detail48::Largest(negative);
  if (e48 < 1) {
    // Between zero and the smallest normal 2^-128: nearer to which, the exact half going to zero.
    const bool aboveHalf = e48 == 0 && (kept != (std::uint64_t{1} << 39) || rest != 0);
    return aboveHalf ? detail48::Make(1, 0, negative) : Float48();
  }
  return detail48::Make(e48, kept & ((std::uint64_t{1} << 39) - 1), negative);
}

inline long double Float48::ToLongDouble() const {
  if (bytes_[0] == 0) return 0.0L;
  std::uint64_t fraction = 0;
  std::memcpy(&fraction, bytes_.data() + 1, 5);  // little-endian host
  fraction &= (std::uint64_t{1} << 39) - 1;
  const std::uint64_t significand = (std::uint64_t{1} << 63) | (fraction << 24);
  return detail48::Pack(significand, bytes_[0] - detail48::kBias + detail48::kExtendedBias, (bytes_[5] & 0x80) != 0);
}

}  // namespace storage
