#pragma once
// The global stiffness matrix in the matrix store, built by direct assembly.

#include <span>

#include "solver/element_matrix.h"
#include "storage/matrix_store.h"

namespace solver {

// Writes zero into rows and columns 1..n.
void ZeroMatrix(storage::MatrixStore& k, int n);

// Adds m into K at the equations of the element's nodes: node slot q covers m's rows and
// columns dofPerNode (q - 1) + 1 .. dofPerNode q. Node numbers must be valid.
void AssembleElement(storage::MatrixStore& k, int dofPerNode, std::span<const int> nodes,
                     const ElementMatrix& m);

}  // namespace solver
