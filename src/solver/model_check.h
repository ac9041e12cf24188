#pragma once
// The checks that stop a calculation before anything is computed. Each problem is shown on
// message row 0 and waits for a key.

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"

namespace solver {

// Node numbers of bars and panels outside 1..NN, material numbers beyond NM, and nodes no
// element uses. Returns the number of errors.
int CheckModel(const frame::FrameModel& model, CalculationHost& host);

// Bars whose ends coincide and panels with two coincident corners, whose stiffness would divide
// by a zero length. Needs a model that passed CheckModel. Returns the number of such elements.
int CheckElementLengths(const frame::FrameModel& model, CalculationHost& host);

// Section values of bars, panel thicknesses and the moduli of the materials elements use that
// are not positive (or not numbers): such an element has no stiffness, or one that pulls
// the wrong way. Each is named with its element and value. Needs a model that passed
// CheckModel. Returns the number of such values.
int CheckStiffnessValues(const frame::FrameModel& model, CalculationHost& host);

}  // namespace solver
