#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "frame_builder.h"
#include "solver/beam_stiffness.h"
#include "solver/geometric_stiffness.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::Section;

constexpr double kE = 2e5;

// u' m u over the first u.size() rows and columns.
double Energy(const ElementMatrix& m, const std::vector<double>& u) {
  double w = 0;
  for (std::size_t i = 0; i < u.size(); ++i)
    for (std::size_t j = 0; j < u.size(); ++j) w += u[i] * double(m[i][j]) * u[j];
  return w;
}

// The consistent geometric matrix of a bar along local x, over N / L, upper triangle, 1-based,
// in the order u, v, w, thx, thy, thz of each end; ip is the polar moment over the area.
std::array<std::array<double, 12>, 12> TextbookSpace(double l, double ip) {
  struct Entry {
    int row, column;
    double value;
  };
  const double a = 1.2, b = l / 10, c = 2 * l * l / 15, d = -l * l / 30;
  const Entry upper[] = {
      {2, 2, a},  {2, 6, b},  {2, 8, -a}, {2, 12, b}, {3, 3, a},  {3, 5, -b}, {3, 9, -a},   {3, 11, -b},
      {4, 4, ip}, {4, 10, -ip}, {5, 5, c}, {5, 9, b}, {5, 11, d}, {6, 6, c},  {6, 8, -b},   {6, 12, d},
      {8, 8, a},  {8, 12, -b}, {9, 9, a}, {9, 11, b}, {10, 10, ip}, {11, 11, c}, {12, 12, c},
  };
  std::array<std::array<double, 12>, 12> k{};
  for (const Entry& e : upper) k[e.row - 1][e.column - 1] = k[e.column - 1][e.row - 1] = e.value;
  return k;
}

// A space frame of one bar between two points.
FrameBuilder SpaceBar(std::array<double, 3> from, std::array<double, 3> to, const Section& s) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  for (const auto& p : {from, to}) b.Node(float(p[0]), float(p[1]), float(p[2]));
  b.Bar(1, 2, s);
  return b;
}

TEST(GeometricStiffness, SpaceBarAlongXIsTheTextbookMatrix) {
  const Section s{0.01f, 2e-5f, 1e-5f, 3e-5f, 0};
  FrameBuilder b = SpaceBar({1, 0, 2}, {4, 0, 2}, s);
  const double n = -250, l = 3;
  ElementMatrix m{};
  BarGeometricStiffness(b.model(), 1, n, m);

  const auto expected = TextbookSpace(l, (double(s.jy) + s.jz) / s.f);
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = 0; j < 12; ++j)
      EXPECT_NEAR(double(m[i][j]), n / l * expected[i][j], 1e-9 * std::fabs(n)) << i + 1 << "," << j + 1;
}

// The plane bar's bending block in the order v1, theta1, v2, theta2, over N / L.
struct PlaneCase {
  const char* name;
  bool startHinged, endHinged;
  std::array<std::array<double, 4>, 4> factors;  // for L = 2
};

// Both ends fixed: the consistent matrix; one end hinged: the propped bar's (N / 5L)(6, L, L^2);
// both hinged: the string's N / L against the chord's turn.
const PlaneCase kPlaneCases[] = {
    {"fixed", false, false,
     {{{1.2, 0.2, -1.2, 0.2}, {0.2, 8.0 / 15, -0.2, -4.0 / 30}, {-1.2, -0.2, 1.2, -0.2},
       {0.2, -4.0 / 30, -0.2, 8.0 / 15}}}},
    {"end hinged", false, true, {{{1.2, 0.4, -1.2, 0}, {0.4, 0.8, -0.4, 0}, {-1.2, -0.4, 1.2, 0}, {0, 0, 0, 0}}}},
    {"start hinged", true, false, {{{1.2, 0, -1.2, 0.4}, {0, 0, 0, 0}, {-1.2, 0, 1.2, -0.4}, {0.4, 0, -0.4, 0.8}}}},
    {"both hinged", true, true, {{{1, 0, -1, 0}, {0, 0, 0, 0}, {-1, 0, 1, 0}, {0, 0, 0, 0}}}},
};

TEST(GeometricStiffness, HorizontalPlaneBarIsTheTextbookMatrixForEachHinge) {
  for (const PlaneCase& c : kPlaneCases) {
    SCOPED_TRACE(c.name);
    FrameBuilder b(frame::kPlaneFrame, kE);
    b.Node(1, 1);
    b.Node(3, 1);
    b.Bar(c.startHinged ? -1 : 1, c.endHinged ? -2 : 2);
    const double n = 40, l = 2;
    ElementMatrix m{};
    PlaneBarGeometricStiffness(b.model(), 1, n, m);
    // Local v is global Y: rows 2, 3, 5, 6; nothing along X.
    const std::size_t bending[] = {1, 2, 4, 5};
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 4; ++j)
        EXPECT_NEAR(double(m[bending[i]][bending[j]]), n / l * c.factors[i][j], 1e-12 * n) << i << "," << j;
    for (std::size_t j = 0; j < 6; ++j) {
      EXPECT_EQ(double(m[0][j]), 0) << j;
      EXPECT_EQ(double(m[3][j]), 0) << j;
    }
  }
}

// A skew bar's rigid translation meets no geometric stiffness; a rigid turn by w about an axis
// across the bar does the work N L w^2 (the axial force turning with the bar), one about the
// bar's own axis none: the transformation keeps the local matrix's meaning.
TEST(GeometricStiffness, SkewBarsKeepRigidMotionEnergy) {
  const double n = -120;
  {
    const std::array<double, 3> p1 = {1, 2, 0.5}, p2 = {2.5, 3, -1};
    Section s;
    s.angle = 35;
    FrameBuilder b = SpaceBar(p1, p2, s);
    ElementMatrix m{};
    BarGeometricStiffness(b.model(), 1, n, m);
    const std::array<double, 3> d = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Translation, a turn about the bar's axis, and a turn about an axis across it (w . d = 0).
    const std::array<double, 3> across = {0.01, 0.03, 0.03};
    struct Motion {
      std::array<double, 3> t, w;
      double work;
    };
    const double w2 = across[0] * across[0] + across[1] * across[1] + across[2] * across[2];
    const Motion motions[] = {
        {{0.3, -0.2, 0.1}, {0, 0, 0}, 0},
        {{0, 0, 0}, {0.01 * d[0] / l, 0.01 * d[1] / l, 0.01 * d[2] / l}, 0},
        {{0, 0, 0}, across, n * l * w2},
    };
    for (const Motion& motion : motions) {
      std::vector<double> u;
      for (const auto& p : {p1, p2}) {
        const std::array<double, 3>&t = motion.t, &w = motion.w;
        u.insert(u.end(), {t[0] + w[1] * p[2] - w[2] * p[1], t[1] + w[2] * p[0] - w[0] * p[2],
                           t[2] + w[0] * p[1] - w[1] * p[0], w[0], w[1], w[2]});
      }
      EXPECT_NEAR(Energy(m, u), motion.work, 1e-9 * std::fabs(n));
    }
  }
  for (const bool hinged : {false, true}) {
    FrameBuilder b(frame::kPlaneFrame, kE);
    b.Node(1, 2);
    b.Node(4, 6);  // length 5
    b.Bar(1, hinged ? -2 : 2);
    ElementMatrix m{};
    PlaneBarGeometricStiffness(b.model(), 1, n, m);
    const double w = 0.01;
    const std::vector<double> turn = {-w * 2, w * 1, w, -w * 6, w * 4, w};
    const std::vector<double> shift = {0.3, -0.7, 0, 0.3, -0.7, 0};
    EXPECT_NEAR(Energy(m, turn), n * 5 * w * w, 1e-9 * std::fabs(n)) << hinged;
    EXPECT_NEAR(Energy(m, shift), 0, 1e-9 * std::fabs(n)) << hinged;
  }
}

// With the elastic matrix, one element per cantilever gives the textbooks' estimate of the
// Euler load (52 - 8 sqrt 31) / 3 EI / L^2 = 2.486 EI / L^2 (exactly pi^2 / 4 = 2.467): the
// smallest P with det(K + P G) = 0 over the free end's sideways motion and turn, G being the
// geometric matrix under N = -1.
double CriticalLoad(const ElementMatrix& k, const ElementMatrix& g, std::size_t sway, std::size_t turn) {
  const double a = g[sway][sway] * g[turn][turn] - g[sway][turn] * g[sway][turn];
  const double b = (k[sway][sway] * g[turn][turn] + k[turn][turn] * g[sway][sway] - 2 * k[sway][turn] * g[sway][turn]);
  const double c = k[sway][sway] * k[turn][turn] - k[sway][turn] * k[sway][turn];
  return (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

TEST(GeometricStiffness, OneElementCantileverGivesTheTextbookEulerEstimate) {
  const double l = 3, coefficient = (52 - 8 * std::sqrt(31.0)) / 3;
  const Section s{0.01f, 2e-5f, 1e-5f, 3e-5f, 0};
  {
    // A column up Y: local y is -X, so X and the turn about Z bend with Jz, Z and the turn
    // about X with Jy.
    FrameBuilder b = SpaceBar({0, 0, 0}, {0, l, 0}, s);
    ElementMatrix k{}, g{};
    BarStiffness(b.model(), 1, k);
    BarGeometricStiffness(b.model(), 1, -1, g);
    EXPECT_NEAR(CriticalLoad(k, g, 6, 11), coefficient * kE * s.jz / (l * l), 1e-9 * kE * s.jz);
    EXPECT_NEAR(CriticalLoad(k, g, 8, 9), coefficient * kE * s.jy / (l * l), 1e-9 * kE * s.jy);
  }
  {
    FrameBuilder b(frame::kPlaneFrame, kE);
    b.Node(0, 0);
    b.Node(0, float(l));
    b.Bar(1, 2, s);
    ElementMatrix k{}, g{};
    PlaneBarStiffness(b.model(), 1, k);
    PlaneBarGeometricStiffness(b.model(), 1, -1, g);
    EXPECT_NEAR(CriticalLoad(k, g, 3, 5), coefficient * kE * s.jz / (l * l), 1e-9 * kE * s.jz);
  }
}

TEST(GeometricStiffness, BarWithoutLengthGetsAZeroMatrix) {
  for (const frame::Variant* variant : {&frame::kSpaceFrame, &frame::kPlaneFrame}) {
    FrameBuilder b(*variant, kE);
    b.Node(1, 1);
    b.Node(1, 1);
    b.Bar(1, 2);
    ElementMatrix m{};
    m[1][1] = 7;
    (variant == &frame::kSpaceFrame ? BarGeometricStiffness : PlaneBarGeometricStiffness)(b.model(), 1, -5, m);
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) EXPECT_EQ(double(m[i][j]), 0);
  }
}

}  // namespace
}  // namespace solver
