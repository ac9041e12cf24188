#pragma once
// The geometric stiffness of a bar under an axial force N (tension positive): the consistent
// matrix of the cubic bending shapes, N / L times the textbook factors, in global axes like
// the elastic stiffness. Tension stiffens the bar against sideways motion, compression softens
// it. Panels have none: their lattice carries the load in its plane.

#include "frame/model/frame_model.h"
#include "solver/element_matrix.h"

namespace solver {

// Rows and columns 1..12 of m, in the order of BeamStiffness. The torsion term N Ip / (A L)
// takes the polar moment Ip = Jy + Jz of the section about its centroid; polarRatio is Ip / A.
// There is no term along the axis. A bar without length gets a zero matrix.
void BeamGeometricStiffness(long double n, long double length, long double polarRatio, const Axes& lambda,
                            ElementMatrix& m);

// The space-frame bar's axes and section into BeamGeometricStiffness.
void BarGeometricStiffness(const frame::FrameModel& model, int bar, long double n, ElementMatrix& m);

// Rows and columns 1..6 of m, in the order of PlaneBarStiffness. A hinged end's rotation
// follows from the other end as in the elastic matrix (the shape that leaves the hinge without
// moment), so it takes no geometric stiffness either; a bar hinged at both ends keeps only
// N / L against the turn of its chord.
void PlaneBarGeometricStiffness(const frame::FrameModel& model, int bar, long double n, ElementMatrix& m);

}  // namespace solver
