#include "solver/row_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace solver {
namespace {

using storage::Float48;

struct Row {
  std::vector<std::uint8_t> entries;
  std::vector<double> pivot;
  double t = 0;
};

class Values {
 public:
  // A random value of 40 significant bits in [2^e, 2^(e+1)), negative when asked.
  double Significand40(int e, bool negative = false) {
    const auto fraction = static_cast<double>(bits_() & ((std::uint64_t{1} << 39) - 1));
    const double v = std::ldexp(1 + std::ldexp(fraction, -39), e);
    return negative ? -v : v;
  }
  double Exponent(int low, int high) { return std::uniform_int_distribution<int>(low, high)(bits_); }
  bool Coin() { return bits_() & 1; }
  std::uint64_t Bits() { return bits_(); }

 private:
  std::mt19937_64 bits_{20261220};
};

double Stored(long double v) { return Float48::FromLongDouble(v).ToDouble(); }

// One entry a, one pivot value p and the row's t.
using EntryMaker = std::function<void(Values&, double t, double& a, double& p)>;

struct RowCase {
  const char* name;
  EntryMaker make;
  // Whether rounding the FMA result once more, to 40 bits, gives other bytes than the
  // extended formula somewhere in the row: the cases the fallback exists for.
  bool foolsTheDoubleResult;
};

constexpr std::size_t kEntries = 4003;  // not a multiple of four: the row's tail too

Row MakeRow(const RowCase& c) {
  Values v;
  Row row;
  row.t = v.Significand40(0, false);
  row.entries.resize(6 * kEntries);
  row.pivot.resize(kEntries);
  for (std::size_t i = 0; i < kEntries; ++i) {
    double a = 0;
    c.make(v, row.t, a, row.pivot[i]);
    storage::StoreFloat48(row.entries.data() + 6 * i, Float48::FromLongDouble(a));
  }
  return row;
}

// t p lies half a unit of a's last place below a, give or take a relative 2^-10 .. 2^-70:
// a - t p falls next to the midpoint between two stored values.
void HalfUnitBelow(Values& v, double t, double& a, double& p) {
  const int e = static_cast<int>(v.Exponent(-20, 20));
  a = v.Significand40(e, v.Coin());
  const double offset = std::ldexp(v.Coin() ? 1.0 : -1.0, -static_cast<int>(v.Exponent(10, 70)));
  p = Stored(std::ldexp(std::copysign(1.0L, a), e - 40) * (1 + static_cast<long double>(offset)) / t);
}

// a and t p agree in their leading 1 .. 60 bits.
void Cancelling(Values& v, double t, double& a, double& p) {
  p = v.Significand40(static_cast<int>(v.Exponent(-10, 10)), v.Coin());
  const long double delta = std::ldexp(v.Coin() ? 1.0L : -1.0L, -static_cast<int>(v.Exponent(1, 60)));
  a = Stored(static_cast<long double>(t) * p * (1 + delta));
}

// Powers of two for p, so that t p is a stored value and a - t p is exactly zero.
void ExactlyCancelling(Values& v, double t, double& a, double& p) {
  p = std::ldexp(v.Coin() ? 1.0 : -1.0, static_cast<int>(v.Exponent(-30, 30)));
  a = t * p;
}

// Results around the smallest stored magnitude 2^-128: flushed to zero, rounded up to it, or kept.
void NearSmallest(Values& v, double t, double& a, double& p) {
  a = v.Significand40(static_cast<int>(v.Exponent(-128, -126)), v.Coin());
  p = Stored(a * (1 + std::ldexp(v.Significand40(0) - 1.5, -static_cast<int>(v.Exponent(0, 3)))) / t);
}

// Results around the largest stored magnitude, some beyond it.
void NearLargest(Values& v, double t, double& a, double& p) {
  const bool negative = v.Coin();
  a = v.Significand40(static_cast<int>(v.Exponent(124, 126)), negative);
  p = Stored(-a * std::ldexp(v.Significand40(0), -static_cast<int>(v.Exponent(0, 4))) / t);
}

// Half the pivot values zero, whose entries keep their bytes; zero entries under the rest.
void ZeroPivotsAndEntries(Values& v, double, double& a, double& p) {
  const bool zeroPivot = v.Coin();
  a = zeroPivot || v.Coin() ? v.Significand40(static_cast<int>(v.Exponent(-5, 5)), v.Coin()) : 0;
  p = zeroPivot ? 0 : v.Significand40(static_cast<int>(v.Exponent(-5, 5)), v.Coin());
}

// What a stiffness matrix holds: any sign, magnitudes over twelve decades.
void WideMagnitudes(Values& v, double, double& a, double& p) {
  a = v.Significand40(static_cast<int>(v.Exponent(-20, 20)), v.Coin());
  p = v.Significand40(static_cast<int>(v.Exponent(-20, 20)), v.Coin());
}

class VectorKernel : public ::testing::TestWithParam<RowCase> {
 protected:
  void SetUp() override {
    if (!VectorRowUpdate()) GTEST_SKIP() << "this CPU has no AVX2 and FMA";
  }
};

TEST_P(VectorKernel, GivesTheBytesOfTheExtendedFormula) {
  const Row row = MakeRow(GetParam());
  Row portable = row, vector = row;
  PortableRowUpdate().apply(portable.entries.data(), row.pivot.data(), kEntries, row.t);
  const std::size_t fallbacks = VectorRowUpdate()->apply(vector.entries.data(), row.pivot.data(), kEntries, row.t);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < kEntries; ++i) {
    const Float48 a = storage::LoadFloat48(row.entries.data() + 6 * i);
    const Float48 expected = storage::LoadFloat48(portable.entries.data() + 6 * i);
    ASSERT_EQ(storage::LoadFloat48(vector.entries.data() + 6 * i), expected)
        << "entry " << i << ": a " << a.ToDouble() << " p " << row.pivot[i];
    if (row.pivot[i] == 0) continue;
    const double once = std::fma(-row.t, row.pivot[i], a.ToDouble());
    differing += Float48::FromLongDouble(once) != expected;
  }
  EXPECT_EQ(differing > 0, GetParam().foolsTheDoubleResult) << differing;
  if (GetParam().foolsTheDoubleResult) {
    EXPECT_GE(fallbacks, differing);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, VectorKernel,
                         ::testing::Values(RowCase{"half_unit_below", HalfUnitBelow, true},
                                           RowCase{"cancelling", Cancelling, true},
                                           RowCase{"exactly_cancelling", ExactlyCancelling, false},
                                           RowCase{"near_smallest", NearSmallest, false},
                                           RowCase{"near_largest", NearLargest, false},
                                           RowCase{"zero_pivots_and_entries", ZeroPivotsAndEntries, false},
                                           RowCase{"wide_magnitudes", WideMagnitudes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kernel that always took the extended formula would pass the comparison above.
TEST_F(VectorKernel, SettlesAlmostEveryOrdinaryEntryItself) {
  const Row row = MakeRow(RowCase{"wide", WideMagnitudes, false});
  Row vector = row;
  EXPECT_LT(VectorRowUpdate()->apply(vector.entries.data(), row.pivot.data(), kEntries, row.t), kEntries / 100);
}

// The bytes of an entry under a zero pivot value stay as they were, even where they are not
// what the conversion writes for zero.
TEST(RowUpdate, KeepsTheBytesUnderZeroPivotValues) {
  std::vector<const RowUpdate*> kernels{&PortableRowUpdate()};
  if (VectorRowUpdate()) kernels.push_back(VectorRowUpdate());
  for (const RowUpdate* kernel : kernels) {
    std::vector<std::uint8_t> entries(6 * 5);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<std::uint8_t>(i % 6 ? 0xA5 : 0);
    const std::vector<std::uint8_t> before = entries;
    const double pivot[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(kernel->apply(entries.data(), pivot, 5, 3.0), 0u) << kernel->name;
    EXPECT_EQ(entries, before) << kernel->name;
  }
}

}  // namespace
}  // namespace solver
