#pragma once
// A load case's results in double precision as fixed-width text tables (UTF-8) for the printed
// report: the nodes' displacements, the supports' reactions and the bars' forces.

#include <string>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace programs {

std::vector<std::string> DisplacementTable(const frame::FrameModel& model, const solver::CaseResults& results);
std::vector<std::string> ReactionTable(const frame::FrameModel& model, const solver::CaseResults& results);
std::vector<std::string> BarForceTable(const frame::FrameModel& model, const solver::CaseResults& results);

}  // namespace programs
