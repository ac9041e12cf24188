#pragma once
// The results of a calculation as computed, in double precision, for writers that carry more
// digits than the model's 4-byte tables.

#include <array>
#include <vector>

#include "solver/bar_force_values.h"

namespace solver {

struct CaseResults {
  std::vector<double> displacement;              // by equation number - 1
  std::vector<double> reaction;                  // by support number - 1
  std::vector<std::array<double, 6>> barForces;  // by bar number - 1: N, Qy, Qz, My, Mz, Mk
  // max |K u - p| over the equations no support holds, over max |p|; 0 without loads.
  double residual = 0;
};

struct CalculationResults {
  std::vector<CaseResults> cases;  // by load case - 1
};

inline std::array<double, 6> InDouble(const BarForceValues& f) {
  return {static_cast<double>(f.n),  static_cast<double>(f.qy), static_cast<double>(f.qz),
          static_cast<double>(f.my), static_cast<double>(f.mz), static_cast<double>(f.mk)};
}

}  // namespace solver
