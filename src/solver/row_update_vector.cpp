#include <immintrin.h>

#include <cstring>

#include "solver/row_update.h"

// Each update a - t p is computed with one FMA, f = a - t p rounded once to double, and f is
// rounded to 40 bits by adding half of the 13 dropped bits to its bit pattern and clearing
// them. That is the stored result wherever no 40-bit rounding midpoint lies within the bound
// below of f; elsewhere, and where the result leaves the normal range, the entry takes the
// extended-precision formula.
//
// The bound. Let x = a - t p exactly, y the extended result RN64(a - RN64(t p)), and u = 2^-53.
// |f - x| <= u |f|; |RN64(t p) - t p| <= 2^-64 |t p|; |y - (a - RN64(t p))| <= 2^-64 |y|,
// with |y| <= |f| + |f - y|. So |f - y| < 2^-52 |f| + 2^-63 |t p|. With f in [2^e, 2^(e+1))
// and tau = |t p| rounded to double, |f - y| < 2^-51 2^e + 2^-62 tau, and the kernel uses
// twice that, B = 2^-50 2^e + 2^-61 tau, which covers the rounding of B's own sum. The
// 40-bit grid of f's binade has its midpoints at odd multiples of h = 2^(e-40); with
// d = |f| less |f| cut to 40 bits, the nearest midpoint lies at least min(|d - h|, d + h/2)
// from f (the second term for the finer midpoints below 2^e), both computed exactly. When
// B is below that distance, f and y lie between the same two midpoints, so both round to the
// same 40-bit value, and both conversions encode it alike while it lies in the normal range,
// which is checked on the rounded value. f = 0 only when x = 0 (a nonzero x is at least
// 2^-334 here, far above the doubles' underflow); then t p equals the 40-bit a, is rounded
// exactly, and y = 0 too.

namespace solver {
namespace {

#define VECTOR_KERNEL [[gnu::target("avx2,fma")]] inline

constexpr long long kBiasShift = 1023 - 129;  // double exponent less the store's
constexpr long long kFraction39 = (1LL << 39) - 1;

// Four entries of six bytes at p, each widened to 64 bits.
VECTOR_KERNEL __m256i LoadFour(const std::uint8_t* p) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));      // entries 0, 1
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));  // entries 2, 3 at 4
  const __m256i both = _mm256_set_m128i(high, low);
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9, 10, 11, -1, -1,  //
                                          4, 5, 6, 7, 8, 9, -1, -1, 10, 11, 12, 13, 14, 15, -1, -1);
  return _mm256_shuffle_epi8(both, spread);
}

VECTOR_KERNEL void StoreFour(std::uint8_t* p, __m256i raw) {
  const __m256i pack = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1,  //
                                        0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, -1, -1, -1, -1);
  const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(raw, pack),
                                                     _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(packed));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm256_extracti128_si256(packed, 1));
}

VECTOR_KERNEL __m256d Decode(__m256i raw) {
  const __m256i exponent = _mm256_and_si256(raw, _mm256_set1_epi64x(0xFF));
  const __m256i fraction = _mm256_and_si256(_mm256_slli_epi64(raw, 5), _mm256_set1_epi64x(kFraction39 << 13));
  const __m256i sign = _mm256_and_si256(_mm256_slli_epi64(raw, 16), _mm256_set1_epi64x(1LL << 63));
  const __m256i biased = _mm256_slli_epi64(_mm256_add_epi64(exponent, _mm256_set1_epi64x(kBiasShift)), 52);
  const __m256i bits = _mm256_or_si256(_mm256_or_si256(biased, fraction), sign);
  const __m256i zero = _mm256_cmpeq_epi64(exponent, _mm256_setzero_si256());
  return _mm256_castsi256_pd(_mm256_andnot_si256(zero, bits));
}

// A double already cut to 40 bits and inside the store's range.
VECTOR_KERNEL __m256i Encode(__m256i bits) {
  const __m256i exponent =
      _mm256_sub_epi64(_mm256_srli_epi64(_mm256_slli_epi64(bits, 1), 53), _mm256_set1_epi64x(kBiasShift));
  const __m256i fraction = _mm256_and_si256(_mm256_srli_epi64(bits, 5), _mm256_set1_epi64x(kFraction39 << 8));
  const __m256i sign = _mm256_slli_epi64(_mm256_srli_epi64(bits, 63), 47);
  return _mm256_or_si256(_mm256_or_si256(exponent, fraction), sign);
}

// The lanes of raw that the vector rounding settled; the rest need the extended formula.
VECTOR_KERNEL int Settled(__m256d f, __m256i rounded, __m256d tau) {
  const __m256d magnitudeMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  const __m256d power = _mm256_and_pd(f, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF0000000000000)));
  const __m256d magnitude = _mm256_and_pd(f, magnitudeMask);
  const __m256d d = _mm256_sub_pd(magnitude, _mm256_and_pd(magnitude, _mm256_castsi256_pd(_mm256_set1_epi64x(~0x1FFFLL))));
  const __m256d h = _mm256_mul_pd(power, _mm256_set1_pd(0x1p-40));
  const __m256d distance = _mm256_min_pd(_mm256_and_pd(_mm256_sub_pd(d, h), magnitudeMask),
                                         _mm256_fmadd_pd(h, _mm256_set1_pd(0.5), d));
  const __m256d bound = _mm256_fmadd_pd(tau, _mm256_set1_pd(0x1p-61), _mm256_mul_pd(power, _mm256_set1_pd(0x1p-50)));
  const __m256d clear = _mm256_cmp_pd(bound, distance, _CMP_LT_OQ);
  const __m256i exponent = _mm256_srli_epi64(_mm256_slli_epi64(rounded, 1), 53);
  const __m256i inRange = _mm256_and_si256(_mm256_cmpgt_epi64(exponent, _mm256_set1_epi64x(kBiasShift + 1)),
                                           _mm256_cmpgt_epi64(_mm256_set1_epi64x(kBiasShift + 255), exponent));
  return _mm256_movemask_pd(_mm256_and_pd(clear, _mm256_castsi256_pd(inRange)));
}

// Four entries at e less t times p[0 .. 4); returns how many took the extended formula.
VECTOR_KERNEL int UpdateFour(std::uint8_t* e, const double* p, double t) {
  const __m256i raw = LoadFour(e);
  const __m256d pivot = _mm256_loadu_pd(p);
  const __m256d tv = _mm256_set1_pd(t);
  const __m256d f = _mm256_fnmadd_pd(tv, pivot, Decode(raw));
  const __m256i rounded = _mm256_andnot_si256(_mm256_set1_epi64x(0x1FFF),
                                              _mm256_add_epi64(_mm256_castpd_si256(f), _mm256_set1_epi64x(0x1000)));
  const __m256d tau = _mm256_and_pd(_mm256_mul_pd(tv, pivot), _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF)));
  const __m256d zeroResult = _mm256_cmp_pd(f, _mm256_setzero_pd(), _CMP_EQ_OQ);
  const __m256d keep = _mm256_cmp_pd(pivot, _mm256_setzero_pd(), _CMP_EQ_OQ);
  __m256i result = _mm256_andnot_si256(_mm256_castpd_si256(zeroResult), Encode(rounded));
  result = _mm256_blendv_epi8(result, raw, _mm256_castpd_si256(keep));

  const int rest = (Settled(f, rounded, tau) | _mm256_movemask_pd(_mm256_or_pd(zeroResult, keep))) ^ 0xF;
  if (rest != 0) {
    alignas(32) std::uint64_t before[4], after[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(before), raw);
    _mm256_store_si256(reinterpret_cast<__m256i*>(after), result);
    for (int lane = 0; lane < 4; ++lane)
      if (rest >> lane & 1) after[lane] = ExactUpdate(storage::Float48::FromRaw(before[lane]), t, p[lane]).raw();
    result = _mm256_load_si256(reinterpret_cast<const __m256i*>(after));
  }
  StoreFour(e, result);
  return __builtin_popcount(static_cast<unsigned>(rest));
}

// The last entries of a row, fewer than four, go through a copy padded with zero pivot values,
// which keep their entries.
[[gnu::target("avx2,fma")]] std::size_t VectorApply(std::uint8_t* row, const double* pivot, std::size_t count,
                                                     double t) {
  std::size_t fallbacks = 0;
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) fallbacks += static_cast<std::size_t>(UpdateFour(row + 6 * i, pivot + i, t));
  if (i == count) return fallbacks;
  const std::size_t rest = count - i;
  std::uint8_t entries[24] = {};
  double values[4] = {};
  std::memcpy(entries, row + 6 * i, 6 * rest);
  std::memcpy(values, pivot + i, sizeof(double) * rest);
  fallbacks += static_cast<std::size_t>(UpdateFour(entries, values, t));
  std::memcpy(row + 6 * i, entries, 6 * rest);
  return fallbacks;
}

const RowUpdate kVector{"avx2-fma", VectorApply};

}  // namespace

const RowUpdate* VectorRowUpdate() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? &kVector : nullptr;
}

}  // namespace solver
