#pragma once
// What the scheme drawing tests read from a recorded shape: its points within a tolerance, its
// arrows and its plain lines.

#include <gtest/gtest.h>

#include <vector>

#include "shape_recorder.h"

namespace frame::testing {

inline constexpr double kTolerance = 1e-3;

inline void ExpectNear(const display::Vec3& expected, const display::Vec3& actual, const char* what = "") {
  EXPECT_NEAR(expected.x, actual.x, kTolerance) << what;
  EXPECT_NEAR(expected.y, actual.y, kTolerance) << what;
  EXPECT_NEAR(expected.z, actual.z, kTolerance) << what;
}

inline void ExpectPoints(const std::vector<display::Vec3>& expected, const RecordedSection& section) {
  ASSERT_EQ(section.points.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) ExpectNear(expected[k], section.points[k]);
}

// The arrows of a shape: an arrow is its shaft (two points) followed by two three-point head
// strokes ending at the shaft's end.
struct Stroke {
  display::Vec3 from, to;
};
inline std::vector<Stroke> Arrows(const RecordedShape& shape) {
  std::vector<Stroke> arrows;
  const auto& s = shape.sections;
  for (std::size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i].points.size() == 2 && s[i + 1].points.size() == 3 && s[i + 2].points.size() == 3 &&
        s[i + 1].points[1] == s[i].points[1] && s[i + 2].points[1] == s[i].points[1]) {
      arrows.push_back({s[i].points[0], s[i].points[1]});
      i += 2;
    }
  return arrows;
}
// The two-point sections that are no arrow shafts.
inline std::vector<Stroke> Lines(const RecordedShape& shape) {
  std::vector<Stroke> lines;
  const auto& s = shape.sections;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i + 2 < s.size() && s[i].points.size() == 2 && s[i + 1].points.size() == 3) {
      i += 2;
      continue;
    }
    if (s[i].points.size() == 2) lines.push_back({s[i].points[0], s[i].points[1]});
  }
  return lines;
}

}  // namespace frame::testing
