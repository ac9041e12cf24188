#include "frame/model/field_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/fixed_width.h"

namespace {

struct Field {
  int width, decimals;
};

// The model file's fields, a field too narrow for its numbers, and ones beyond the buffer.
constexpr Field kFields[] = {{0, 0},  {6, 1},  {7, 1},  {8, 1}, {8, 4},  {8, 5},  {9, 2},
                             {10, 2}, {11, 2}, {12, 2}, {3, 3}, {60, 2}, {12, 50}};

// Signed values around every way the text can go wrong: halfway cases of each decimal count
// (exact in binary, so they round to even) and their neighbours, zeros and values that round
// to a signed zero, the extremes of the float range, and random bit patterns over the whole
// range.
std::vector<float> Values() {
  std::vector<float> v = {0.0f,   1.0f,      12.34f,  1000.0f,      10000.0f, 123456.0f, 72000.0f, 0.004f,
                          0.006f, 0.000123f, 99.95f,  9.9999f,      0.05f,    1e-3f,     1e7f,     16777216.0f,
                          3e7f,   FLT_MAX,   FLT_MIN, FLT_TRUE_MIN, 1e-30f,   1e30f};
  for (const float half : {0.5f, 1.5f, 2.5f, 0.25f, 0.75f, 0.125f, 0.375f, 0.625f, 0.0625f, 0.03125f, 0.015625f,
                           1.0625f, 2.03125f, 8191.875f})
    for (const float f : {std::nextafter(half, 0.0f), half, std::nextafter(half, 1e9f)}) v.push_back(f);
  std::uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1664525u + 1013904223u;
    const float f = std::bit_cast<float>(state);
    if (std::isfinite(f)) v.push_back(f);
    // Magnitudes the file's fields mostly hold.
    v.push_back(static_cast<float>(static_cast<int>(state >> 8) % 2000000) / 997.0f);
  }
  const std::size_t positive = v.size();
  for (std::size_t i = 0; i < positive; ++i) v.push_back(-v[i]);
  return v;
}

TEST(FieldText, RealsAreTheGeneralFormattersText) {
  frame::FieldText fields;
  const std::vector<float> values = Values();
  int mismatches = 0;
  for (const Field f : kFields)
    for (const float value : values)
      if (fields.Real(value, f.width, f.decimals) != text::FormatReal(value, f.width, f.decimals) && ++mismatches <= 10)
        ADD_FAILURE() << value << " in " << f.width << ":" << f.decimals << ": \""
                      << fields.Real(value, f.width, f.decimals) << "\" against \""
                      << text::FormatReal(value, f.width, f.decimals) << "\"";
  EXPECT_EQ(mismatches, 0);
}

TEST(FieldText, IntegersAreTheGeneralFormattersText) {
  frame::FieldText fields;
  for (const long value :
       {0L, 1L, -1L, 7L, 123456L, -99999L, 1000000L, long{INT32_MIN}, long{INT32_MAX}, LONG_MIN, LONG_MAX})
    for (const int width : {0, 1, 5, 6, 11, 12, 60})
      EXPECT_EQ(fields.Int(value, width), text::FormatInt(value, width)) << value << " in " << width;
}

}  // namespace
