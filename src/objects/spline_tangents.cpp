/*
 * Finds the tangents of a cubic spline by solving one tridiagonal system per coordinate. The chord
 * lengths are computed once and serve all three axes, as the matrix depends on them and not on the
 * coordinate. Each axis then fills its rows, solves them and writes its component into the
 * caller's tangents. Given end tangents are read from that same span, so the caller must put them
 * there first.
 */
#include "objects/spline_tangents.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace objects {
namespace {

using Real = long double;

// Below this the diagonal of a row carries no information: the row's tangent is set to 0.
constexpr Real kSmallDiagonal = 1e-6L;

// One row of the tridiagonal system: lower m(i-1) + diagonal m(i) + upper m(i+1) = rhs.
struct Row {
  Real lower = 0, diagonal = 1, upper = 0, rhs = 0;
};

// A row with no neighbours: the solution takes the value exactly, so a given end tangent is
// written back unchanged.
Row Fixed(Real value) { return {0, 1, 0, value}; }

float& Coordinate(stack::Triple& t, int axis) { return axis == 0 ? t.x : axis == 1 ? t.y : t.z; }
Real Coordinate(const stack::Triple& t, int axis) { return axis == 0 ? t.x : axis == 1 ? t.y : t.z; }

Real Chord(const stack::Triple& a, const stack::Triple& b) {
  const Real dx = Real(b.x) - a.x, dy = Real(b.y) - a.y, dz = Real(b.z) - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Forward elimination and back substitution, no pivoting: the rows are diagonally dominant.
void Solve(std::vector<Row>& rows, std::vector<Real>& m) {
  const std::size_t n = rows.size();
  // Each row loses its lower term to the row above, which must already be reduced, so the order is
  // fixed. The diagonals and right sides are overwritten, which is why the caller rebuilds the
  // rows for every axis.
  for (std::size_t i = 1; i < n; ++i) {
    const Real factor = rows[i].lower / rows[i - 1].diagonal;
    rows[i].diagonal -= factor * rows[i - 1].upper;
    rows[i].rhs -= factor * rows[i - 1].rhs;
  }
  m.assign(n, 0);
  for (std::size_t i = n; i-- > 0;) {
    const Real next = i + 1 < n ? rows[i].upper * m[i + 1] : 0;
    m[i] = (rows[i].rhs - next) / rows[i].diagonal;
  }
}

}  // namespace

void SplineTangents(std::span<const stack::Triple> nodes, bool startGiven, bool endGiven,
                    std::span<stack::Triple> tangents) {
  const std::size_t n = nodes.size();
  if (n < 2 || tangents.size() < n) return;
  std::vector<Real> d(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) d[i] = Chord(nodes[i], nodes[i + 1]);

  std::vector<Row> rows(n);
  std::vector<Real> m;
  for (int axis = 0; axis < 3; ++axis) {
    const auto v = [&](std::size_t i) { return Coordinate(nodes[i], axis); };
    const Real first = d.front(), last = d.back();
    // A free end states 2 m0 + m1 = 3 (v1 - v0) / d, multiplied by d. A zero chord would leave a
    // zero diagonal for Solve to divide by, so that row is fixed at 0.
    rows.front() = startGiven ? Fixed(Coordinate(tangents.front(), axis))
                   : 2 * first == 0 ? Fixed(0)
                                    : Row{0, 2 * first, first, 3 * (v(1) - v(0))};
    rows.back() = endGiven ? Fixed(Coordinate(tangents[n - 1], axis))
                  : 2 * last == 0 ? Fixed(0)
                                  : Row{last, 2 * last, 0, 3 * (v(n - 1) - v(n - 2))};
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const Real a = d[i - 1], b = d[i];
      // The row is the usual continuity condition multiplied by a²b², which avoids dividing by a
      // chord. For a = 1 and b = 2 it reads 4, 12, 2, and values -1, 0, 2 give the right side 18,
      // which slope 1 satisfies.
      const Real diagonal = 2 * (a + b) * a * b;
      rows[i] = std::fabs(diagonal) < kSmallDiagonal
                    ? Fixed(0)
                    : Row{b * b * a, diagonal, a * a * b,
                          3 * (a * a * v(i + 1) - b * b * v(i - 1) + (b * b - a * a) * v(i))};
    }
    Solve(rows, m);
    for (std::size_t i = 0; i < n; ++i) Coordinate(tangents[i], axis) = static_cast<float>(m[i]);
  }
}

}  // namespace objects
