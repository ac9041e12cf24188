#pragma once
// The verdict on a solution: displacements that leave more out of balance than a bound are
// not results, however the elimination ended. A nearly singular frame (a mechanism held only by
// rounding, a slender bar among very stiff ones, a modulus near the limit of the store's reals)
// solves without a vanishing pivot and shows itself here.

#include <string>

#include "frame/model/variant.h"
#include "solver/calculation_host.h"

namespace solver {

// A pivot this small against its diagonal entry leaves fewer digits than the results carry.
inline constexpr double kTinyPivot = 1e-12;

// max |K u - p| / max |p| above this leaves fewer digits than the results file carries.
inline constexpr double kResidualBound = 1e-6;

struct ResidualCheck {
  double residual = 0;  // max |K u - p| / max |p| of one load case
  int equation = 0;     // where |K u - p| is largest; 0 when nothing is out of balance
  int loadCase = 1;

  // Also false for a residual that is not a number.
  bool Acceptable() const { return residual <= kResidualBound; }
};

// " (узел 3, Y)": where an equation acts, for the messages (code page 866).
std::string EquationPlace(const frame::Variant& variant, int equation);

// " Система плохо обусловлена: невязка 1.6e+02 (узел 3, Y)" on message row 1, then a wait for
// a key.
void ReportIllConditioned(const frame::Variant& variant, const ResidualCheck& check, CalculationHost& host);

}  // namespace solver
