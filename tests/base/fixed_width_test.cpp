#include "base/fixed_width.h"

#include <gtest/gtest.h>

namespace {

struct RealCase {
  long double value;
  int width, decimals;
  const char* text;
};

class FormatRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormatRealTest, WritesTheField) {
  const auto& c = GetParam();
  EXPECT_EQ(text::FormatReal(c.value, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatRealTest,
    ::testing::Values(RealCase{12.34L, 7, 1, "   12.3"}, RealCase{-1000.0L, 7, 1, "-1000.0"},
                      RealCase{10000.0L, 7, 1, "10000.0"}, RealCase{123456.0L, 6, 1, "123456.0"},
                      RealCase{0.004L, 9, 2, "     0.00"}, RealCase{-0.004L, 9, 2, "     0.00"},
                      RealCase{-0.006L, 9, 2, "    -0.01"}, RealCase{0.000123L, 8, 4, "  0.0001"},
                      RealCase{1.5L, 0, 0, "2"}, RealCase{2.5L, 0, 0, "2"},
                      RealCase{72000.0L, 12, 2, "    72000.00"}));

TEST(FormatInt, RightAlignsAndOverflows) {
  EXPECT_EQ(text::FormatInt(5, 5), "    5");
  EXPECT_EQ(text::FormatInt(-12, 6), "   -12");
  EXPECT_EQ(text::FormatInt(123456, 3), "123456");
}

}  // namespace
