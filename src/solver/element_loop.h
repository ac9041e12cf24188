#pragma once
// Every element of a model with its matrix in global axes, for the assembly and for the
// equilibrium check, and every bar with its geometric stiffness.

#include <array>
#include <span>

#include "frame/model/frame_model.h"
#include "solver/bar_element.h"
#include "solver/element_matrix.h"
#include "solver/panel_stiffness.h"

namespace solver {

// Calls visit(nodes, m) for each bar, then each panel, that wanted(nodes) takes: nodes are the
// element's node numbers (2 or 4), m holds dofPerNode entries per node in that order. The
// matrices of the elements not wanted are not computed.
template <class Wanted, class Visit>
void ForEachElementWhere(const frame::FrameModel& model, Wanted&& wanted, Visit&& visit) {
  const BarElement& element = BarElementOf(model.variant());
  ElementMatrix m{};
  for (int p = 1; p <= model.nb; ++p) {
    const std::array<int, 2> nodes = element.nodes(model.bar(p));
    if (!wanted(std::span<const int>(nodes))) continue;
    element.stiffness(model, p, m);
    visit(std::span<const int>(nodes), m);
  }
  for (int p = 1; p <= model.np; ++p) {
    const std::array<int, 4> nodes = PanelNodes(model.panel(p));
    if (!wanted(std::span<const int>(nodes))) continue;
    PanelStiffness(model, p, m);
    visit(std::span<const int>(nodes), m);
  }
}

template <class Visit>
void ForEachElement(const frame::FrameModel& model, Visit&& visit) {
  ForEachElementWhere(model, [](std::span<const int>) { return true; }, visit);
}

// Calls visit(nodes, m) for each bar with its geometric stiffness under the axial force
// axialForce[bar - 1]; panels have none.
template <class Visit>
void ForEachGeometricElement(const frame::FrameModel& model, std::span<const double> axialForce, Visit&& visit) {
  const BarElement& element = BarElementOf(model.variant());
  ElementMatrix m{};
  for (int p = 1; p <= model.nb; ++p) {
    element.geometricStiffness(model, p, axialForce[static_cast<std::size_t>(p - 1)], m);
    const std::array<int, 2> nodes = element.nodes(model.bar(p));
    visit(std::span<const int>(nodes), m);
  }
}

}  // namespace solver
