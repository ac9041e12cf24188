#include "base/number_text.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct RealToken {
  const char* text;
  NumberStatus status;
  float value;  // when Ok
};

TEST(ParseRealTest, TakesPascalStyleNumbersOnly) {
  const RealToken cases[] = {
      {"12.5", NumberStatus::Ok, 12.5f},
      {"-0.25", NumberStatus::Ok, -0.25f},
      {"+3", NumberStatus::Ok, 3.0f},
      {"7.", NumberStatus::Ok, 7.0f},
      {".5", NumberStatus::Ok, 0.5f},
      {"1E3", NumberStatus::Ok, 1000.0f},
      {"-2.5e-3", NumberStatus::Ok, -0.0025f},
      {"1e+2", NumberStatus::Ok, 100.0f},
      {"0.1", NumberStatus::Ok, 0.1f},
      {"1e-50", NumberStatus::Ok, 0.0f},
      {"0.000001e-40", NumberStatus::Ok, 0.0f},
      {"3.4e38", NumberStatus::Ok, 3.4e38f},
      {"", NumberStatus::NotANumber, 0},
      {"abc", NumberStatus::NotANumber, 0},
      {"nan", NumberStatus::NotANumber, 0},
      {"NaN", NumberStatus::NotANumber, 0},
      {"inf", NumberStatus::NotANumber, 0},
      {"-infinity", NumberStatus::NotANumber, 0},
      {"1e", NumberStatus::NotANumber, 0},
      {"1e+", NumberStatus::NotANumber, 0},
      {".", NumberStatus::NotANumber, 0},
      {"-", NumberStatus::NotANumber, 0},
      {"+-1", NumberStatus::NotANumber, 0},
      {"1.2.3", NumberStatus::NotANumber, 0},
      {"0x10", NumberStatus::NotANumber, 0},
      {"12,5", NumberStatus::NotANumber, 0},
      {"1e39", NumberStatus::OutOfRange, 0},
      {"-123456789e35", NumberStatus::OutOfRange, 0},
      {"100000e999999999999", NumberStatus::OutOfRange, 0},
  };
  for (const RealToken& c : cases) {
    float value = -99;
    EXPECT_EQ(ParseReal(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.status == NumberStatus::Ok ? c.value : -99.0f) << c.text;
  }
}

struct IntegerToken {
  const char* text;
  NumberStatus status;
  std::int64_t value;
};

TEST(ParseIntegerTest, TakesSignAndDigitsOnly) {
  const IntegerToken cases[] = {
      {"17", NumberStatus::Ok, 17},         {"-255", NumberStatus::Ok, -255},
      {"+8", NumberStatus::Ok, 8},          {"2147483647", NumberStatus::Ok, 2147483647},
      {"1.0", NumberStatus::NotANumber, 0}, {"1e2", NumberStatus::NotANumber, 0},
      {"", NumberStatus::NotANumber, 0},    {"-", NumberStatus::NotANumber, 0},
      {"12a", NumberStatus::NotANumber, 0}, {"2147483648", NumberStatus::OutOfRange, 0},
  };
  for (const IntegerToken& c : cases) {
    std::int64_t value = -99;
    EXPECT_EQ(ParseInteger(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.status == NumberStatus::Ok ? c.value : -99) << c.text;
  }
}

// The drawing files' numbers differ from the model's: a plus may stand before any sign, and
// whole numbers are reals with no fraction.
TEST(ParseFiniteTest, TakesWhatTheStandardConversionReadsAndIsFinite) {
  const struct {
    const char* text;
    bool taken;
    double value;
  } cases[] = {
      {"12.5", true, 12.5}, {"+3", true, 3},    {"+-5", true, -5},    {"7.", true, 7},     {".5", true, 0.5},
      {"1e2", true, 100},   {"1e-400", false, 0}, {"+", false, 0},     {"", false, 0},      {"1e999", false, 0},
      {"nan", false, 0},    {"inf", false, 0},   {"0x10", false, 0},  {"1,5", false, 0},   {"++1", false, 0},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(ParseFinite(c.text, value), c.taken) << c.text;
    if (c.taken) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  const struct {
    double value;
    bool whole;
  } wholes[] = {{3, true}, {-2, false}, {15, true}, {16, false}, {2.5, false}, {-0.0, true}};
  for (const auto& c : wholes) EXPECT_EQ(IsWholeIn(c.value, 0, 15), c.whole) << c.value;
}

}  // namespace
}  // namespace base
