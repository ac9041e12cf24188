// The sparse calculation on building-like grid frames: nx x ny x nz nodes in ny levels,
// columns up every storey, beams both ways on every floor, the feet fixed, every node loaded.
// Each stage's time and peak memory, against CHOLMOD's own analyze + factorize + solve on the
// same assembled matrix in the same run, at its best of 1, 2 and 4 threads. Sizes and orderings
// are chosen with --benchmark_filter, e.g. Grid/120x12x120/metis for the big one (11 GB).

#include <benchmark/benchmark.h>
#include <cholmod.h>
#include <dlfcn.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "frame/model/frame_model.h"
#include "grid_frame.h"
#include "quiet_host.h"
#include "platform/process_memory.h"
#include "solver/calculation_host.h"
#include "solver/node_ordering.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_calculation.h"
#include "solver/sparse_cholesky.h"
#include "solver/sparse_library.h"

namespace {

using Clock = std::chrono::steady_clock;

// Processor time of the whole process: on a shared, busy machine it tells a one-thread run's
// work where the wall clock tells mostly the neighbours'.
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The resident peak since the last reset; a reset starts it again from the present size.
std::int64_t PeakSinceReset() { return platform::PeakMemory(); }
// Memory freed by an earlier run goes back to the system first, or it would count again.
void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Each stage's time and peak memory.
class StageClock : public solver::StageObserver {
 public:
  void Begin(solver::Stage stage) override {
    Close();
    stage_ = stage;
    open_ = true;
    ResetPeak();
    started_ = Clock::now();
  }
  void End() override { Close(); }

  std::map<solver::Stage, double> seconds;
  std::map<solver::Stage, std::int64_t> peak;

 private:
  void Close() {
    if (!open_) return;
    seconds[stage_] = std::chrono::duration<double>(Clock::now() - started_).count();
    peak[stage_] = PeakSinceReset();
    open_ = false;
  }
  solver::Stage stage_{};
  bool open_ = false;
  Clock::time_point started_;
};

struct Bare {
  double seconds = 0;
  std::int64_t peak = 0;
  double processor = 0;
};

// CHOLMOD's numeric factorization, from the library the calculation loads: linked with the
// benchmark, its BLAS would start a spinning thread per processor at load, slowing both runs.
decltype(&cholmod_l_factorize) CholmodFactorize() {
  static const auto factorize = [] {
    solver::LoadSparseLibrary();
    void* library = dlopen(CHOLMOD_SONAME, RTLD_NOW | RTLD_LOCAL);
    return reinterpret_cast<decltype(&cholmod_l_factorize)>(library ? dlsym(library, "cholmod_l_factorize") : nullptr);
  }();
  return factorize;
}

// CHOLMOD as it comes, on the assembled matrix: analyze, factorize, solve.
Bare BareCholmod(const solver::SymmetricMatrix& a, const std::vector<double>& rhs, int threads) {
  solver::SparseCholesky::SetThreads(threads);  // the BLAS's and CHOLMOD's own
  ResetPeak();
  const auto start = Clock::now();
  const double processor = ProcessorSeconds();
  const solver::SparseLibrary& cholmod = solver::LoadSparseLibrary();
  cholmod_common c;
  cholmod.start(&c);
  cholmod_sparse view{};
  view.nrow = view.ncol = static_cast<std::size_t>(a.size);
  view.nzmax = a.row.size();
  view.p = const_cast<std::int64_t*>(a.columnStart.data());
  view.i = const_cast<std::int64_t*>(a.row.data());
  view.x = const_cast<double*>(a.value.data());
  view.stype = 1;
  view.itype = CHOLMOD_LONG;
  view.xtype = CHOLMOD_REAL;
  view.dtype = CHOLMOD_DOUBLE;
  view.sorted = view.packed = 1;
  cholmod_factor* l = cholmod.analyze(&view, &c);
  CholmodFactorize()(&view, l, &c);
  cholmod_dense b{};
  b.nrow = b.d = view.nrow;
  b.ncol = 1;
  b.nzmax = rhs.size();
  b.x = const_cast<double*>(rhs.data());
  b.xtype = CHOLMOD_REAL;
  b.dtype = CHOLMOD_DOUBLE;
  cholmod_dense* x = cholmod.solve(CHOLMOD_A, l, &b, &c);
  const Bare result{std::chrono::duration<double>(Clock::now() - start).count(), PeakSinceReset(),
                    ProcessorSeconds() - processor};
  cholmod.freeDense(&x, &c);
  cholmod.freeFactor(&l, &c);
  cholmod.finish(&c);
  return result;
}

struct Run {
  double seconds = 1e300;
  std::int64_t peak = 0;
  double processor = 0;
  std::map<solver::Stage, double> stageSeconds;
  std::map<solver::Stage, std::int64_t> stagePeak;
};

Run Ours(const frame::FrameModel& grid, solver::Ordering ordering) {
  frame::FrameModel model = grid;
  bench::QuietHost host;
  StageClock stages;
  solver::CalculationResults results;
  solver::SparseOptions options;
  options.ordering = ordering;
  // As the program chooses, unless SPARSE_BENCH_THREADS fixes it: on a shared machine the
  // load average counts the neighbours' waiting threads as busy processors.
  const char* fixed = std::getenv("SPARSE_BENCH_THREADS");
  options.threads = fixed ? std::max(1, std::atoi(fixed)) : platform::IdleProcessors();
  const auto start = Clock::now();
  const double processor = ProcessorSeconds();
  const solver::CalculationOutcome outcome = solver::RunSparseCalculation(model, host, options, stages, results);
  stages.End();
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), 0, ProcessorSeconds() - processor,
          stages.seconds, stages.peak};
  for (const auto& [stage, bytes] : stages.peak) run.peak = std::max(run.peak, bytes);
  if (outcome.result != solver::CalculationResult::Solved) run.seconds = -1;
  return run;
}

// The machine is shared: each figure is the best of a few runs, ours and the bare one taking
// turns, except for the largest frames.
void Calculate(benchmark::State& state, int nx, int ny, int nz, solver::Ordering ordering) {
  const frame::FrameModel grid = bench::Grid(nx, ny, nz);
  const int repeats = grid.nn < 20000 ? 3 : 1;

  Run ours;
  Bare best{1e300, 0};
  std::map<int, double> bareByThreads;
  double bareOneProcessor = 1e300;
  std::int64_t estimate = 0;
  double flops = 0;
  for (auto _ : state)
    for (int r = 0; r < repeats; ++r) {
      const Run run = Ours(grid, ordering);
      if (run.seconds < 0) state.SkipWithError("not solved");
      if (run.seconds < ours.seconds) ours = run;
      // Assembled only now, so that our run does not carry it.
      solver::StageObserver silent;
      const solver::SparseSystem system = solver::AssembleSparse(grid, silent);
      std::vector<double> rhs(static_cast<std::size_t>(system.free.size));
      for (std::size_t f = 0; f < rhs.size(); ++f) rhs[f] = grid.load(1, system.freeEquation[f]);
      {
        solver::SparseCholesky probe(ordering);
        if (ordering == solver::Ordering::Nodes)
          probe.Analyze(system.free, solver::OrderByNodes(system.free, solver::NodeGroups(system.freeEquation, 6),
                                                          solver::kOrderingSeeds)
                                         .permutation);
        else
          probe.Analyze(system.free);
        estimate = probe.FactorBytes(1);
        flops = probe.Operations();
      }
      for (const int t : {1, 2, 4}) {
        const Bare bare = BareCholmod(system.free, rhs, t);
        if (!bareByThreads.contains(t) || bare.seconds < bareByThreads[t]) bareByThreads[t] = bare.seconds;
        if (bare.seconds < best.seconds) best = bare;
        if (t == 1) bareOneProcessor = std::min(bareOneProcessor, bare.processor);
      }
    }
  const char* names[] = {"read", "assembly", "ordering", "factor", "solve", "forces", "write"};
  for (const auto& [stage, s] : ours.stageSeconds) {
    state.counters[std::string(names[static_cast<int>(stage)]) + "_s"] = s;
    state.counters[std::string(names[static_cast<int>(stage)]) + "_MB"] =
        static_cast<double>(ours.stagePeak[stage]) / 1e6;
  }
  for (const auto& [t, s] : bareByThreads) state.counters["bare_" + std::to_string(t) + "_s"] = s;
  state.counters["equations"] = grid.nn * 6.0;
  state.counters["total_s"] = ours.seconds;
  state.counters["peak_MB"] = static_cast<double>(ours.peak) / 1e6;
  state.counters["bare_s"] = best.seconds;
  state.counters["bare_MB"] = static_cast<double>(best.peak) / 1e6;
  state.counters["time_ratio"] = ours.seconds / best.seconds;
  state.counters["total_cpu_s"] = ours.processor;
  // The factor's estimated memory, which the calculation holds against the limit.
  state.counters["estimate_MB"] = static_cast<double>(estimate) / 1e6;
  state.counters["bare_1_cpu_s"] = bareOneProcessor;
  state.counters["factor_flops"] = flops;
  state.counters["memory_ratio"] = static_cast<double>(ours.peak) / static_cast<double>(best.peak);
}

void Register() {
  struct Size {
    int nx, ny, nz;
  };
  for (const Size s : {Size{10, 10, 10}, Size{20, 10, 20}, Size{60, 12, 60}, Size{120, 12, 120}})
    for (const auto& [orderingName, ordering] :
         {std::pair{"nodes", solver::Ordering::Nodes}, std::pair{"metis", solver::Ordering::Metis},
          std::pair{"amd", solver::Ordering::Amd}}) {
      const std::string name = "Grid/" + std::to_string(s.nx) + "x" + std::to_string(s.ny) + "x" +
                               std::to_string(s.nz) + "/" + orderingName;
      benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        Calculate(state, s.nx, s.ny, s.nz, ordering);
      })->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    }
}

const int kRegistered = (Register(), 0);

}  // namespace
