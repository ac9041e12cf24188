/*
 * Collects the points a pen plot sends through its hook and compares them with an expected list,
 * coordinates within a tolerance and pens exactly.
 */
#pragma once
// Pen-plot points as the plot hook receives them.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "objects/pen_settings.h"

namespace objects::testing {

struct PlotPoint {
  double u = 0, v = 0;
  int pen = 0;
};

inline std::ostream& operator<<(std::ostream& out, const PlotPoint& p) {
  return out << "(" << p.u << ", " << p.v << " pen " << p.pen << ")";
}

struct PlotRecorder {
  // The hook captures this recorder's address, so the recorder must stay in place until the hook's
  // last call.
  PlotPointHook Hook() {
    return [this](double u, double v, int pen) { points.push_back({u, v, pen}); };
  }
  std::vector<PlotPoint> points;
};

inline void ExpectPoints(const std::vector<PlotPoint>& got, const std::vector<PlotPoint>& want,
                         double tolerance = 1e-5) {
  // A different count returns from here, before the loop could index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].u, want[i].u, tolerance) << "point " << i;
    EXPECT_NEAR(got[i].v, want[i].v, tolerance) << "point " << i;
    EXPECT_EQ(got[i].pen, want[i].pen) << "point " << i;
  }
}

}  // namespace objects::testing
