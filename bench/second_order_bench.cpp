// Second-order analysis of the 20x10x20 grid frame (24,000 equations) against its linear
// calculation, side by side in one run: the goal is convergence within six linear solutions'
// time. The load is the grid's own, and ten times it, nearer the frame's stability limit.

#include <benchmark/benchmark.h>

#include <chrono>

#include "grid_frame.h"
#include "quiet_host.h"
#include "solver/second_order_paths.h"
#include "solver/sparse_calculation.h"

namespace {

using Clock = std::chrono::steady_clock;

void SecondOrder(benchmark::State& state, double factor) {
  const frame::FrameModel grid = bench::Grid(20, 10, 20);
  double linearSeconds = 0, secondSeconds = 0;
  int iterations = 0;
  for (auto _ : state) {
    frame::FrameModel model = grid;
    bench::QuietHost host;
    solver::StageObserver stages;
    solver::CalculationResults linear;
    const auto start = Clock::now();
    if (solver::RunSparseCalculation(model, host, {}, stages, linear).result != solver::CalculationResult::Solved)
      state.SkipWithError("the linear calculation failed");
    const auto between = Clock::now();
    const double factors[] = {factor};
    const solver::SecondOrderResults r = solver::RunSparseSecondOrder(model, linear, factors, {});
    const auto end = Clock::now();
    if (r.verdict != solver::SecondOrderVerdict::Converged) state.SkipWithError("did not converge");
    const double second = std::chrono::duration<double>(end - between).count();
    state.SetIterationTime(second);
    secondSeconds += second;
    linearSeconds += std::chrono::duration<double>(between - start).count();
    iterations = r.iterations;
  }
  state.counters["linear_s"] = linearSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = secondSeconds / linearSeconds;
  state.counters["iterations"] = iterations;
}

BENCHMARK_CAPTURE(SecondOrder, load, 1.0)->Name("SecondOrder/20x10x20/load")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(SecondOrder, tenfold, 10.0)->Name("SecondOrder/20x10x20/tenfold")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
