// The whole static calculation of a full-size space frame (83 nodes, 498 equations, 30
// supports) and plane frame (100 nodes, 300 equations, 16 supports). The bars join random
// nodes, so the elimination fills the whole square. Each runs with the elimination kernel
// chosen for this CPU and, as "...Portable", with the extended-precision one, on the number
// of threads after the "/"; the counters give the share of updates the kernel hands to the
// extended formula.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>

#include "base/code_page.h"
#include "frame/model/frame_model.h"
#include "solver/calculation.h"
#include "solver/row_team.h"
#include "solver/row_update.h"
#include "storage/matrix_store.h"

namespace {

class QuietHost : public solver::CalculationHost {
 public:
  void ShowMessage(int, text::Cp866View m) override { last = m; }
  std::string last;
  void WaitForKey() override {}
  void PollCommandKey() override {}
  void WriteLine(std::string_view) override {}
};

class Random {
 public:
  double Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  int Below(int n) { return static_cast<int>(Next() * n); }

 private:
  std::uint64_t state_ = 12345;
};

enum class Bars { Star, Random };

// A full-size frame over random nodes, the last nodes fully supported. Star: the bars join
// every node to node 1, whose elimination fills the whole square, so that the elimination is
// as dense as it gets; Random: a random tree and random further bars and panels.
frame::FrameModel Frame(const frame::Variant& v, Bars bars) {
  frame::FrameModel m(v);
  Random r;
  m.nn = v.maxNodes;
  for (int k = 1; k <= m.nn; ++k) {
    m.node(k) = {static_cast<float>(10 * r.Next()), static_cast<float>(10 * r.Next()),
                 v.HasZ() ? static_cast<float>(10 * r.Next()) : 0.0f};
    for (int d = 1; d <= v.dofPerNode; ++d)
      m.load(1, frame::EquationNumber(v.dofPerNode, k, d)) = static_cast<float>(100 * (r.Next() - 0.5));
  }
  m.nb = v.maxBars;
  for (int e = 1; e <= m.nb; ++e) {
    // Bars 1 .. NN - 1 hang node e + 1 on node 1 or a random earlier node; the rest join
    // random pairs.
    const int start = e < m.nn ? e + 1 : 1 + r.Below(m.nn);
    int end = e < m.nn ? (bars == Bars::Star ? 1 : 1 + r.Below(start - 1)) : 1 + r.Below(m.nn);
    if (end == start) end = start % m.nn + 1;
    frame::Bar& b = m.bar(e);
    b.start = static_cast<std::int16_t>(start);
    b.end = static_cast<std::int16_t>(end);
    b.material = 1;
    b.f = 0.01f;
    b.jy = b.jz = 1e-5f;
    b.jk = 2e-5f;
  }
  m.np = bars == Bars::Random ? v.maxPanels : 0;
  for (int p = 1; p <= m.np; ++p) {
    frame::Panel& q = m.panel(p);
    for (int c = 0; c < 4; ++c) q.nodes[c] = static_cast<std::uint8_t>(1 + (p * 4 + c * 7) % m.nn);
    q.thickness = 0.05f;
  }
  m.ns = static_cast<std::int16_t>(v.maxSupports);
  for (int s = 1; s <= m.ns; ++s) m.support(s).equation = static_cast<std::int16_t>(m.Equations() - m.ns + s);
  m.modulus(1) = 2.1e8f;
  return m;
}

// Counts the updates and the fallbacks of the kernel it wraps.
struct CountingKernel {
  static std::size_t Apply(std::uint8_t* row, const double* pivot, std::size_t count, double t) {
    std::int64_t nonzero = 0;
    for (std::size_t i = 0; i < count; ++i) nonzero += pivot[i] != 0;
    updates += nonzero;
    const std::size_t taken = inner->apply(row, pivot, count, t);
    fallbacks += static_cast<std::int64_t>(taken);
    return taken;
  }
  static inline const solver::RowUpdate* inner = nullptr;
  static inline std::atomic<std::int64_t> updates = 0, fallbacks = 0;
};

void Calculate(benchmark::State& state, const frame::Variant& v, Bars bars, const solver::RowUpdate& kernel) {
  frame::FrameModel model = Frame(v, bars);
  storage::MatrixStore store(v.store, storage::kDefaultHeapBudget);
  store.Allocate();
  QuietHost host;
  const solver::RowUpdate& chosen = solver::SelectedRowUpdate();
  const int threads = solver::EliminationThreads();
  solver::SelectRowUpdate(kernel);
  solver::SetEliminationThreads(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto outcome = solver::RunCalculation(model, store, host);
    if (outcome.result != solver::CalculationResult::Solved) state.SkipWithError(("not solved: " + text::Cp866ToUtf8(host.last)).c_str());
  }
  // One more run outside the timing, counted.
  CountingKernel::inner = &kernel;
  CountingKernel::updates = CountingKernel::fallbacks = 0;
  const solver::RowUpdate counting{"counting", CountingKernel::Apply};
  solver::SelectRowUpdate(counting);
  solver::RunCalculation(model, store, host);
  solver::SelectRowUpdate(chosen);
  solver::SetEliminationThreads(threads);

  const double n = model.Equations();
  state.counters["equations"] = n;
  // The updates a full square would take; the random frames skip most of them.
  state.counters["dense updates/s"] =
      benchmark::Counter(n * n * n / 3, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["updates"] = static_cast<double>(CountingKernel::updates);
  state.counters["fallback %"] = 100.0 * static_cast<double>(CountingKernel::fallbacks) /
                                 static_cast<double>(CountingKernel::updates);
}

const solver::RowUpdate& Portable() { return solver::PortableRowUpdate(); }
const solver::RowUpdate& Chosen() { return solver::SelectedRowUpdate(); }

void SpaceFrame83Dense(benchmark::State& state) { Calculate(state, frame::kSpaceFrame, Bars::Star, Chosen()); }
void PlaneFrame100Dense(benchmark::State& state) { Calculate(state, frame::kPlaneFrame, Bars::Star, Chosen()); }
void SpaceFrame83Random(benchmark::State& state) { Calculate(state, frame::kSpaceFrame, Bars::Random, Chosen()); }
void PlaneFrame100Random(benchmark::State& state) { Calculate(state, frame::kPlaneFrame, Bars::Random, Chosen()); }
void SpaceFrame83DensePortable(benchmark::State& state) {
  Calculate(state, frame::kSpaceFrame, Bars::Star, Portable());
}
void PlaneFrame100DensePortable(benchmark::State& state) {
  Calculate(state, frame::kPlaneFrame, Bars::Star, Portable());
}

BENCHMARK(SpaceFrame83Dense)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceFrame83DensePortable)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneFrame100Dense)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneFrame100DensePortable)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceFrame83Random)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneFrame100Random)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
