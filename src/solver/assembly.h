#pragma once
// The global stiffness matrix in the matrix store, built by direct assembly, and the bars'
// geometric stiffness added to it.

#include <span>

#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/element_matrix.h"
#include "storage/matrix_store.h"

namespace solver {

// Writes zero into rows and columns 1..n.
void ZeroMatrix(storage::MatrixStore& k, int n);

// Adds m into K at the equations of the element's nodes: node slot q covers m's rows and
// columns dofPerNode (q - 1) + 1 .. dofPerNode q. Node numbers must be valid.
void AssembleElement(storage::MatrixStore& k, int dofPerNode, std::span<const int> nodes,
                     const ElementMatrix& m);

// Zeroes rows and columns 1..n and adds every element's stiffness, polling for a view command
// before each.
void AssembleFrame(storage::MatrixStore& k, const frame::FrameModel& model, int n, CalculationHost& host);

// Adds every bar's geometric stiffness under the axial force axialForce[bar - 1] (tension
// positive) into K. The model must have passed the model check.
void AddGeometricStiffness(storage::MatrixStore& k, const frame::FrameModel& model,
                           std::span<const double> axialForce);

}  // namespace solver
