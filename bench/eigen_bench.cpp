// The eigenvalue analyses of the 20x10x20 grid frame (24,000 equations) against its linear
// calculation, timed side by side in one run: the six lowest natural frequencies (masses from
// the nodal loads, g = 9.81 m/s^2) and the three lowest critical load factors (from the axial
// forces of the linear calculation, which they take as given), both solving with the linear
// calculation's factor as --calc does. Each reports its own seconds, the linear calculation's,
// and the ratio of the two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "grid_frame.h"
#include "quiet_host.h"
#include "solver/buckling.h"
#include "solver/natural_frequencies.h"
#include "solver/sparse_calculation.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The linear calculation of a fresh copy of the grid, its time, its results and its factor.
double Linear(const frame::FrameModel& grid, solver::CalculationResults& results, solver::FactoredStiffness& stiffness) {
  frame::FrameModel m = grid;
  bench::QuietHost host;
  solver::StageObserver stages;
  return SecondsOf([&] { solver::RunSparseCalculation(m, host, {}, stages, results, &stiffness); });
}

// The averages over the iterations.
struct Figures {
  double seconds = 0, linear = 0;
  std::size_t modes = 0;

  void Add(benchmark::State& state, double analysis, double linearSeconds, std::size_t found) {
    state.SetIterationTime(analysis);
    seconds += analysis;
    linear += linearSeconds;
    modes = found;
  }
  void Report(benchmark::State& state) const {
    const auto n = static_cast<double>(state.iterations());
    state.counters["linear_s"] = linear / n;
    state.counters["ratio"] = seconds / linear;
    state.counters["modes"] = static_cast<double>(modes);
  }
};

// Times analysis(grid, linear results, host) after the linear calculation of each iteration.
void TimeAgainstLinear(
    benchmark::State& state,
    const std::function<solver::EigenResults(const frame::FrameModel&, const solver::CalculationResults&,
                                             solver::CalculationHost&, const solver::EigenSetup&)>& analysis) {
  const frame::FrameModel grid = bench::Grid(20, 10, 20);
  Figures figures;
  for (auto _ : state) {
    solver::CalculationResults results;
    solver::FactoredStiffness stiffness;
    const double linear = Linear(grid, results, stiffness);
    bench::QuietHost host;
    solver::EigenResults r;
    const double seconds = SecondsOf([&] { r = analysis(grid, results, host, {&stiffness}); });
    figures.Add(state, seconds, linear, r.values.size());
  }
  figures.Report(state);
}

void Frequencies(benchmark::State& state) {
  TimeAgainstLinear(state, [](const frame::FrameModel& grid, const solver::CalculationResults&,
                              solver::CalculationHost& host, const solver::EigenSetup& setup) {
    return solver::NaturalFrequencies(grid, {1}, 9.81, 6, host, setup);
  });
}

// The axial forces of the linear calculation are taken as given.
void Buckling(benchmark::State& state) {
  TimeAgainstLinear(state, [](const frame::FrameModel& grid, const solver::CalculationResults& results,
                              solver::CalculationHost& host, const solver::EigenSetup& setup) {
    return solver::BucklingFactors(grid, solver::CombinedAxialForces(results, {1}), 3, host, setup);
  });
}

BENCHMARK(Frequencies)->Name("Frequencies/20x10x20/6")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Buckling)->Name("Buckling/20x10x20/3")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
