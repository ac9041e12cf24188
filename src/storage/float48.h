#pragma once
// The 6-byte real of the matrix store: byte 0 the exponent with bias 129 (0 means the value 0),
// bytes 1..5 the 39-bit fraction, least significant byte first, the sign in the top bit of
// byte 5. Value = (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129).

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace storage {

class Float48 {
 public:
  constexpr Float48() = default;  // zero
  static constexpr Float48 FromBytes(const std::array<std::uint8_t, 6>& b) {
    std::uint64_t raw = 0;
    for (int i = 5; i >= 0; --i) raw = raw << 8 | b[static_cast<std::size_t>(i)];
    return FromRaw(raw);
  }
  // The six bytes as one number, byte 0 lowest: how the store moves entries.
  static constexpr Float48 FromRaw(std::uint64_t raw) {
    Float48 f;
    f.raw_ = raw & 0xFFFFFFFFFFFF;
    return f;
  }

  // Rounds to nearest, ties to even. Magnitudes below the smallest normal 2^-128 that do not
  // round up to it become zero (the format has no subnormals); magnitudes at or above the
  // largest value (2 - 2^-39) * 2^126, infinities included, become the largest value with
  // their sign; NaN becomes zero.
  static Float48 FromLongDouble(long double v);
  // Exact: 40 significant bits and the exponent range fit a double, so every Float48 is a
  // double and a long double.
  double ToDouble() const;
  long double ToLongDouble() const { return ToDouble(); }

  constexpr std::array<std::uint8_t, 6> bytes() const {
    std::array<std::uint8_t, 6> b{};
    for (std::size_t i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(raw_ >> (8 * i));
    return b;
  }
  constexpr std::uint64_t raw() const { return raw_; }
  bool IsZero() const { return (raw_ & 0xFF) == 0; }
  friend bool operator==(const Float48&, const Float48&) = default;

 private:
  // Held in a register-sized number: six-byte aggregates make the compiler shuffle them
  // through memory.
  std::uint64_t raw_ = 0;
};

// Conversions are inline: the elimination calls them for every entry it touches. They stay
// clear of 80-bit loads and stores, which are slow, except on the rare general path.

namespace detail48 {

constexpr int kBias = 129;
constexpr int kDoubleBias = 1023;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

inline Float48 Make(int exponent, std::uint64_t fraction39, bool negative) {
  return Float48::FromRaw(static_cast<std::uint64_t>(exponent) | (fraction39 << 8) |
                          (static_cast<std::uint64_t>(negative) << 47));
}

inline Float48 Largest(bool negative) { return Make(255, kFractionMask, negative); }

// Every value, read from its x87 bits: 64-bit significand with an explicit integer bit, then
// the sign and a 15-bit exponent of bias 16383.
[[gnu::noinline, gnu::cold]] inline Float48 FromExtendedBits(long double v) {
  static_assert(sizeof(long double) >= 10, "long double must be the 80-bit extended format");
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  const bool negative = (signAndExponent & 0x8000) != 0;
  const int exponent = signAndExponent & 0x7FFF;
  if (exponent == 0x7FFF) {
    const bool nan = (significand << 1) != 0;
    return nan ? Float48() : Largest(negative);
  }
  // Zero, extended subnormals and unnormals lie far below the smallest Float48.
  if (exponent == 0 || (significand >> 63) == 0) return Float48();

  // Keep 40 significant bits (the integer bit and 39 fraction bits), ties to even.
  std::uint64_t kept = significand >> 24;
  const std::uint64_t rest = significand & 0xFFFFFF;
  int e48 = exponent - 16383 + kBias;
  if (rest > 0x800000 || (rest == 0x800000 && (kept & 1))) ++kept;
  if (kept >> 40) {
    kept >>= 1;
    ++e48;
  }
  if (e48 > 255) return Largest(negative);
  if (e48 < 1) {
    // Between zero and the smallest normal 2^-128: nearer to which, the exact half going to zero.
    const bool aboveHalf = e48 == 0 && (kept != (std::uint64_t{1} << 39) || rest != 0);
    return aboveHalf ? Make(1, 0, negative) : Float48();
  }
  return Make(e48, kept & kFractionMask, negative);
}

// The nearest integer, ties to even (the x87 default rounding).
inline std::int64_t RoundToInteger(long double v) {
  std::int64_t q;
  asm("fistpll %0" : "=m"(q) : "t"(v) : "st");
  return q;
}

}  // namespace detail48

// Always inlined: a call would pass v through an 80-bit store and load.
[[gnu::always_inline]] inline Float48 Float48::FromLongDouble(long double v) {
  // The exponent comes from the value rounded to double. Where that rounding carries into the
  // next power of two, rounding to 40 bits carries there too, so the result is the same.
  const auto doubleBits = std::bit_cast<std::uint64_t>(static_cast<double>(v));
  const int exponent = static_cast<int>((doubleBits >> 52) & 0x7FF);
  const int e48 = exponent - detail48::kDoubleBias + detail48::kBias;
  if (e48 < 2 || e48 > 254) return detail48::FromExtendedBits(v);  // zero, edges, specials

  // Scaled by the power of two that puts the integer bit at 2^39, exactly.
  const auto scale = std::bit_cast<double>(static_cast<std::uint64_t>(2 * detail48::kDoubleBias + 39 - exponent) << 52);
  const std::int64_t q = detail48::RoundToInteger(v * static_cast<long double>(scale));
  std::uint64_t m = static_cast<std::uint64_t>(q < 0 ? -q : q);
  int e = e48;
  if (m >> 40) {
    m >>= 1;
    ++e;
  }
  return detail48::Make(e, m & detail48::kFractionMask, q < 0);
}

// An entry as the store lays it out, six bytes at p: two loads combined in registers, and two
// stores, since a six-byte copy would go by way of memory and stall.
inline Float48 LoadFloat48(const std::uint8_t* p) {
  std::uint32_t low;
  std::uint16_t high;
  std::memcpy(&low, p, 4);  // little-endian host
  std::memcpy(&high, p + 4, 2);
  return Float48::FromRaw(low | static_cast<std::uint64_t>(high) << 32);
}

inline void StoreFloat48(std::uint8_t* p, const Float48& v) {
  const auto low = static_cast<std::uint32_t>(v.raw());
  const auto high = static_cast<std::uint16_t>(v.raw() >> 32);
  std::memcpy(p, &low, 4);  // little-endian host
  std::memcpy(p + 4, &high, 2);
}

inline double Float48::ToDouble() const {
  const std::uint64_t raw = raw_;
  const std::uint64_t exponent = raw & 0xFF;
  if (exponent == 0) return 0.0;
  const std::uint64_t bits = ((raw >> 47) << 63) | ((exponent + detail48::kDoubleBias - detail48::kBias) << 52) |
                             (((raw >> 8) & detail48::kFractionMask) << 13);
  return std::bit_cast<double>(bits);
}

}  // namespace storage
