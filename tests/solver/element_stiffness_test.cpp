/*
 * Checks the stiffness matrices of space bars, plane bars and panels against closed-form entries
 * and against mechanics: a matrix must be symmetric, and a rigid motion must call up no force. A
 * test adds nodes and elements to a small model, has one element's matrix computed, and compares
 * the leading block of 12, 24 or 6 rows with what it expects. Nodes and elements are numbered from
 * 1 in the order they are added, while matrix indices start at 0. Where large terms have to
 * cancel, the tolerance is scaled by the largest entry, since rounding grows with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame_builder.h"
#include "solver/beam_stiffness.h"
#include "solver/panel_stiffness.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::Section;

// m times v over the first v.size() rows and columns.
std::vector<double> Multiply(const ElementMatrix& m, const std::vector<double>& v) {
  // The length of v selects the block: 12 values for a space bar, 24 for a panel, 6 for a plane
  // bar. It must not exceed the size of the matrix.
  std::vector<double> r(v.size(), 0);
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = 0; j < v.size(); ++j) r[i] += double(m[i][j]) * v[j];
  return r;
}

double MaxAbs(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Serves both as the scale of a tolerance and, compared with 0, as the check that a block has been
// cleared.
double Largest(const ElementMatrix& m, std::size_t size) {
  double l = 0;
  for (std::size_t i = 0; i < size; ++i)
    for (std::size_t j = 0; j < size; ++j) l = std::max(l, std::fabs(double(m[i][j])));
  return l;
}

// Taking j below i compares each pair once. The comparison is made in single precision, to within
// four units in the last place.
void ExpectSymmetric(const ElementMatrix& m, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_FLOAT_EQ(m[i][j], m[j][i]) << i << "," << j;
}

// Rigid motions of nodes at the given points, six values per node: a translation t and a
// small rotation w; the plane frame takes X, Y and the rotation about Z.
std::vector<double> RigidMotion(const std::vector<std::array<double, 3>>& points, std::array<double, 3> t,
                                std::array<double, 3> w, bool plane) {
  std::vector<double> u;
  for (const auto& p : points) {
    // The move is t + w x p, a rotation about the global origin, not about the element. With t =
    // 0, w = (0, 0, 0.02) and p = (1, 2, 0) it is (-0.04, 0.02, 0). Being linear in w, it has no
    // second-order stretch that would show up as a force.
    const std::array<double, 3> move = {t[0] + w[1] * p[2] - w[2] * p[1], t[1] + w[2] * p[0] - w[0] * p[2],
                                        t[2] + w[0] * p[1] - w[1] * p[0]};
    if (plane) {
      u.insert(u.end(), {move[0], move[1], w[2]});
    } else {
      u.insert(u.end(), {move[0], move[1], move[2], w[0], w[1], w[2]});
    }
  }
  return u;
}

// Goes into both the models and the expected values, so the two sides must keep sharing it.
constexpr double kE = 2e5;

TEST(BeamStiffness, HorizontalBarAlongXIsTheLocalMatrix) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  b.Node(0, 0, 0);
  b.Node(2, 0, 0);
  const Section s{0.01f, 2e-5f, 1e-5f, 3e-5f, 0};
  b.Bar(1, 2, s);
  ElementMatrix m{};
  BarStiffness(b.model(), 1, m);

  // GJ/L is the torsional term, with the shear modulus taken as E / 2.6. The three inertias in the
  // section differ from one another, so an exchange of any two would show.
  const double l = 2, a = kE * s.f / l, t = kE * s.jk / (2.6 * l);
  const double z1 = 12 * kE * s.jz / (l * l * l), z2 = 6 * kE * s.jz / (l * l), z3 = 4 * kE * s.jz / l,
               z4 = 2 * kE * s.jz / l;
  // Shear and rotation couple with the opposite sign here, because a positive rotation about Y
  // turns the X axis towards -Z: entry (3,5) is -y2 where (2,6) is +z2.
  const double y1 = 12 * kE * s.jy / (l * l * l), y2 = 6 * kE * s.jy / (l * l), y3 = 4 * kE * s.jy / l,
               y4 = 2 * kE * s.jy / l;
  struct Entry {
    int row, column;
    double value;
  };
  // The textbook matrix of a bar along local x, upper triangle.
  const Entry upper[] = {
      {1, 1, a},   {1, 7, -a},
      {2, 2, z1},  {2, 6, z2},   {2, 8, -z1},  {2, 12, z2},
      {3, 3, y1},  {3, 5, -y2},  {3, 9, -y1},  {3, 11, -y2},
      {4, 4, t},   {4, 10, -t},
      {5, 5, y3},  {5, 9, y2},   {5, 11, y4},
      {6, 6, z3},  {6, 8, -z2},  {6, 12, z4},
      {7, 7, a},
      {8, 8, z1},  {8, 12, -z2},
      {9, 9, y1},  {9, 11, y2},
      {10, 10, t},
      {11, 11, y3},
      {12, 12, z3},
  };
  // Entries missing from the table stay zero and are compared as well, so an unwanted coupling
  // fails the test. The table counts from 1, hence the shift.
  double expected[12][12] = {};
  for (const Entry& e : upper) expected[e.row - 1][e.column - 1] = e.value;
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = i; j < 12; ++j)
      EXPECT_NEAR(m[i][j], expected[i][j], 1e-6 * a) << i + 1 << "," << j + 1;
  ExpectSymmetric(m, 12);
}

TEST(BeamStiffness, SectionAngleOf90SwapsTheBendingStiffnesses) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  b.Node(0, 0, 0);
  b.Node(2, 0, 0);
  Section s;
  s.angle = 90;
  b.Bar(1, 2, s);
  ElementMatrix m{};
  BarStiffness(b.model(), 1, m);
  // The 8 is the cube of the bar's length 2. Unturned, row 1 would take jz and row 2 jy, as in the
  // test above.
  EXPECT_NEAR(m[1][1], 12 * kE * s.jy / 8, 1e-3);  // translation Y now bends about local y
  EXPECT_NEAR(m[2][2], 12 * kE * s.jz / 8, 1e-3);
}

TEST(BeamStiffness, SkewBarTakesNoForceFromRigidMotionAndEaOverLAlongItsAxis) {
  FrameBuilder b(frame::kSpaceFrame, kE);
  const std::vector<std::array<double, 3>> points = {{1, 2, 0.5}, {2.5, 3, -1}};
  for (const auto& p : points) b.Node(float(p[0]), float(p[1]), float(p[2]));
  Section s;
  s.angle = 35;
  b.Bar(1, 2, s);
  ElementMatrix m{};
  BarStiffness(b.model(), 1, m);
  ExpectSymmetric(m, 12);

  // A skew bar has no simple table of entries, so it is tested by its behaviour. Large terms
  // cancel in the products below, hence a bound relative to the largest entry.
  const double scale = Largest(m, 12);
  EXPECT_LT(MaxAbs(Multiply(m, RigidMotion(points, {0.3, -0.2, 0.1}, {0, 0, 0}, false))), 1e-6 * scale);
  EXPECT_LT(MaxAbs(Multiply(m, RigidMotion(points, {0, 0, 0}, {0.01, -0.02, 0.015}, false))), 1e-6 * scale);

  // Stretching the bar by moving its end along the axis.
  const std::array<double, 3> d = {1.5, 1, -1.5};
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  std::vector<double> u(12, 0);
  // The end node moves by a unit vector along the axis and the start node stays put, so u'Ku is
  // the axial stiffness EA/L itself.
  for (std::size_t i = 0; i < 3; ++i) u[6 + i] = d[i] / l;
  const std::vector<double> f = Multiply(m, u);
  double work = 0;
  for (std::size_t i = 0; i < 12; ++i) work += f[i] * u[i];
  EXPECT_NEAR(work, kE * s.f / l, 1e-5 * kE * s.f / l);
}

// The rotation to global axes is T' k T with the local matrix k, which the axes along X give
// as it is. Every entry must be the full sum of the textbook product, bit for bit, however the
// bar leans: the zeros of k it may leave out cannot change a rounding.
TEST(BeamStiffness, IsTheFullRotatedProductBitForBit) {
  const Axes along{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  ElementMatrix k{};
  BeamStiffness(kE, 3.7L, 0.013L, 2.1e-5L, 8.4e-6L, 3.3e-6L, along, k);
  struct Turn {
    long double yaw, pitch, roll;
  };
  // This first set of axes is a permutation with signs, which makes many products exactly zero. In
  // the list below, the pitch of a quarter turn has a cosine that is tiny but not zero, so terms
  // of very different size are added.
  std::vector<Axes> turned = {Axes{{{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}}};  // exact zeros
  for (const Turn t : {Turn{0.3L, 0.2L, 0.1L}, Turn{1.1L, -0.7L, 2.9L}, Turn{0, 1.5707963267948966L, 0},
                       Turn{-2.4L, 0.01L, -0.5L}, Turn{3.0L, -1.2L, 0.77L}}) {
    const long double cy = std::cos(t.yaw), sy = std::sin(t.yaw), cp = std::cos(t.pitch), sp = std::sin(t.pitch),
                      cr = std::cos(t.roll), sr = std::sin(t.roll);
    // The rows are the bar's local axes in global components, which is the layout the sum below
    // relies on.
    turned.push_back({{{cy * cp, sy * cp, -sp},
                       {cy * sp * sr - sy * cr, sy * sp * sr + cy * cr, cp * sr},
                       {cy * sp * cr + sy * sr, sy * sp * cr - cy * sr, cp * cr}}});
  }
  for (const Axes& lambda : turned) {
    ElementMatrix m{};
    BeamStiffness(kE, 3.7L, 0.013L, 2.1e-5L, 8.4e-6L, 3.3e-6L, lambda, m);
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) {
        // i / 3 * 3 is the start of a 3 by 3 block and i % 3 the axis in it: i = 7 gives block 6
        // and axis 1, the end node's Y translation. The order of the loops and factors matters,
        // since another order may round differently. Ten bytes hold the whole value of an x87 long
        // double; the padding behind them is left out.
        long double sum = 0;
        for (std::size_t a = 0; a < 3; ++a)
          for (std::size_t b = 0; b < 3; ++b)
            sum += lambda[a][i % 3] * k[i / 3 * 3 + a][j / 3 * 3 + b] * lambda[b][j % 3];
        // Bits, not values: a differently rounded sum is what the test is for.
        EXPECT_EQ(std::memcmp(&m[i][j], &sum, 10), 0) << i << "," << j << ": " << double(m[i][j]) << " against "
                                                      << double(sum);
      }
  }
}

TEST(BeamStiffness, ZeroLengthGivesAZeroMatrix) {
  ElementMatrix m{};
  // A stale entry shows that the matrix is cleared and not merely left alone.
  m[3][3] = 7;
  BeamStiffness(kE, 0, 1, 1, 1, 1, Axes{}, m);
  EXPECT_EQ(Largest(m, 12), 0);
}

// The matrix is computed in the constructor, and a fresh fixture is made for each test, so a test
// may change the model without affecting the others.
class PanelStiffnessTest : public ::testing::Test {
 protected:
  // A skew, non-rectangular but plane panel.
  PanelStiffnessTest() : b(frame::kSpaceFrame, kE) {
    for (const auto& p : points) b.Node(float(p[0]), float(p[1]), float(p[2]));
    b.Panel(1, 2, 3, 4, 0.05f);
    PanelStiffness(b.model(), 1, m);
  }
  // All corners lie in the plane z = x / 2: x = 2.5 gives 1.25 and x = 0.25 gives 0.125. The
  // coordinates are exact in single precision, so narrowing them to float keeps the panel plane.
  const std::vector<std::array<double, 3>> points = {
      {0, 0, 0}, {2, 0, 1}, {2.5, 1.5, 1.25}, {0.25, 1.75, 0.125}};
  FrameBuilder b;
  ElementMatrix m{};
};

TEST_F(PanelStiffnessTest, IsSymmetricAndStiff) {
  ExpectSymmetric(m, 24);
  // A negative diagonal entry would mean that a unit displacement yields energy. Zero is allowed
  // for single entries, so the last check rules out an all-zero matrix.
  for (std::size_t i = 0; i < 24; ++i) EXPECT_GE(m[i][i], 0) << i;
  EXPECT_GT(Largest(m, 24), 0);
}

TEST_F(PanelStiffnessTest, RigidTranslationAndRotationGiveNoForces) {
  const double scale = Largest(m, 24);
  EXPECT_LT(MaxAbs(Multiply(m, RigidMotion(points, {1, -2, 0.5}, {0, 0, 0}, false))), 1e-6 * scale);
  EXPECT_LT(MaxAbs(Multiply(m, RigidMotion(points, {0, 0, 0}, {0.02, 0.01, -0.03}, false))), 1e-6 * scale);
}

TEST_F(PanelStiffnessTest, CoincidentCornersAreFound) {
  EXPECT_FALSE(PanelHasCoincidentCorners(b.model(), 1));
  // Corners 1 and 3 are opposite, so a check of the four sides alone would miss them.
  b.model().node(3) = b.model().node(1);  // the diagonal 1-3 loses its length
  EXPECT_TRUE(PanelHasCoincidentCorners(b.model(), 1));
}

// The plane bar: horizontal, without hinges, is the textbook matrix.
TEST(PlaneBarStiffness, HorizontalBarIsTheTextbookMatrix) {
  FrameBuilder b(frame::kPlaneFrame, kE);
  b.Node(1, 1);
  b.Node(3, 1);
  const Section s;
  b.Bar(1, 2, s);
  ElementMatrix m{};
  PlaneBarStiffness(b.model(), 1, m);
  const double l = 2, a = kE * s.f / l, ei = kE * s.jz;
  const double b1 = 12 * ei / (l * l * l), d = 6 * ei / (l * l), r1 = 4 * ei / l, r2 = 2 * ei / l;
  const double expected[6][6] = {
      {a, 0, 0, -a, 0, 0},
      {0, b1, d, 0, -b1, d},
      {0, d, r1, 0, -d, r2},
      {-a, 0, 0, a, 0, 0},
      {0, -b1, -d, 0, b1, -d},
      {0, d, r2, 0, -d, r1},
  };
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j)
      EXPECT_NEAR(m[i][j], expected[i][j], 1e-6 * a) << i + 1 << "," << j + 1;
}

// A hinged end is the rigid bar with that end's rotation condensed out.
ElementMatrix Condensed(ElementMatrix m, std::size_t dof) {
  // With no moment at the hinge, row dof gives its rotation as -sum(m[dof][j] * u[j]) / pivot, and
  // substituting that yields the formula below. The pivot must not be zero. For a horizontal bar
  // the far rotation term falls from 4EI/l to 4EI/l - (2EI/l)^2 / (4EI/l) = 3EI/l.
  const double pivot = m[dof][dof];
  ElementMatrix c{};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) c[i][j] = float(m[i][j] - double(m[i][dof]) * m[dof][j] / pivot);
  return c;
}

struct HingeCase {
  const char* name;
  bool startHinged, endHinged;
};

class PlaneBarHinges : public ::testing::TestWithParam<HingeCase> {};

TEST_P(PlaneBarHinges, EqualTheRigidBarWithTheHingedRotationsCondensed) {
  const HingeCase& c = GetParam();
  FrameBuilder b(frame::kPlaneFrame, kE);
  const std::vector<std::array<double, 3>> points = {{1, 2, 0}, {2.5, 4, 0}};
  for (const auto& p : points) b.Node(float(p[0]), float(p[1]));
  b.Bar(1, 2);
  // A minus sign on a node number marks that end as hinged. Both bars join the same nodes, so only
  // the hinges can make their matrices differ.
  b.Bar(c.startHinged ? -1 : 1, c.endHinged ? -2 : 2);
  ElementMatrix rigid{}, hinged{};
  PlaneBarStiffness(b.model(), 1, rigid);
  PlaneBarStiffness(b.model(), 2, hinged);

  ElementMatrix expected = rigid;
  // Indices 2 and 5 are the rotations at the start and the end. With both hinged, the second step
  // works on the already condensed matrix.
  if (c.startHinged) expected = Condensed(expected, 2);
  if (c.endHinged) expected = Condensed(expected, 5);
  const double scale = Largest(rigid, 6);
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j)
      EXPECT_NEAR(hinged[i][j], expected[i][j], 1e-6 * scale) << i + 1 << "," << j + 1;
  ExpectSymmetric(hinged, 6);
  EXPECT_LT(MaxAbs(Multiply(hinged, RigidMotion(points, {0.5, -1, 0}, {0, 0, 0.02}, true))), 1e-6 * scale);
}

INSTANTIATE_TEST_SUITE_P(Ends, PlaneBarHinges,
                         ::testing::Values(HingeCase{"none", false, false}, HingeCase{"start", true, false},
                                           HingeCase{"end", false, true}, HingeCase{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneBarGeometry, GivesDirectionAndLengthWithoutTheHingeSign) {
  FrameBuilder b(frame::kPlaneFrame, kE);
  b.Node(1, 1);
  b.Node(4, -3);
  b.Bar(-2, 1);
  // The bar runs from node 2 at (4, -3) to node 1 at (1, 1): the differences are -3 and 4, the
  // length 5, the cosine -0.6 and the sine 0.8.
  const PlaneBarGeometryResult g = PlaneBarGeometry(b.model(), 1);
  EXPECT_EQ(g.start, 2);
  EXPECT_EQ(g.end, 1);
  EXPECT_TRUE(g.startHinged);
  EXPECT_FALSE(g.endHinged);
  EXPECT_FLOAT_EQ(g.length, 5);
  EXPECT_FLOAT_EQ(g.c, -0.6f);
  EXPECT_FLOAT_EQ(g.s, 0.8f);
}

TEST(PlaneBarGeometry, ZeroLengthBarKeepsLengthZeroAndAZeroMatrix) {
  FrameBuilder b(frame::kPlaneFrame, kE);
  b.Node(1, 1);
  b.Node(1, 1);
  b.Bar(1, 2);
  EXPECT_EQ(PlaneBarGeometry(b.model(), 1).length, 0);
  ElementMatrix m{};
  m[0][0] = 5;
  PlaneBarStiffness(b.model(), 1, m);
  EXPECT_EQ(Largest(m, 6), 0);
  // Non-zero displacements make sure the zero forces come from the handling of zero length, not
  // from zero input.
  const std::vector<long double> u(6, 1);
  const BarForceValues r = PlaneBarForces(b.model(), 1, u);
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(r.qy, 0);
  EXPECT_EQ(r.mz, 0);
}

}  // namespace
}  // namespace solver
