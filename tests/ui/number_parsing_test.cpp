#include "ui/number_parsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ui {
namespace {

struct ParseCase {
  std::string typed;
  float value;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
  EXPECT_FLOAT_EQ(ParseNumber(GetParam().typed), GetParam().value) << '"' << GetParam().typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ParseNumberTest,
    testing::Values(ParseCase{"-12.75", -12.75f}, ParseCase{" ,3", 3.0f}, ParseCase{"1,5", 1.0f},
                    ParseCase{"-.5", -0.5f}, ParseCase{".", 0.0f}, ParseCase{"B", 0.0f},
                    ParseCase{"+7", 7.0f}, ParseCase{"  ,, 42.", 42.0f},
                    ParseCase{"3.14abc", 3.14f}, ParseCase{"2.5.7", 2.5f},
                    ParseCase{"--5", 0.0f}, ParseCase{"- 5", 0.0f}, ParseCase{"+-5", 0.0f},
                    ParseCase{"1e5", 1.0f}, ParseCase{"007.250", 7.25f},
                    ParseCase{"0.000001", 1e-6f}));

TEST(ParseNumberEdgeTest, LoneMinusGivesPositiveZero) {
  EXPECT_FALSE(std::signbit(ParseNumber("-")));
  EXPECT_FALSE(std::signbit(ParseNumber("-0.0")));
}

TEST(ParseNumberEdgeTest, HugeValuesStayFinite) {
  const std::string huge(255, '9');
  EXPECT_EQ(ParseNumber(huge), std::numeric_limits<float>::max());
  EXPECT_EQ(ParseNumber("-" + huge), -std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace ui
