#pragma once
// The results of load combinations and their envelope. The analysis is linear, so a
// combination's displacements, reactions and bar forces are the factored sums of its load
// cases' results; the envelope holds, for every value, the largest and the smallest over all
// load cases and combinations, and which of them gives it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"

namespace solver {

// Why the combination cannot be formed from `loadCases` cases: "нет нагружения 3" (UTF-8).
std::optional<std::string> MissingLoadCase(const frame::Combination& combination, int loadCases);

// The factored sum of the cases' results; every term's case must be among them. The residual
// is that of no solution and stays 0.
CaseResults CombinedResults(const std::vector<CaseResults>& cases, const frame::Combination& combination);

// The results of every combination in order, from the cases' results; false with a message
// (UTF-8) naming the first combination that names a case beyond them, and `results` untouched.
bool CombineAll(const std::vector<CaseResults>& cases, const std::vector<frame::Combination>& combinations,
                std::vector<CaseResults>& results, std::string& error);

// The results of a load case as the model's tables hold them, in double precision.
CaseResults TableResults(const frame::FrameModel& model, int loadCase);

// A value of the envelope and the result set that gives it: 1..NLC a load case, NLC + j the
// combination j.
struct Extreme {
  double value = 0;
  int source = 0;
};

struct EnvelopeSide {
  std::vector<Extreme> displacement;              // by equation number - 1
  std::vector<Extreme> reaction;                  // by support number - 1
  std::vector<std::array<Extreme, 6>> barForces;  // by bar number - 1: N, Qy, Qz, My, Mz, Mk
  // By bar number - 1: EndMoments, each end on its own, since the extreme at one end of a bar
  // and at its other end may come from different sets.
  std::vector<std::array<Extreme, 4>> endMoments;
};

struct Envelope {
  EnvelopeSide largest, smallest;
};

// The bending moments at a bar's ends from its forces (moments at the middle): Mz at the start
// and at the end, then My; M -+ Q L / 2, the bar carrying no load between its nodes.
std::array<double, 4> EndMoments(const std::array<double, 6>& forces, double length);
// Every bar's length, 0 for one whose nodes lie outside the model.
std::vector<double> BarLengths(const frame::FrameModel& model);

// Over the result sets in order, numbered from 1; the first set that reaches an extreme keeps
// it. Every set has the sizes of the first; barLengths holds a length for each of its bars.
Envelope EnvelopeOf(const std::vector<const CaseResults*>& sets, const std::vector<double>& barLengths);

// The sets the envelope runs over: the load cases, then the combinations.
std::vector<const CaseResults*> EnvelopeSets(const std::vector<CaseResults>& cases,
                                             const std::vector<CaseResults>& combinations);

}  // namespace solver
