/*
 * Builds the global stiffness matrix in the matrix store from element matrices. AssembleFrame
 * clears the matrix and adds each element, and AddGeometricStiffness then adds the effect of the
 * axial forces by the same AssembleElement.
 */
#include "solver/assembly.h"

#include <cstdint>

#include "solver/element_loop.h"

namespace solver {

// Needed before assembly because elements are added to what the store holds. Indices run from 1 to
// n.
void ZeroMatrix(storage::MatrixStore& k, int n) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      k.Set(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), storage::Float48());
}

void AssembleElement(storage::MatrixStore& k, int dofPerNode, std::span<const int> nodes,
                     const ElementMatrix& m) {
  const ElementEquations t = EquationsOf(dofPerNode, nodes);
  for (std::size_t q = 0; q < t.size; ++q)
    for (std::size_t r = 0; r < t.size; ++r) {
      const auto i = static_cast<std::int16_t>(t.equation[q]), j = static_cast<std::int16_t>(t.equation[r]);
      // Adding rather than setting lets elements that share a node sum up: contributions of 2 and
      // 3 leave 5. The sum is formed in long double and then stored as Float48.
      k.Set(i, j, storage::Float48::FromLongDouble(k.Get(i, j).ToLongDouble() + m[q][r]));
    }
}

void AssembleFrame(storage::MatrixStore& k, const frame::FrameModel& model, int n, CalculationHost& host) {
  ZeroMatrix(k, n);
  ForEachElement(model, [&](std::span<const int> nodes, const ElementMatrix& m) {
    host.PollCommandKey();
    AssembleElement(k, model.dof(), nodes, m);
  });
}

// Does not clear k, so the matrix must already hold what these terms are added to.
void AddGeometricStiffness(storage::MatrixStore& k, const frame::FrameModel& model,
                           std::span<const double> axialForce) {
  ForEachGeometricElement(model, axialForce, [&](std::span<const int> nodes, const ElementMatrix& m) {
    AssembleElement(k, model.dof(), nodes, m);
  });
}

}  // namespace solver
