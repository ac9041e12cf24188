#include "objects/spline_tangents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "case_name.h"

namespace objects {
namespace {

using stack::Triple;
using Triples = std::vector<Triple>;

void ExpectNear(const Triple& got, const Triple& expected, const char* what, int i) {
  EXPECT_NEAR(got.x, expected.x, 1e-6) << what << " " << i;
  EXPECT_NEAR(got.y, expected.y, 1e-6) << what << " " << i;
  EXPECT_NEAR(got.z, expected.z, 1e-6) << what << " " << i;
}

struct TangentCase {
  const char* what;
  Triples nodes;
  bool startGiven, endGiven;
  Triples in, expected;
};

class SplineTangentsTest : public ::testing::TestWithParam<TangentCase> {};

TEST_P(SplineTangentsTest, SolvesTheChordLengthSystem) {
  const TangentCase& c = GetParam();
  Triples tangents = c.in;
  SplineTangents(c.nodes, c.startGiven, c.endGiven, tangents);
  ASSERT_EQ(tangents.size(), c.expected.size());
  for (std::size_t i = 0; i < tangents.size(); ++i) ExpectNear(tangents[i], c.expected[i], c.what, int(i));
}

const float r2 = std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineTangentsTest,
    ::testing::Values(
        TangentCase{"collinear evenly spaced nodes share the line direction",
                    {{0, 0, 0}, {1, 2, 2}, {2, 4, 4}}, false, false, Triples(3),
                    {{1 / 3.f, 2 / 3.f, 2 / 3.f}, {1 / 3.f, 2 / 3.f, 2 / 3.f}, {1 / 3.f, 2 / 3.f, 2 / 3.f}}},
        // x: 2 m1 + m2 = 3/d, m1 + 4 m2 + m3 = 6/d, m2 + 2 m3 = 3/d; y likewise with 3/d, 0, -3/d.
        TangentCase{"a roof with free ends",
                    {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false, false, Triples(3),
                    {{1 / r2, 1.5f / r2, 0}, {1 / r2, 0, 0}, {1 / r2, -1.5f / r2, 0}}},
        // m1 = (0, 1) stays; the last two rows then give m2 and m3 by hand.
        TangentCase{"a roof with a given start",
                    {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, true, false, {{0, 1, 0}, {}, {}},
                    {{0, 1, 0}, {9 / (7 * r2), 3 / (7 * r2) - 2 / 7.f, 0}, {6 / (7 * r2), -12 / (7 * r2) + 1 / 7.f, 0}}},
        TangentCase{"both ends given keep their values",
                    {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, true, true, {{0, 1, 0}, {}, {0, -1, 0}},
                    {{0, 1, 0}, {1.5f, 0, 0}, {0, -1, 0}}},
        // The first chord has no length: its rows fall back to 0; the last row is natural.
        TangentCase{"a repeated first node",
                    {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, false, false, Triples(3),
                    {{0, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}}},
        TangentCase{"two nodes give the chord direction",
                    {{1, 1, 1}, {4, 5, 1}}, false, false, Triples(2), {{0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}}},
        TangentCase{"one node is left alone", {{1, 1, 1}}, false, false, {{7, 8, 9}}, {{7, 8, 9}}}),
    testing::CaseName());

// The second derivative along the chords, from either side of node i, in double precision from
// the Hermite form of each span: the solved tangents must make them agree, and vanish at a free
// end.
double SecondAtStart(double p, double q, double tp, double tq, double l) {
  return (6 * (q - p) - 4 * l * tp - 2 * l * tq) / (l * l);
}
double SecondAtEnd(double p, double q, double tp, double tq, double l) {
  return (-6 * (q - p) + 2 * l * tp + 4 * l * tq) / (l * l);
}

TEST(SplineTangents, UnevenNodesGiveAContinuousCurvatureAndNaturalEnds) {
  const Triples nodes = {{0, 0, 0}, {0.5f, 2, 1}, {3, 2.5f, -1}, {3.2f, 0.1f, 0}, {7, 1, 2}};
  Triples t(nodes.size());
  SplineTangents(nodes, false, false, t);
  const auto chord = [&](std::size_t i) {
    const double dx = nodes[i + 1].x - nodes[i].x, dy = nodes[i + 1].y - nodes[i].y,
                 dz = nodes[i + 1].z - nodes[i].z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  const auto axis = [](const Triple& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; };
  for (int a = 0; a < 3; ++a) {
    const auto start = [&](std::size_t i) {
      return SecondAtStart(axis(nodes[i], a), axis(nodes[i + 1], a), axis(t[i], a), axis(t[i + 1], a), chord(i));
    };
    const auto end = [&](std::size_t i) {
      return SecondAtEnd(axis(nodes[i], a), axis(nodes[i + 1], a), axis(t[i], a), axis(t[i + 1], a), chord(i));
    };
    EXPECT_NEAR(start(0), 0, 1e-5) << "axis " << a;
    EXPECT_NEAR(end(nodes.size() - 2), 0, 1e-5) << "axis " << a;
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i)
      EXPECT_NEAR(end(i - 1), start(i), 1e-5) << "axis " << a << " node " << i;
  }
}

}  // namespace
}  // namespace objects
