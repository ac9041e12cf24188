#pragma once
// The plane-frame bar in the X-Y plane: three degrees of freedom per node (u_X, u_Y, rotation)
// and an optional hinge at either end, marked by a negative node number.

#include <span>
#include <string>

#include "frame/model/frame_model.h"
#include "solver/bar_force_values.h"
#include "solver/element_matrix.h"

namespace solver {

struct PlaneBarGeometryResult {
  int start = 0, end = 0;  // node numbers without the hinge sign
  bool startHinged = false, endHinged = false;
  long double c = 0, s = 0;  // cosine and sine of the bar's angle to X
  long double length = 0;    // 0 also when a node number lies outside 1..NN
};

PlaneBarGeometryResult PlaneBarGeometry(const frame::FrameModel& model, int bar);

// Rows and columns 1..6 of m: u_X, u_Y, rotation of the start node, then of the end node. A
// hinged end takes no moment; a bar without length gets a zero matrix.
void PlaneBarStiffness(const frame::FrameModel& model, int bar, ElementMatrix& m);

// N, Q and the moment at the middle (as qy and mz) from the displacements u, indexed by
// equation number - 1. A bar without length has no forces.
BarForceValues PlaneBarForces(const frame::FrameModel& model, int bar, std::span<const long double> u);

// " ***   nulewaq dlina stervnq <bar>   ***", the line reporting a bar without length.
std::string ZeroLengthLine(int bar);

}  // namespace solver
