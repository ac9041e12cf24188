#include "storage/float48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using storage::Float48;
using Bytes = std::array<std::uint8_t, 6>;

Bytes BytesOf(long double v) { return Float48::FromLongDouble(v).bytes(); }

struct ExactCase {
  long double value;
  Bytes bytes;
};

class Float48Exact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(Float48Exact, ConvertsBothWays) {
  const auto& c = GetParam();
  EXPECT_EQ(BytesOf(c.value), c.bytes);
  EXPECT_EQ(Float48::FromBytes(c.bytes).ToLongDouble(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Float48Exact,
    ::testing::Values(ExactCase{0.0L, {0, 0, 0, 0, 0, 0}},
                      ExactCase{1.0L, {0x81, 0, 0, 0, 0, 0}},
                      ExactCase{-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
                      ExactCase{2.0L, {0x82, 0, 0, 0, 0, 0}},
                      ExactCase{0.5L, {0x80, 0, 0, 0, 0, 0}},
                      ExactCase{1.5L, {0x81, 0, 0, 0, 0, 0x40}},
                      ExactCase{-72000.0L, {0x91, 0, 0, 0, 0xA0, 0x8C}},
                      // 1 + 2^-39: the last fraction bit
                      ExactCase{1.0L + std::ldexp(1.0L, -39), {0x81, 1, 0, 0, 0, 0}},
                      // smallest and largest magnitudes
                      ExactCase{std::ldexp(1.0L, -128), {1, 0, 0, 0, 0, 0}},
                      ExactCase{(2.0L - std::ldexp(1.0L, -39)) * std::ldexp(1.0L, 126),
                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}));

TEST(Float48, RoundsToNearestTiesToEven) {
  const long double ulp = std::ldexp(1.0L, -39);
  struct Row {
    long double in, out;
  } rows[] = {
      {1.0L + ulp / 2, 1.0L},                  // tie, even stays
      {1.0L + 3 * ulp / 2, 1.0L + 2 * ulp},    // tie, odd goes up
      {1.0L + ulp / 2 + ulp / 1024, 1.0L + ulp},  // just above the tie
      {1.0L + ulp / 2 - ulp / 1024, 1.0L},        // just below the tie
      {2.0L - ulp / 2, 2.0L},                  // carry into the exponent
      {-(1.0L + 3 * ulp / 2), -(1.0L + 2 * ulp)},
  };
  for (const auto& r : rows) EXPECT_EQ(Float48::FromLongDouble(r.in).ToLongDouble(), r.out) << (double)r.in;
}

TEST(Float48, OutsideTheExponentRange) {
  const long double tiny = std::ldexp(1.0L, -128);
  const long double largest = (2.0L - std::ldexp(1.0L, -39)) * std::ldexp(1.0L, 126);
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Row {
    long double in, out;
  } rows[] = {
      {tiny * 0.75L, tiny},      // nearer the smallest normal
      {tiny * 0.5L, 0.0L},       // the exact half goes to zero
      {tiny * 0.25L, 0.0L},
      {-tiny * 0.75L, -tiny},
      {std::ldexp(1.0L, 127), largest},  // too large saturates
      {-std::ldexp(1.0L, 200), -largest},
      {inf, largest},
      {-inf, -largest},
      {std::numeric_limits<long double>::quiet_NaN(), 0.0L},
      {std::numeric_limits<long double>::denorm_min(), 0.0L},
  };
  for (const auto& r : rows) EXPECT_EQ(Float48::FromLongDouble(r.in).ToLongDouble(), r.out) << (double)r.in;
}

TEST(Float48, ZeroIsTheExponentByteAlone) {
  EXPECT_TRUE(Float48::FromBytes({0, 0x12, 0x34, 0, 0, 0x80}).IsZero());
  EXPECT_EQ(Float48::FromBytes({0, 0x12, 0x34, 0, 0, 0x80}).ToLongDouble(), 0.0L);
  EXPECT_FALSE(Float48::FromLongDouble(std::ldexp(1.0L, -128)).IsZero());
}

TEST(Float48, KeepsThirtyNineFractionBits) {
  // A double carries more bits than the store: the round trip error stays within half an ulp.
  for (double v : {0.1, -3.14159265358979, 1e30, 7.25e-20}) {
    const long double back = Float48::FromLongDouble(v).ToLongDouble();
    EXPECT_LE(std::fabs(back - v), std::fabs(v) * std::ldexp(1.0L, -40)) << v;
  }
}

}  // namespace

namespace {

// The quick conversion takes its exponent from a double; it must agree with the conversion
// from the extended bits everywhere, above all at ties and next to powers of two.
TEST(Float48, QuickConversionAgreesWithTheExtendedBits) {
  std::uint64_t state = 7;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  };
  for (int i = 0; i < 200000; ++i) {
    // A Float48 value f with its unit in the last place; the extended format holds f plus or
    // minus half of it exactly, and 2^-24 of it too.
    const int exponent = static_cast<int>(next() % 270) - 135;
    const long double f = std::ldexp(1.0L + static_cast<long double>(next() & ((1ULL << 39) - 1)) * 0x1p-39L, exponent);
    const long double ulp = std::ldexp(1.0L, exponent - 39);
    const long double near[] = {f,
                                f + ulp / 2,
                                f - ulp / 2,
                                f + ulp / 2 + ulp * 0x1p-24L,
                                f + ulp / 2 - ulp * 0x1p-24L,
                                std::ldexp(1.0L, exponent) - ulp * 0x1p-24L,  // just below a power of two
                                f * (1 + static_cast<long double>(next()) * 0x1p-53L)};
    for (long double v : near)
      for (long double s : {v, -v})
        ASSERT_EQ(Float48::FromLongDouble(s), storage::detail48::FromExtendedBits(s)) << static_cast<double>(s);
  }
}

}  // namespace
