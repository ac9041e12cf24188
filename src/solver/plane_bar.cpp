/*
 * Builds a plane bar's stiffness in global axes and recovers its forces from the displacements,
 * both starting from PlaneBarGeometry. That result carries the node numbers with the hinge signs
 * removed, and a zero length in it means that there is no usable bar: the matrix is then zero and
 * the forces keep their defaults. The matrix and the forces allow for hinges separately but by the
 * same condition of no moment at the hinge, so a change to one needs the same change in the other.
 */
#include "solver/plane_bar.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/fixed_width.h"
#include "solver/material.h"

namespace solver {
namespace {

// The bending terms of the matrix: b translation-translation, dStart / dEnd translation with
// the rotation of the start / end, rStart / rEnd a rotation with itself, rCross the two
// rotations together. A hinged end drops its rotation.
struct BendingTerms {
  long double b = 0, dStart = 0, dEnd = 0, rStart = 0, rEnd = 0, rCross = 0;
};

BendingTerms Bending(long double ei, long double l, bool startHinged, bool endHinged) {
  BendingTerms t;
  // With both ends hinged the bar resists only along its axis, so all bending terms stay zero.
  if (startHinged && endHinged) return t;
  if (!startHinged && !endHinged) {
    t.b = 12 * ei / (l * l * l);
    t.dStart = t.dEnd = 6 * ei / (l * l);
    t.rStart = t.rEnd = 4 * ei / l;
    t.rCross = 2 * ei / l;
    return t;
  }
  // One hinge lowers the translation term from 12 to 3 EI / l^3, and only the end that is not
  // hinged keeps its rotation terms.
  t.b = 3 * ei / (l * l * l);
  const long double d = 3 * ei / (l * l), r = 3 * ei / l;
  (startHinged ? t.dEnd : t.dStart) = d;
  (startHinged ? t.rEnd : t.rStart) = r;
  return t;
}

}  // namespace

PlaneBarGeometryResult PlaneBarGeometry(const frame::FrameModel& model, int bar) {
  const frame::Bar& b = model.bar(bar);
  PlaneBarGeometryResult g;
  // A negative number marks a hinged end: -5 means node 5 with a hinge.
  g.start = std::abs(b.start);
  g.end = std::abs(b.end);
  g.startHinged = b.start < 0;
  g.endHinged = b.end < 0;
  if (g.start < 1 || g.start > model.nn || g.end < 1 || g.end > model.nn) return g;

  // Widened before subtracting, so that the difference of two close coordinates is not rounded to
  // a narrower type.
  const long double dx = static_cast<long double>(model.node(g.end).x) - model.node(g.start).x;
  const long double dy = static_cast<long double>(model.node(g.end).y) - model.node(g.start).y;
  const long double squared = dx * dx + dy * dy;
  if (squared > 0) {
    const long double l = std::sqrt(squared);
    g.length = l;
    g.c = dx / l;
    g.s = dy / l;
  }
  return g;
}

void PlaneBarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m) {
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) m[i][j] = 0;
  const PlaneBarGeometryResult g = PlaneBarGeometry(model, bar);
  if (g.length == 0) return;

  const frame::Bar& b = model.bar(bar);
  const long double e = ModulusOf(model, b.material), l = g.length, c = g.c, s = g.s;
  const long double a = e * b.f / l;
  const BendingTerms t = Bending(e * b.jz, l, g.startHinged, g.endHinged);
  // Axial stiffness a acts along (c, s) and bending stiffness b across it, along (-s, c). A
  // horizontal bar, c = 1 and s = 0, gives xx = a, yy = b and xy = 0.
  const long double xx = a * c * c + t.b * s * s, yy = a * s * s + t.b * c * c, xy = (a - t.b) * c * s;

  const long double upper[6][6] = {
      {xx, xy, -t.dStart * s, -xx, -xy, -t.dEnd * s},
      {0, yy, t.dStart * c, -xy, -yy, t.dEnd * c},
      {0, 0, t.rStart, t.dStart * s, -t.dStart * c, t.rCross},
      {0, 0, 0, xx, xy, t.dEnd * s},
      {0, 0, 0, 0, yy, -t.dEnd * c},
      {0, 0, 0, 0, 0, t.rEnd},
  };
  // Only the upper triangle is written out above; mirroring it keeps the matrix exactly symmetric.
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = i; j < 6; ++j) m[i][j] = m[j][i] = upper[i][j];
}

BarForceValues PlaneBarForces(const frame::FrameModel& model, int bar, std::span<const long double> u) {
  BarForceValues r;
  const PlaneBarGeometryResult g = PlaneBarGeometry(model, bar);
  if (g.length == 0) return r;

  const frame::Bar& b = model.bar(bar);
  const long double e = ModulusOf(model, b.material), l = g.length, c = g.c, s = g.s;
  const auto at = [&](int node, int direction) {
    return u[static_cast<std::size_t>(frame::EquationNumber(3, node, direction) - 1)];
  };
  const long double dux = at(g.end, 1) - at(g.start, 1), duy = at(g.end, 2) - at(g.start, 2);
  const long double dv = -dux * s + duy * c;  // transverse
  long double theta1 = at(g.start, 3), theta2 = at(g.end, 3);

  r.n = e * b.f / l * (c * dux + s * duy);
  if (g.startHinged && g.endHinged) return r;
  // A hinged end turns freely: its rotation is the one that leaves it without moment.
  if (g.endHinged) theta2 = -theta1 / 2 + 1.5L * dv / l;
  // At most one of the two hinge lines applies, since the doubly hinged bar has returned. With
  // theta2 = 0, dv = 2 and l = 100 the start turns by 0.03.
  if (g.startHinged) theta1 = -theta2 / 2 + 1.5L * dv / l;
  const long double ei = e * b.jz;
  // The cubic shape has the curvature (theta2 - theta1) / l at mid-length, so mz is the moment
  // there; the end moments differ from it by qy l / 2, one up and one down.
  r.mz = ei / l * (theta2 - theta1);
  r.qy = 6 * ei / (l * l) * (-2 * dv / l + theta2 + theta1);
  return r;
}

std::string ZeroLengthLine(int bar) {
  return " ***   nulewaq dlina stervnq " + text::FormatInt(bar, 0) + "   ***";
}

}  // namespace solver
