/*
 * Checks that ParseNumber takes a whole typed entry as one float or gives no value at all. One
 * parameterised test runs over well-formed and malformed entries, and two edge tests cover the
 * sign of zero and values too large for a float.
 */
#include "ui/number_parsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ui {
namespace {

struct ParseCase {
  std::string typed;
  std::optional<float> value;  // none: no number
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheWholeEntryAsOneNumber) {
  const std::optional<float> parsed = ParseNumber(GetParam().typed);
  // An assertion that stops the test, since the comparison below reads the expected value and must
  // not do so when there is none. The quotes make blanks in the entry visible.
  ASSERT_EQ(parsed.has_value(), GetParam().value.has_value()) << '"' << GetParam().typed << '"';
  if (parsed) {
    EXPECT_FLOAT_EQ(*parsed, *GetParam().value) << '"' << GetParam().typed << '"';
  }
}

// Spaces and commas are skipped only in front: " ,3" is 3, but "1,5" below is refused. Blanks may
// also follow. 1e-60 is too small for a float and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseNumberTest,
    testing::Values(ParseCase{"-12.75", -12.75f}, ParseCase{" ,3", 3.0f}, ParseCase{"-.5", -0.5f},
                    ParseCase{"+7", 7.0f}, ParseCase{"  ,, 42.", 42.0f}, ParseCase{"007.250", 7.25f},
                    ParseCase{"0.000001", 1e-6f}, ParseCase{"1e5", 1e5f}, ParseCase{"1.5E3", 1500.0f},
                    ParseCase{"-2e-2", -0.02f}, ParseCase{"3E+2", 300.0f}, ParseCase{"12  ", 12.0f},
                    ParseCase{"1e-60", 0.0f}, ParseCase{"0e99999999", 0.0f}));

INSTANTIATE_TEST_SUITE_P(
    Malformed, ParseNumberTest,
    testing::Values(ParseCase{"B", std::nullopt}, ParseCase{"abc", std::nullopt}, ParseCase{".", std::nullopt},
                    ParseCase{"-", std::nullopt}, ParseCase{"3.14abc", std::nullopt},
                    ParseCase{"1.2.3", std::nullopt}, ParseCase{"2.5.7", std::nullopt},
                    ParseCase{"--5", std::nullopt}, ParseCase{"- 5", std::nullopt}, ParseCase{"+-5", std::nullopt},
                    ParseCase{"1e", std::nullopt}, ParseCase{"1e+", std::nullopt}, ParseCase{"e5", std::nullopt},
                    ParseCase{"1,5", std::nullopt}, ParseCase{"1 2", std::nullopt}, ParseCase{"  ", std::nullopt}));

TEST(ParseNumberEdgeTest, ZeroIsNeverNegative) {
  for (const char* typed : {"-0", "-0.0", "-1e-60"}) {
    const std::optional<float> parsed = ParseNumber(typed);
    ASSERT_TRUE(parsed) << typed;
    // Tested by sign bit because -0.0f compares equal to 0.0f.
    EXPECT_FALSE(std::signbit(*parsed)) << typed;
  }
}

TEST(ParseNumberEdgeTest, HugeValuesStayFinite) {
  // 255 nines are near 1e255, which a double holds and a float does not; the result is held at the
  // largest float of the same sign.
  const std::string huge(255, '9');
  EXPECT_EQ(ParseNumber(huge), std::numeric_limits<float>::max());
  EXPECT_EQ(ParseNumber("-" + huge), -std::numeric_limits<float>::max());
  EXPECT_EQ(ParseNumber("1e99999999"), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace ui
