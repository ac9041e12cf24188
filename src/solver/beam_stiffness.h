#pragma once
// Stiffness of a straight prismatic space-frame bar without shear deformation, in global axes.

#include "frame/model/frame_model.h"
#include "solver/element_matrix.h"

namespace solver {

// Writes rows and columns 1..12 of m (start node 1..6, end node 7..12; per node translations
// along X, Y, Z, then rotations about X, Y, Z). jz governs bending in the local x-y plane, jy
// bending in x-z; the shear modulus is E / 2.6. A bar without length gets a zero matrix.
void BeamStiffness(long double e, long double length, long double f, long double jz, long double jy,
                   long double jk, const Axes& lambda, ElementMatrix& m);

// The bar's modulus, axes and section into BeamStiffness.
void BarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m);

}  // namespace solver
