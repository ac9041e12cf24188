#pragma once
// The values of the results file for scripts: a set's displacements, reactions and bar forces,
// the combinations with their terms, and the envelope with the set that gives each extreme.

#include <ostream>

#include "frame/model/frame_model.h"
#include "programs/run_summary.h"
#include "solver/calculation_results.h"

namespace programs {

// "largestDisplacement", "displacements", "reactions" and "barForces" of one set, as members of
// an object at the indentation of a load case's.
void WriteCaseValues(std::ostream& out, const frame::FrameModel& m, const solver::CaseResults& r);
// The member "combinations": each with its name, its terms and its values.
void WriteCombinations(std::ostream& out, const frame::FrameModel& m, const RunCombinations& run);
// The member "envelope" over the load cases, then the combinations.
void WriteEnvelope(std::ostream& out, const frame::FrameModel& m, const solver::CalculationResults& results,
                   const RunCombinations& run);

}  // namespace programs
