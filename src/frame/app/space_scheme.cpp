/*
 * Turns the numbered nodes, bars, panels and supports of the space model into coloured line work.
 * The Draw methods check their node numbers with NodeInModel and return without drawing when one
 * is outside the model; At then supplies the coordinates. Forces, moments and displacements are
 * multiplied by the scales in the settings. Bars and supports are drawn for the main load case and
 * also for a second one when SecondCase gives it. Moments at nodes and at rotational supports
 * share MomentSymbol, so both follow the same sign rule.
 */
#include "frame/app/space_scheme.h"

#include <array>
#include <cmath>
#include <utility>

#include "solver/bar_axes.h"

namespace frame {
namespace {

using display::Vec3;

constexpr int kDof = 6;

Vec3 AxisOf(const solver::Axes& axes, int row) {
  const auto& r = axes[static_cast<std::size_t>(row)];
  return {static_cast<double>(r[0]), static_cast<double>(r[1]), static_cast<double>(r[2])};
}

}  // namespace

Vec3 SpaceScheme::At(int node) const {
  const Node& n = model_.node(node);
  return {n.x, n.y, n.z};
}

void SpaceScheme::DrawNode(int node) {
  if (!NodeInModel(node)) return;
  const double forceScale = NonZero(settings_.forceScale, 1);
  const double momentScale = NonZero(settings_.momentScale, 1);
  const Vec3 p = At(node);
  Shape(kSchemeColour, [&] {
    Dot(p);
    ForceArrows(p, node, 3, forceScale);
    // Load directions 4 to 6 are the moments about X, Y and Z. The halving makes the scaled moment
    // the octagon's diameter: a moment of 10 at scale 1 gives a radius of 5.
    for (int axis = 1; axis <= 3; ++axis) MomentSymbol(axis, p, NodeLoad(node, axis + 3) * momentScale / 2, 0);
  });
}

void SpaceScheme::MomentSymbol(int axis, const Vec3& centre, double size, double offset) {
  if (std::abs(size) < 1) return;
  const Vec3 c = centre - offset * GlobalAxis(axis);
  // The symbol's plane coordinates: (Y, Z) about X, (Z, X) about Y, (X, Y) about Z.
  const Vec3 p = GlobalAxis(axis % 3 + 1), q = GlobalAxis((axis + 1) % 3 + 1);
  // m is the distance of the corners on the axes and l both coordinates of the diagonal ones. A
  // size of 10 gives l of about 7.07 and m of 10, so all eight corners lie about 10 from the
  // centre.
  const double l = std::abs(size / 1.414), m = 1.414 * l;
  // The corners at 0, 45, ..., 315 degrees.
  const std::array<std::pair<double, double>, 8> ring{
      {{m, 0}, {l, l}, {0, m}, {-l, l}, {-m, 0}, {-l, -l}, {0, -m}, {l, -l}}};
  // The remainder lets corner 8 stand for corner 0, which closes the ring in either direction.
  const auto corner = [&](int k) {
    const auto& [u, v] = ring[static_cast<std::size_t>(k % 8)];
    return c + u * p + v * q;
  };
  // Side k runs from corner k on, counter-clockwise for a positive size, clockwise otherwise;
  // the sides starting at the four axis points are arrows.
  for (int k = 0; k < 8; ++k) {
    // For a negative size the sides run 8 to 7, 7 to 6 and so on down to 1 to 0. Even k still
    // starts at an even corner, so the arrows stay on the axis points in both senses.
    const int from = size > 0 ? k : 8 - k, to = size > 0 ? k + 1 : 7 - k;
    if (k % 2 == 0)
      Arrow(corner(from), corner(to));
    else
      Line(corner(from), corner(to));
  }
}

void SpaceScheme::DrawBar(int bar) {
  const solver::BarAxesResult g = solver::BarAxes(model_, bar);
  if (!NodeInModel(g.start) || !NodeInModel(g.end)) return;
  const Vec3 p1 = At(g.start), p2 = At(g.end);
  // A bar without length has no direction and so no local axes; returning here also keeps a zero
  // length away from EndMoments.
  if (g.length == 0) {
    Shape(kSchemeColour, [&] { Line(p1, p2); });
    return;
  }
  const Vec3 y = AxisOf(g.lambda, 1), z = AxisOf(g.lambda, 2);
  const double shear = settings_.qScale, normal = settings_.nScale;
  // diagramSide enters the bending scale alone, so a change of its sign turns the moment diagrams
  // over and leaves N, Q and Mk where they are.
  const double torsion = settings_.mkScale, bending = settings_.mScale * settings_.diagramSide;
  const double s = NonZero(settings_.displacementScale, 1);
  // The diagrams and the deformed bar of one result set; the bar itself is drawn once.
  const auto results = [&](const LoadCase& c, bool withBar) {
    const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
    // The first two values are the start and end moments laid off along y, the last two those
    // along z. The other diagrams take one value for both ends.
    const std::array<double, 4> m = EndMoments(c, bar, static_cast<double>(g.length));
    if (settings_.mDiagram > 0)
      Shape(kMomentColour, [&] {
        Diagram(p1, p2, y, m[0] * bending, m[1] * bending);
        Diagram(p1, p2, z, m[2] * bending, m[3] * bending);
      });
    if (settings_.qDiagram > 0)
      Shape(kShearColour, [&] {
        Diagram(p1, p2, y, r.qy * shear, r.qy * shear);
        Diagram(p1, p2, z, r.qz * shear, r.qz * shear);
      });
    if (settings_.nDiagram > 0) Shape(kNormalColour, [&] { Diagram(p1, p2, y, r.n * normal, r.n * normal); });
    if (settings_.mkDiagram > 0)
      Shape(kTorsionColour, [&] { Diagram(p1, p2, z, r.mk * torsion, r.mk * torsion); });
    // Only the three translations are used, so the deformed bar is a straight line between its
    // moved ends; end rotations do not bend it.
    const auto moved = [&](int node) { return At(node) + s * Translation(c, node, 3); };
    Shape(kSchemeColour, [&] {
      if (withBar) Line(p1, p2);
      Line(moved(g.start), moved(g.end));
    });
  };
  results(Case(), true);
  if (const LoadCase* other = SecondCase()) results(*other, false);
}

void SpaceScheme::DrawPanel(int panel) {
  const Panel& pl = model_.panel(panel);
  std::array<Vec3, 4> corners;
  Vec3 centre;
  for (std::size_t k = 0; k < 4; ++k) {
    if (!NodeInModel(pl.nodes[k])) return;
    corners[k] = At(pl.nodes[k]);
    // A quarter of each corner adds up to the mean of the four.
    centre = centre + 0.25 * corners[k];
  }
  // Each corner moves a fifth of the way inwards: with the centre at 5, a corner at 10 goes to 9.
  const auto inset = [&](std::size_t k) { return 0.8 * corners[k] + 0.2 * centre; };
  Shape(kSchemeColour, [&] { Polyline({inset(0), inset(1), inset(2), inset(3), inset(0)}); });
}

void SpaceScheme::DrawSupport(int support) {
  const int e = model_.support(support).equation;
  const int node = NodeOfEquation(kDof, e);
  if (e < 1 || !NodeInModel(node)) return;
  // reactionOf captures d by reference and needs the full direction 1 to 6 to tell a force from a
  // moment. It must therefore run before d is reduced to an axis number further down.
  int d = DirectionOfEquation(kDof, e);
  const double size = NonZero(settings_.supportSize, 2);
  const double forceScale = NonZero(settings_.forceScale, 1);
  const Vec3 p = At(node);
  const auto reactionOf = [&](const LoadCase& c) {
    const double reaction = c.reaction[static_cast<std::size_t>(support - 1)];
    if (d <= 3) {
      // The arrow starts at the foot of the post and its sign gives its sense: with size 2, scale
      // 1 and a reaction of 5, it runs from 2 before the node to 3 past it.
      const Vec3 foot = p - size * GlobalAxis(d);
      Arrow(foot, foot + reaction * forceScale * GlobalAxis(d));
    } else {
      // The symbol sits at one and a half post lengths from the node, beyond the foot, so that it
      // does not share its centre with the strokes there.
      MomentSymbol(d - 3, p, reaction * settings_.momentScale / 2, 1.5 * size);
    }
  };
  if (const LoadCase* other = SecondCase()) Shape(kSpaceSupportColour, [&] { reactionOf(*other); });
  Shape(kSpaceSupportColour, [&] {
    reactionOf(Case());
    if (d > 3) d -= 3;
    // The post, and at its foot the strokes along the other two axes: X (Y, Z), Y (X, Z),
    // Z (Y, X).
    const Vec3 foot = p - size * GlobalAxis(d);
    Line(p, foot);
    const int strokes[3][2] = {{2, 3}, {1, 3}, {2, 1}};
    for (const int axis : strokes[d - 1])
      Line(foot - size / 2 * GlobalAxis(axis), foot + size / 2 * GlobalAxis(axis));
  });
  device_.SetColour(kSchemeColour);
}

}  // namespace frame
