#pragma once
// What buckling and natural frequencies share: the model checks, the stiffness assembled over
// the equations no support holds and factored once, the lowest modes of K x = (1 / mu) A x, and
// their shapes over every equation. The dense matrix store serves the linear statics only: a
// model it holds takes this path as well, on the same stiffness.

#include <functional>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_host.h"
#include "solver/eigen_solver.h"
#include "solver/factored_stiffness.h"
#include "solver/sparse_assembly.h"

namespace solver {

enum class EigenOutcome {
  Found,
  ModelErrors,   // bad node numbers, unconnected nodes, elements without length or stiffness
  Mechanism,     // the stiffness is singular: no frequency or load factor is a result
  NoMass,        // no free translation carries a mass
  NoCompression,  // no bar is compressed: the load does not make the frame lose stability
  NotConverged,  // the iteration did not settle
};

struct EigenResults {
  EigenOutcome outcome = EigenOutcome::Found;
  int failedEquation = 0;  // Mechanism: the equation whose pivot vanished
  // Ascending: load factors, or frequencies in Hz.
  std::vector<double> values;
  // By mode, by equation number - 1; scaled so that the largest translation (any component
  // when none moves) is 1 and positive.
  std::vector<std::vector<double>> shapes;
};

// Load factors on the model's load cases, by load case - 1: a load case is one factor 1.
using LoadFactors = std::vector<double>;

// A combination's factors, as long as the largest case it names.
LoadFactors FactorsOf(const std::vector<frame::CombinationTerm>& terms);

// A over the system's free columns: its product (empty when A vanishes there) and its scale
// against K, the largest |A(i, i)| / K(i, i). No mu is below that scale, where A reaches; a mu
// far below it is rounding in a direction A does not reach.
struct EigenOperator {
  MatrixProduct product;
  double scale = 0;
};

// How the analyses solve. A stiffness given with its factor, from the linear calculation of
// the same model, is taken as checked and solved with as it is.
struct EigenSetup {
  FactoredStiffness* stiffness = nullptr;
  int denseLimit = kDenseEigenLimit;
};

// What an analysis puts into the common path: its operator and a mode's value from mu.
struct EigenProblem {
  std::function<EigenOperator(const SparseSystem&)> operatorOf;
  double (*valueOf)(double mu);
  EigenOutcome none;  // when no mu is positive
  EigenSetup setup;
};

// The lowest count modes; the refusals are shown on message row 1 and waited for. Modes whose
// mu is not above 1e-10 of the operator's scale are left out.
EigenResults LowestModes(const frame::FrameModel& model, int count, const EigenProblem& problem,
                         CalculationHost& host);

// The combined value of the load cases' table entries, per equation number - 1.
std::vector<double> CombinedLoads(const frame::FrameModel& model, const LoadFactors& factors);

// The largest |a(c)| / K(c, c) over the free columns c of s, a(c) by column.
double ScaleAgainstStiffness(const SparseSystem& s, const std::function<double(std::int64_t c)>& a);

}  // namespace solver
