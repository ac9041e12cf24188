// The fast paths of the sparse calculation against the plain ones on the same frames: the node
// graph's ordering with the assembly split among threads against the library's own orderings
// on one thread. The model written with the results is the same byte for byte. Every ordering
// rounds differently: each result kind lies within 1e-15 of its largest value, or, where the
// two plain orderings already differ by more (reactions and forces cancel large terms), within
// twice their difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "frame/model/model_file.h"
#include "grid_frames.h"
#include "recording_host.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_calculation.h"

namespace solver {
namespace {

struct Calculated {
  CalculationResults results;
  std::string file;
};

Calculated Calculate(frame::FrameModel model, Ordering ordering, int threads) {
  testing::RecordingHost host;
  StageObserver stages;
  SparseOptions options;
  options.ordering = ordering;
  options.threads = threads;
  Calculated c;
  EXPECT_EQ(RunSparseCalculation(model, host, options, stages, c.results).result, CalculationResult::Solved);
  std::ostringstream file;
  frame::WriteModel(file, model, "grid");
  c.file = file.str();
  return c;
}

// The largest difference of the values of one kind over the largest value.
template <class Values>
double Difference(const std::vector<CaseResults>& a, const std::vector<CaseResults>& b, Values values) {
  double largest = 0, difference = 0;
  for (std::size_t c = 0; c < a.size(); ++c) {
    const std::vector<double> x = values(a[c]), y = values(b[c]);
    for (std::size_t i = 0; i < x.size(); ++i) {
      largest = std::max(largest, std::fabs(x[i]));
      difference = std::max(difference, std::fabs(x[i] - y[i]));
    }
  }
  return largest > 0 ? difference / largest : difference;
}

std::vector<double> Displacements(const CaseResults& r) { return r.displacement; }
std::vector<double> Reactions(const CaseResults& r) { return r.reaction; }
std::vector<double> Forces(const CaseResults& r) {
  std::vector<double> v;
  for (const auto& f : r.barForces) v.insert(v.end(), f.begin(), f.end());
  return v;
}

struct PathCase {
  const char* name;
  std::function<frame::FrameModel()> build;
};

class FastPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(FastPaths, GiveThePlainPathsResults) {
  const frame::FrameModel model = GetParam().build();
  const Calculated fast = Calculate(model, Ordering::Nodes, kMostAssemblyThreads);
  const Calculated metis = Calculate(model, Ordering::Metis, 1), amd = Calculate(model, Ordering::Amd, 1);
  ASSERT_EQ(fast.results.cases.size(), metis.results.cases.size());
  EXPECT_TRUE(fast.file == metis.file) << "the model files differ";
  EXPECT_TRUE(fast.file == amd.file) << "the model files differ";
  struct Kind {
    const char* name;
    std::vector<double> (*values)(const CaseResults&);
  };
  for (const Kind kind : {Kind{"displacements", Displacements}, Kind{"reactions", Reactions}, Kind{"forces", Forces}}) {
    const double bound = std::max(1e-15, 2 * Difference(metis.results.cases, amd.results.cases, kind.values));
    EXPECT_LE(Difference(fast.results.cases, metis.results.cases, kind.values), bound) << kind.name;
    EXPECT_LE(Difference(fast.results.cases, amd.results.cases, kind.values), bound) << kind.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FastPaths,
                         ::testing::Values(PathCase{"space_grid", [] { return testing::SpaceGrid(10, 6, 9); }},
                                           PathCase{"plane_grid", [] { return testing::PlaneGrid(40, 25); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
