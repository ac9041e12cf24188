/*
 * Draws the nodes, bars and supports of a plane frame as lines in the X-Y plane. Each drawing
 * method first checks that its nodes are in the model, then puts its lines into shapes of one
 * colour. Scales pass through NonZero with a fallback, so a zero setting still gives a visible
 * size. When a second case is present, bars and supports draw its results along with those of the
 * shown case.
 */
#include "frame/app/plane_scheme.h"

#include <cmath>

#include "solver/plane_bar.h"

namespace frame {
namespace {

using display::Vec3;

constexpr int kDof = 3;

}  // namespace

Vec3 PlaneScheme::At(int node) const { return At(model_.node(node).x, model_.node(node).y); }

void PlaneScheme::DrawNode(int node) {
  if (!NodeInModel(node)) return;
  const double forceScale = NonZero(settings_.forceScale, 1);
  const double momentScale = NonZero(settings_.momentScale, 1);
  const Vec3 p = At(node);
  Shape(kSchemeColour, [&] {
    Dot(p);
    ForceArrows(p, node, 2, forceScale);
    // Half the scaled moment is passed because the stroke is 2|h| long: a moment of 10 at scale 1
    // gives h = 5 and a stroke of 10.
    MomentSymbol(p, NodeLoad(node, 3) * momentScale / 2);
  });
}

void PlaneScheme::MomentSymbol(const Vec3& p, double h) {
  if (std::abs(h) < 1) return;
  const Vec3 top = p + std::abs(h) * GlobalAxis(2), bottom = p - std::abs(h) * GlobalAxis(2);
  Line(top, bottom);
  // The stroke uses |h| but the arrows keep the sign: h = 5 sends the top arrow 5 against axis 1
  // and the bottom one 5 along it, and h = -5 turns both round.
  Arrow(top, top - h * GlobalAxis(1));
  Arrow(bottom, bottom + h * GlobalAxis(1));
}

void PlaneScheme::HingeCircle(const Vec3& p, double a) {
  // Dividing by 1.414 puts the diagonal corners at the radius too: a = 2 gives b of about 1.414.
  // The result is an octagon, closed by repeating its first point.
  const double b = a / 1.414;
  const auto at = [&](double dx, double dy) { return p + Vec3{dx, dy, 0}; };
  Polyline({at(0, a), at(-b, b), at(-a, 0), at(-b, -b), at(0, -a), at(b, -b), at(a, 0), at(b, b), at(0, a)});
}

void PlaneScheme::DrawBar(int bar) {
  const solver::PlaneBarGeometryResult g = solver::PlaneBarGeometry(model_, bar);
  if (!NodeInModel(g.start) || !NodeInModel(g.end)) return;
  const Vec3 p1 = At(g.start), p2 = At(g.end);
  // A bar of no length has no direction for a normal, so it gets neither diagrams nor a deformed
  // line.
  if (g.length == 0) {
    Shape(kSchemeColour, [&] { Line(p1, p2); });
    return;
  }
  // The bar's direction (c, s) turned a quarter counter-clockwise: c = 1, s = 0 gives (0, 1, 0).
  const Vec3 normal{static_cast<double>(-g.s), static_cast<double>(g.c), 0};
  const double bending = settings_.mScale * settings_.diagramSide;
  const double s = NonZero(settings_.displacementScale, 1);
  // The diagrams and the deformed bar of one result set; the bar and its hinges are drawn once.
  const auto results = [&](const LoadCase& c, bool withBar) {
    const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
    const std::array<double, 4> m = EndMoments(c, bar, static_cast<double>(g.length));
    if (settings_.mDiagram > 0) Shape(kMomentColour, [&] { Diagram(p1, p2, normal, m[0] * bending, m[1] * bending); });
    // The shear, like the normal force below, is one value for the whole bar, so both ends get the
    // same ordinate.
    if (settings_.qDiagram > 0)
      Shape(kShearColour, [&] { Diagram(p1, p2, normal, r.qy * settings_.qScale, r.qy * settings_.qScale); });
    if (settings_.nDiagram > 0)
      Shape(kNormalColour, [&] { Diagram(p1, p2, normal, r.n * settings_.nScale, r.n * settings_.nScale); });
    const auto moved = [&](int node) { return At(node) + s * Translation(c, node, 2); };
    Shape(kSchemeColour, [&] {
      if (withBar) {
        if (g.startHinged) HingeCircle(p1, NonZero(settings_.supportSize, 2));
        if (g.endHinged) HingeCircle(p2, NonZero(settings_.supportSize, 2));
        Line(p1, p2);
      }
      Line(moved(g.start), moved(g.end));
    });
  };
  results(Case(), true);
  if (const LoadCase* other = SecondCase()) results(*other, false);
}

void PlaneScheme::DrawSupport(int support) {
  const int e = model_.support(support).equation;
  const int node = NodeOfEquation(kDof, e);
  // A support with no equation, or one whose node is outside the model, is not drawn.
  if (e < 1 || !NodeInModel(node)) return;
  const int d = DirectionOfEquation(kDof, e);
  const double size = NonZero(settings_.supportSize, 2);
  const double forceScale = NonZero(settings_.forceScale, 1);
  const Vec3 p = At(node);
  const Vec3 along = GlobalAxis(d), foot = p - size * along;
  const auto reactionOf = [&](const LoadCase& c) {
    const double reaction = c.reaction[static_cast<std::size_t>(support - 1)];
    if (d == 3)
      MomentSymbol(p, reaction * settings_.momentScale / 2);
    else
      Arrow(foot, foot + reaction * forceScale * along);
  };
  // The second case's reaction is drawn first, so the support and the shown reaction come after
  // it.
  if (const LoadCase* other = SecondCase()) Shape(kPlaneSupportColour, [&] { reactionOf(*other); });
  Shape(kPlaneSupportColour, [&] {
    if (d == 3) {
      // For size 2 the points are (0, -2), (1, -1), (-1, 1) and (-2, 0) from the node: three sides
      // of a box whose middle side runs through the node.
      Polyline({p - Vec3{0, size, 0}, p + Vec3{size / 2, -size / 2, 0}, p + Vec3{-size / 2, size / 2, 0},
                p - Vec3{size, 0, 0}});
      reactionOf(Case());
      return;
    }
    // The post against the direction, the strokes across it (the other axis, then Z) and the
    // reaction from its foot.
    const Vec3 across = GlobalAxis(3 - d), depth = GlobalAxis(3);
    Line(p, foot);
    Line(foot - size / 2 * across, foot + size / 2 * across);
    Line(foot - size / 2 * depth, foot + size / 2 * depth);
    reactionOf(Case());
  });
  device_.SetColour(kSchemeColour);
}

}  // namespace frame
