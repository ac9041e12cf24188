#pragma once
// The stiffness of a frame assembled straight into a sparse symmetric matrix over the equations
// no support holds, node block by node block. The rows of the supported equations, as
// assembled, are kept apart: they move the prescribed displacements to the right-hand side and
// give the reactions.

#include <cstdint>
#include <span>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_stages.h"
#include "solver/symmetric_matrix.h"

namespace solver {

struct SparseSystem {
  int equations = 0;
  // By equation number - 1: the column among the free equations, or -1 for a supported one.
  std::vector<std::int64_t> freeColumn;
  // By free column: the equation number.
  std::vector<int> freeEquation;
  SymmetricMatrix free;

  // The supported equations, ascending, each once, and their rows of the assembled matrix:
  // row r holds columns (equation number - 1) rowColumn[rowStart[r] .. rowStart[r + 1] - 1].
  std::vector<int> supportedEquation;
  std::vector<std::int64_t> rowStart{0};
  std::vector<int> rowColumn;
  std::vector<double> rowValue;
};

// The most threads the assembly splits its nodes among.
inline constexpr int kMostAssemblyThreads = 8;

// The model must have passed the model check; supports outside the equations are left out.
// Reports the elements done to the observer. Up to `threads` threads scatter the elements'
// matrices, each into the entries of its own range of nodes; the matrix comes out the same for
// any number of them.
SparseSystem AssembleSparse(const frame::FrameModel& model, StageObserver& stages, int threads = 1);

// The bars' geometric stiffness under the axial forces axialForce[bar - 1] (tension positive),
// laid out entry for entry as AssembleSparse lays out the same model's stiffness: the two
// systems' patterns are equal and their values add.
SparseSystem AssembleSparseGeometric(const frame::FrameModel& model, std::span<const double> axialForce);

}  // namespace solver
