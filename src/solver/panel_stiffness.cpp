#include "solver/panel_stiffness.h"

#include "solver/beam_stiffness.h"
#include "solver/material.h"
#include "solver/vector3.h"

namespace solver {
namespace {

// A lattice member: its corners (0-based) and which width it takes.
struct Member {
  int from, to;
  bool widthA, widthB;  // the width is La, Lb, or La + Lb when both are set
};
constexpr Member kMembers[] = {
    {0, 1, false, true}, {1, 2, true, false}, {3, 2, false, true},
    {0, 3, true, false}, {0, 2, true, true},  {1, 3, true, true},
};

// The corner positions; all zero when a corner is not a node of the model.
std::array<Vector3, 4> Corners(const frame::FrameModel& model, const frame::Panel& panel) {
  std::array<Vector3, 4> p{};
  const std::array<int, 4> nodes = PanelNodes(panel);
  if (!NodesValid(nodes, model.nn)) return p;
  for (std::size_t c = 0; c < 4; ++c) p[c] = PositionOf(model.node(nodes[c]));
  return p;
}

}  // namespace

void PanelStiffness(const frame::FrameModel& model, int panel, ElementMatrix& m) {
  const frame::Panel& pan = model.panel(panel);
  const std::array<Vector3, 4> p = Corners(model, pan);
  const long double e = ModulusOf(model, pan.material), t = pan.thickness;

  Vector3 normal = Cross(p[2] - p[0], p[3] - p[1]);
  Normalise(normal);
  // Twice the distances between the midpoints of opposite sides.
  const long double la = Length(p[1] + p[2] - p[0] - p[3]);
  const long double lb = Length(p[3] + p[2] - p[0] - p[1]);

  for (auto& row : m) row.fill(0);
  ElementMatrix member;
  for (const Member& mb : kMembers) {
    const long double width = (mb.widthA ? la : 0) + (mb.widthB ? lb : 0);
    Vector3 x = p[static_cast<std::size_t>(mb.to)] - p[static_cast<std::size_t>(mb.from)];
    const long double length = Normalise(x);
    Vector3 z = Cross(x, normal);
    Normalise(z);
    Axes lambda;
    StoreAxis(lambda, 0, x);
    StoreAxis(lambda, 1, normal);
    StoreAxis(lambda, 2, z);

    const long double inPlane = t * t * t * width / 24;
    BeamStiffness(e, length, t * width / 2, inPlane, inPlane / 8, 0, lambda, member);

    const std::size_t ends[2] = {static_cast<std::size_t>(6 * mb.from), static_cast<std::size_t>(6 * mb.to)};
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) {
        const std::size_t row = ends[i / 6] + i % 6, column = ends[j / 6] + j % 6;
        m[row][column] += member[i][j];
      }
  }
}

bool PanelHasCoincidentCorners(const frame::FrameModel& model, int panel) {
  const std::array<Vector3, 4> p = Corners(model, model.panel(panel));
  for (const Member& mb : kMembers)
    if (Length(p[static_cast<std::size_t>(mb.to)] - p[static_cast<std::size_t>(mb.from)]) == 0) return true;
  return false;
}

}  // namespace solver
