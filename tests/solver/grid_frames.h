#pragma once
// Grid frames large enough for the sparse path to split and order: storeys of columns and
// beams with braces, panels, mixed sections and scattered supports, in two load cases.

#include "frame/model/frame_model.h"

namespace solver::testing {

// nx x ny x nz nodes with the feet fixed, leaning braces across every third bay, panels in
// some bays, three kinds of section in two materials and supports scattered over the upper
// nodes.
frame::FrameModel SpaceGrid(int nx, int ny, int nz);

// A plane frame of nx x ny nodes with hinged beam ends and the feet pinned.
frame::FrameModel PlaneGrid(int nx, int ny);

}  // namespace solver::testing
