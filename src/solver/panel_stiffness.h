#pragma once
// A four-node panel, stiffened as a lattice of its four edges and two diagonals whose sections
// follow from the panel's thickness and size.

#include <array>

#include "frame/model/frame_model.h"
#include "solver/element_matrix.h"

namespace solver {

inline std::array<int, 4> PanelNodes(const frame::Panel& panel) {
  return {panel.nodes[0], panel.nodes[1], panel.nodes[2], panel.nodes[3]};
}

// Fills all 24 x 24 entries: corner c holds degrees of freedom 6(c - 1) + 1 .. 6c. A panel
// with a corner that is not a node of the model gets a zero matrix.
void PanelStiffness(const frame::FrameModel& model, int panel, ElementMatrix& m);

// Whether two corners that a lattice member joins lie at one point, which leaves that member
// without length. A corner that is not a node of the model lies at the origin with the others.
bool PanelHasCoincidentCorners(const frame::FrameModel& model, int panel);

}  // namespace solver
