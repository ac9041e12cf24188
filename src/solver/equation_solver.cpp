#include "solver/equation_solver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "solver/row_team.h"
#include "solver/row_update.h"
#include "solver/solution_check.h"

namespace solver {
namespace {

using storage::Float48;

std::int16_t Index(int i) { return static_cast<std::int16_t>(i); }

SolveResult NoSolution(int equation, long double pivot, CalculationHost& host) {
  base::Alert(host, " Система не имеет решения"_cp, 1);
  return {false, equation, pivot == 0};
}

// Whether the pivot keeps any digits of its row's diagonal entry. The pivots of a stiffness
// matrix are positive; one that rounding made negative is as lost as a tiny one.
bool Vanished(long double pivot, long double diagonal) {
  return !(pivot > static_cast<long double>(kTinyPivot) * diagonal) || !(diagonal > 0);
}

// The reciprocal of the pivot, rounded as the store holds it.
long double Reciprocal(long double pivot) { return Float48::FromLongDouble(1 / pivot).ToLongDouble(); }

// The scaled pivot row, converted once for all rows below it: every Float48 is a double
// exactly, and doubles load much faster than extended reals. Its nonzero entries lie in
// columns first .. last; an update with a zero entry would store back the value it read.
struct PivotRow {
  explicit PivotRow(int n) : values(static_cast<std::size_t>(n) + 1) {}
  std::vector<double> values;  // by column
  int first = 0, last = -1;
};

void ScaleRow(storage::MatrixStore& k, int n, int r, long double q, PivotRow& pivot) {
  pivot.first = n + 1;
  pivot.last = r - 1;
  for (int m = r; m <= n; ++m) {
    const Float48 scaled = Float48::FromLongDouble(k.Get(Index(r), Index(m)).ToLongDouble() * q);
    k.Set(Index(r), Index(m), scaled);
    pivot.values[static_cast<std::size_t>(m)] = scaled.ToDouble();
    if (scaled.IsZero()) continue;
    if (pivot.first > n) pivot.first = m;
    pivot.last = m;
  }
}

// A row beyond the store's blocks goes entry by entry through the overflow file.
void UpdateRow(storage::MatrixStore& k, std::int16_t row, const PivotRow& pivot, double t) {
  if (pivot.first > pivot.last) return;
  const double* values = pivot.values.data() + pivot.first;
  const auto count = static_cast<std::size_t>(pivot.last - pivot.first + 1);
  if (std::uint8_t* entries = k.RowInMemory(row, Index(pivot.first))) {
    SelectedRowUpdate().apply(entries, values, count, t);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (values[i] == 0) continue;
    const std::int16_t h = Index(pivot.first + static_cast<int>(i));
    k.Set(row, h, ExactUpdate(k.Get(row, h), t, values[i]));
  }
}

void EliminateRows(storage::MatrixStore& k, int r, int from, int to, const PivotRow& pivot, SolutionVectors& b) {
  for (int g = from; g <= to; ++g) {
    const std::int16_t row = Index(g);
    // Held as a double, which it is exactly: an extended real would be reloaded from memory
    // for every entry, and such loads are slow.
    const double t = k.Get(row, Index(r)).ToDouble();
    if (t == 0) continue;
    UpdateRow(k, row, pivot, t);
    for (int c = 1; c <= b.Columns(); ++c) b.at(g, c) -= t * b.at(r, c);
  }
}

// Below this many updates a step is over before the helper threads would wake.
constexpr std::int64_t kSharedStep = 16384;

// The rows below the pivot are independent, so a large step is shared among threads; only
// when every row lies in the blocks, since the overflow file takes one caller at a time.
class Elimination {
 public:
  Elimination(storage::MatrixStore& k, int n) : k_(k), n_(n), inMemory_(k.RowInMemory(Index(n), 1) != nullptr) {}

  void Below(int r, const PivotRow& pivot, SolutionVectors& b) {
    const std::int64_t updates = std::int64_t{n_ - r} * (pivot.last - pivot.first + 1);
    if (!inMemory_ || updates < kSharedStep || EliminationThreads() < 2) return EliminateRows(k_, r, r + 1, n_, pivot, b);
    if (!team_) team_ = std::make_unique<RowTeam>(EliminationThreads());
    team_->Share(r + 1, n_, [&](int from, int to) { EliminateRows(k_, r, from, to, pivot, b); });
  }

 private:
  storage::MatrixStore& k_;
  int n_;
  bool inMemory_;
  std::unique_ptr<RowTeam> team_;  // made for the first large step
};

}  // namespace

SolveResult SolveEquations(storage::MatrixStore& k, int n, SolutionVectors& b, CalculationHost& host) {
  if (n < 1) return {};
  const std::string forward = std::string(" Прямой ход. Уравнений "_cp) + text::FormatInt(n, 4);
  PivotRow pivot(n);
  Elimination eliminate(k, n);
  std::vector<long double> diagonal(static_cast<std::size_t>(n) + 1);
  for (int r = 1; r <= n; ++r) diagonal[static_cast<std::size_t>(r)] = k.Get(Index(r), Index(r)).ToLongDouble();
  for (int r = 1; r < n; ++r) {
    host.PollCommandKey();
    host.ShowMessage(0, text::Cp866View(forward + std::string(" Уравнение "_cp) + text::FormatInt(r, 4)));
    const long double p = k.Get(Index(r), Index(r)).ToLongDouble();
    if (Vanished(p, diagonal[static_cast<std::size_t>(r)])) return NoSolution(r, p, host);
    const long double q = Reciprocal(p);
    ScaleRow(k, n, r, q, pivot);
    for (int c = 1; c <= b.Columns(); ++c) b.at(r, c) *= q;
    eliminate.Below(r, pivot, b);
  }

  const long double p = k.Get(Index(n), Index(n)).ToLongDouble();
  if (Vanished(p, diagonal[static_cast<std::size_t>(n)])) return NoSolution(n, p, host);
  const long double q = Reciprocal(p);
  for (int c = 1; c <= b.Columns(); ++c) b.at(n, c) *= q;
  k.Set(Index(n), Index(n), Float48::FromLongDouble(p * q));

  // The diagonal is taken as 1.
  for (int i = n - 1; i >= 1; --i) {
    host.PollCommandKey();
    host.ShowMessage(0, text::Cp866View(std::string(" Обратный ход. Уравнение "_cp) + text::FormatInt(i + 1, 4)));
    for (int g = i + 1; g <= n; ++g) {
      const long double t = k.Get(Index(i), Index(g)).ToLongDouble();
      for (int c = 1; c <= b.Columns(); ++c) b.at(i, c) -= t * b.at(g, c);
    }
  }
  return {};
}

}  // namespace solver
