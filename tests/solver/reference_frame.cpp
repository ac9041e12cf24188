#include "reference_frame.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace solver::testing {
namespace {

using Matrix = std::vector<std::vector<double>>;
using Vec3 = std::array<double, 3>;

Matrix Zero(std::size_t rows, std::size_t columns) { return Matrix(rows, std::vector<double>(columns, 0)); }

Matrix Transposed(const Matrix& a) {
  Matrix t = Zero(a[0].size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[0].size(); ++j) t[j][i] = a[i][j];
  return t;
}

// The inner sizes must agree and both matrices need at least one row, since the column count is
// read from b[0].
Matrix Product(const Matrix& a, const Matrix& b) {
  Matrix c = Zero(a.size(), b[0].size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b.size(); ++k)
      for (std::size_t j = 0; j < b[0].size(); ++j) c[i][j] += a[i][k] * b[k][j];
  return c;
}

std::vector<double> Product(const Matrix& a, const std::vector<double>& x) {
  std::vector<double> y(a.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < x.size(); ++j) y[i] += a[i][j] * x[j];
  return y;
}

Vec3 Sub(Vec3 a, Vec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norm(Vec3 a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
// A zero vector gives no usable direction because its length divides, so a member's two ends must
// not coincide.
Vec3 Unit(Vec3 a) {
  const double n = Norm(a);
  return {a[0] / n, a[1] / n, a[2] / n};
}
Vec3 Position(const frame::FrameModel& m, int node) {
  return {m.node(node).x, m.node(node).y, m.node(node).z};
}

// Space-frame member in local axes: u, v, w, rx, ry, rz at each end; iz governs bending in
// the local x-y plane.
Matrix SpaceLocal(double e, double g, double l, double a, double iy, double iz, double j) {
  Matrix k = Zero(12, 12);
  // Writes an entry and its mirror image, so each coupling is stated once and the matrix stays
  // symmetric.
  const auto put = [&](int r, int c, double v) { k[r][c] = k[c][r] = v; };
  const double ea = e * a / l, gj = g * j / l;
  put(0, 0, ea), put(6, 6, ea), put(0, 6, -ea);
  put(3, 3, gj), put(9, 9, gj), put(3, 9, -gj);
  // Bending in x-y: v and rz.
  const double bz = e * iz;
  // With bz = 8 and l = 2 the entries are 12 for shear, 12 for coupling, 16 and 8 for moments. A
  // rigid turn by 1 (v = 0 and 2, rz = 1 at both ends) then gives a start shear of 12 - 24 + 12 =
  // 0, as it must.
  put(1, 1, 12 * bz / (l * l * l)), put(7, 7, 12 * bz / (l * l * l)), put(1, 7, -12 * bz / (l * l * l));
  put(1, 5, 6 * bz / (l * l)), put(1, 11, 6 * bz / (l * l)), put(5, 7, -6 * bz / (l * l)),
      put(7, 11, -6 * bz / (l * l));
  put(5, 5, 4 * bz / l), put(11, 11, 4 * bz / l), put(5, 11, 2 * bz / l);
  // Bending in x-z: w and ry, where a positive ry lowers w ahead of the node.
  const double by = e * iy;
  // Same terms as for v and rz, but the coupling entries change sign because ry turns the other
  // way relative to w.
  put(2, 2, 12 * by / (l * l * l)), put(8, 8, 12 * by / (l * l * l)), put(2, 8, -12 * by / (l * l * l));
  put(2, 4, -6 * by / (l * l)), put(2, 10, -6 * by / (l * l)), put(4, 8, 6 * by / (l * l)),
      put(8, 10, 6 * by / (l * l));
  put(4, 4, 4 * by / l), put(10, 10, 4 * by / l), put(4, 10, 2 * by / l);
  return k;
}

// Repeats the 3 by 3 axes down the diagonal, one block for each triple of translations or
// rotations. The axes are rows, so the product takes global components to local ones, and for
// perpendicular unit axes the transpose takes them back.
Matrix BlockRotation(const std::array<Vec3, 3>& axes, int blocks) {
  Matrix t = Zero(static_cast<std::size_t>(3 * blocks), static_cast<std::size_t>(3 * blocks));
  for (int b = 0; b < blocks; ++b)
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t c = 0; c < 3; ++c) t[3 * b + r][3 * b + c] = axes[r][c];
  return t;
}

// Local x along the member; y in the vertical plane through it, pointing up, then rolled by
// the section angle. For a vertical member the reference is global Z and the roll is taken
// the other way round, as the model's convention has it.
std::array<Vec3, 3> MemberAxes(Vec3 from, Vec3 to, double angleDegrees) {
  const Vec3 x = Unit(Sub(to, from));
  const double beta = angleDegrees * std::numbers::pi / 180;
  // Compared with zero exactly: only for a truly upright member does the cross product with global
  // Y vanish, which would leave Unit dividing by zero. A member leaning ever so slightly takes the
  // general branch.
  const bool vertical = x[0] == 0 && x[2] == 0;
  const Vec3 z0 = vertical ? Vec3{0, 0, 1} : Unit(Cross(x, {0, 1, 0}));
  const Vec3 y0 = Cross(z0, x);
  const double s = vertical ? -std::sin(beta) : std::sin(beta), c = std::cos(beta);
  // For a member along global X, y0 is global Y and z0 is global Z. A section angle of 90 gives s
  // = 1 and c = 0, so y becomes -Z and z becomes Y, still a right-handed set.
  const Vec3 y = {y0[0] * c - z0[0] * s, y0[1] * c - z0[1] * s, y0[2] * c - z0[2] * s};
  const Vec3 z = {y0[0] * s + z0[0] * c, y0[1] * s + z0[1] * c, y0[2] * s + z0[2] * c};
  return {x, y, z};
}

// Condenses out a degree of freedom that takes no force: a hinged end.
Matrix Condense(const Matrix& k, std::size_t dof) {
  // Works on a copy because every entry needs the untouched row and column of the hinged rotation,
  // whose diagonal must not be zero. With ei / l = 1, hinging one end turns the other's 4 into 4 -
  // 2 * 2 / 4 = 3.
  Matrix c = k;
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = 0; j < k.size(); ++j) c[i][j] = k[i][j] - k[i][dof] * k[dof][j] / k[dof][dof];
  // The subtraction cancels these entries only up to rounding; exact zeros keep the hinged end
  // from adding any stiffness to the node's rotation.
  for (std::size_t i = 0; i < k.size(); ++i) c[i][dof] = c[dof][i] = 0;
  return c;
}

// Row i of both matrices belongs to equations[i], with the start's degrees of freedom before the
// end's. Assembly and the recovery of forces both rely on that order.
struct Member {
  Matrix local;                // condensed for hinges
  Matrix rotation;             // global to local
  std::vector<int> equations;  // 0-based
};

// Bar ends must be plain positive node numbers here; the minus sign that marks a hinge is read
// only by PlaneBar. Material 0 means material 1.
Member SpaceBar(const frame::FrameModel& m, int bar) {
  const frame::Bar& b = m.bar(bar);
  const Vec3 p = Position(m, b.start), q = Position(m, b.end);
  const double e = m.modulus(b.material == 0 ? 1 : b.material);
  Member mb{SpaceLocal(e, e / 2.6, Norm(Sub(q, p)), b.f, b.jy, b.jz, b.jk),
            BlockRotation(MemberAxes(p, q, b.angle), 4),
            {}};
  for (const int node : {int(b.start), int(b.end)})
    for (int d = 0; d < 6; ++d) mb.equations.push_back(6 * (node - 1) + d);
  return mb;
}

Member PlaneBar(const frame::FrameModel& m, int bar) {
  const frame::Bar& b = m.bar(bar);
  const int i = std::abs(b.start), j = std::abs(b.end);
  // Widening one operand makes the subtraction itself run in double.
  const double dx = m.node(j).x - double(m.node(i).x), dy = m.node(j).y - double(m.node(i).y);
  const double l = std::hypot(dx, dy), c = dx / l, s = dy / l;
  const double e = m.modulus(b.material == 0 ? 1 : b.material), ea = e * b.f / l, ei = e * b.jz;
  Matrix k = Zero(6, 6);
  const auto put = [&](int r, int cl, double v) { k[r][cl] = k[cl][r] = v; };
  put(0, 0, ea), put(3, 3, ea), put(0, 3, -ea);
  put(1, 1, 12 * ei / (l * l * l)), put(4, 4, 12 * ei / (l * l * l)), put(1, 4, -12 * ei / (l * l * l));
  put(1, 2, 6 * ei / (l * l)), put(1, 5, 6 * ei / (l * l)), put(2, 4, -6 * ei / (l * l)),
      put(4, 5, -6 * ei / (l * l));
  put(2, 2, 4 * ei / l), put(5, 5, 4 * ei / l), put(2, 5, 2 * ei / l);
  // Hinges are condensed one after the other. The second still finds a pivot of 3 ei / l, and with
  // both gone the bending terms cancel, leaving the axial stiffness.
  if (b.start < 0) k = Condense(k, 2);
  if (b.end < 0) k = Condense(k, 5);
  Matrix t = Zero(6, 6);
  for (int n = 0; n < 2; ++n) {
    t[3 * n][3 * n] = c, t[3 * n][3 * n + 1] = s;
    t[3 * n + 1][3 * n] = -s, t[3 * n + 1][3 * n + 1] = c;
    t[3 * n + 2][3 * n + 2] = 1;
  }
  Member mb{k, t, {}};
  for (const int node : {i, j})
    for (int d = 0; d < 3; ++d) mb.equations.push_back(3 * (node - 1) + d);
  return mb;
}

// The panel as six members: its edges and diagonals, with widths from the panel's size.
std::vector<Member> PanelMembers(const frame::FrameModel& m, int panel) {
  const frame::Panel& pn = m.panel(panel);
  std::array<Vec3, 4> p;
  for (std::size_t c = 0; c < 4; ++c) p[c] = Position(m, pn.nodes[c]);
  // The cross product of the diagonals, so the corners must be numbered around the panel's edge.
  // The members' axes are mutually perpendicular when the four corners lie in one plane.
  const Vec3 normal = Unit(Cross(Sub(p[2], p[0]), Sub(p[3], p[1])));
  const auto twice = [&](int a, int b, int c, int d) {  // |Pa + Pb - Pc - Pd|
    return Norm(Sub(Vec3{p[a][0] + p[b][0], p[a][1] + p[b][1], p[a][2] + p[b][2]},
                    Vec3{p[c][0] + p[d][0], p[c][1] + p[d][1], p[c][2] + p[d][2]}));
  };
  // Each is twice the distance between the midpoints of two opposite edges. For a 4 by 2 panel
  // with corner 1 four units from corner 0, la = 8 and lb = 4.
  const double la = twice(1, 2, 0, 3), lb = twice(3, 2, 0, 1);
  const struct {
    int i, j;
    double width;
  } sides[] = {{0, 1, lb}, {1, 2, la}, {3, 2, lb}, {0, 3, la}, {0, 2, la + lb}, {1, 3, la + lb}};
  const double e = m.modulus(pn.material == 0 ? 1 : pn.material), t = pn.thickness;
  std::vector<Member> members;
  for (const auto& side : sides) {
    const Vec3 x = Unit(Sub(p[side.j], p[side.i]));
    // The widths are doubled, hence 24 instead of the 12 of a rectangular section, and t * width /
    // 2 for the area. Local y is the panel's normal, so the full inertia resists bending out of
    // the panel and an eighth of it bending within; the members have no torsional stiffness.
    const double inertia = t * t * t * side.width / 24;
    Member mb{
        SpaceLocal(e, e / 2.6, Norm(Sub(p[side.j], p[side.i])), t * side.width / 2, inertia / 8, inertia, 0),
        BlockRotation({x, normal, Unit(Cross(x, normal))}, 4),
        {}};
    for (const int c : {side.i, side.j})
      for (int d = 0; d < 6; ++d) mb.equations.push_back(6 * (pn.nodes[c] - 1) + d);
    members.push_back(std::move(mb));
  }
  return members;
}

// Solves a x = b by Gauss elimination with partial pivoting.
std::vector<double> SolveDense(Matrix a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t best = col;
    for (std::size_t r = col + 1; r < n; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[best][col])) best = r;
    // Only an exactly zero column is caught, such as the rotation of an unsupported node reached
    // by hinged ends alone.
    if (a[best][col] == 0) throw std::runtime_error("singular reference system");
    std::swap(a[col], a[best]);
    std::swap(b[col], b[best]);
    for (std::size_t r = col + 1; r < n; ++r) {
      const double f = a[r][col] / a[col][col];
      for (std::size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(n);
  // The test comes before the decrement, so the unsigned index runs from n - 1 down to 0 without
  // wrapping.
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t c = i + 1; c < n; ++c) s -= a[i][c] * x[c];
    x[i] = s / a[i][i];
  }
  return x;
}

}  // namespace

ReferenceResults ReferenceSolve(const frame::FrameModel& model) {
  const bool plane = model.dof() == 3;
  const std::size_t n = static_cast<std::size_t>(model.nn * model.dof());
  std::vector<Member> members;
  for (int bar = 1; bar <= model.nb; ++bar)
    members.push_back(plane ? PlaneBar(model, bar) : SpaceBar(model, bar));
  // Taken before the panels' members are appended, so that forces are reported for bars alone.
  const std::size_t bars = members.size();
  for (int panel = 1; panel <= model.np; ++panel)
    for (Member& mb : PanelMembers(model, panel)) members.push_back(std::move(mb));

  Matrix k = Zero(n, n);
  for (const Member& mb : members) {
    // Transposed rotation, local stiffness, rotation: displacements go to local axes and the
    // resulting forces come back to global ones.
    const Matrix global = Product(Transposed(mb.rotation), Product(mb.local, mb.rotation));
    for (std::size_t r = 0; r < mb.equations.size(); ++r)
      for (std::size_t c = 0; c < mb.equations.size(); ++c)
        k[static_cast<std::size_t>(mb.equations[r])][static_cast<std::size_t>(mb.equations[c])] +=
            global[r][c];
  }

  std::vector<double> u(n, 0);
  std::vector<bool> held(n, false);
  for (int s = 1; s <= model.ns; ++s) {
    // A held equation keeps its prescribed displacement in u, zero or not, and is left out of the
    // solve.
    const auto e = static_cast<std::size_t>(model.support(s).equation - 1);
    held[e] = true;
    u[e] = model.loadCase(1).supportDisplacement[static_cast<std::size_t>(s - 1)];
  }
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < n; ++i)
    if (!held[i]) free.push_back(i);
  Matrix a = Zero(free.size(), free.size());
  std::vector<double> rhs(free.size());
  for (std::size_t r = 0; r < free.size(); ++r) {
    rhs[r] = model.loadCase(1).load[free[r]];
    // A known displacement acts as a load on the free equations: 0.01 through a stiffness of -1000
    // adds 10 to the right-hand side.
    for (std::size_t c = 0; c < n; ++c)
      if (held[c]) rhs[r] -= k[free[r]][c] * u[c];
    for (std::size_t c = 0; c < free.size(); ++c) a[r][c] = k[free[r]][free[c]];
  }
  const std::vector<double> solved = SolveDense(a, rhs);
  for (std::size_t r = 0; r < free.size(); ++r) u[free[r]] = solved[r];

  ReferenceResults results;
  results.displacement = u;
  // Uses the full matrix, since the reduced one has no rows for held equations. The result is the
  // force the members take up there; a load applied directly to a held equation is not subtracted.
  const std::vector<double> ku = Product(k, u);
  for (int s = 1; s <= model.ns; ++s)
    results.reaction.push_back(ku[static_cast<std::size_t>(model.support(s).equation - 1)]);
  for (std::size_t bar = 0; bar < bars; ++bar) {
    const Member& mb = members[bar];
    std::vector<double> ue;
    for (const int e : mb.equations) ue.push_back(u[static_cast<std::size_t>(e)]);
    // Uses the condensed matrix, so a hinged end gets zero moment whatever its node's rotation.
    // The axial force is read at the far end, where a positive value means tension.
    const std::vector<double> f = Product(mb.local, Product(mb.rotation, ue));  // end forces, local
    // Shears are the start's end forces; the moment at the middle is the mean of the internal
    // moments at the ends, the start's end moment taken with the opposite sign.
    if (plane)
      results.forces.push_back({f[3], f[1], 0, 0, (f[5] - f[2]) / 2, 0});
    else
      results.forces.push_back({f[6], f[1], f[2], (f[4] - f[10]) / 2, (f[11] - f[5]) / 2, f[9]});
  }
  return results;
}

}  // namespace solver::testing
