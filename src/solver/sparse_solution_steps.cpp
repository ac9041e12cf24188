/*
 * Carries loads and support displacements into the system of free equations and brings its
 * solutions back to all equations. Prescribed fills a table by supported row and load case, which
 * RightHandSides and Displacements read in the same order; the reactions then come from the
 * supported rows and the full displacement vector. Equation, support and load case numbers start
 * at 1, vector indexes at 0. supportedEquation must be in ascending order, because rows are found
 * in it by binary search.
 */
#include "solver/sparse_solution_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solver/sparse_index.h"
#include "solver/supports.h"

namespace solver {
namespace {

constexpr std::int64_t kNoRow = -1, kUnitRow = -2;

// The terms may nearly cancel, so they are summed in long double and rounded once at the end.
double RowTimes(const SparseSystem& s, std::size_t r, std::span<const long double> u) {
  long double sum = 0;
  for (auto k = At(s.rowStart[r]); k < At(s.rowStart[r + 1]); ++k) sum += s.rowValue[k] * u[At(s.rowColumn[k])];
  return static_cast<double>(sum);
}

}  // namespace

std::vector<double> Prescribed(const frame::FrameModel& model, const SparseSystem& s) {
  const std::size_t rows = s.supportedEquation.size();
  std::vector<double> value(rows * At(model.nlc), 0);
  for (int k = 1; k <= model.ns; ++k) {
    const int e = model.support(k).equation;
    if (!SupportIsValid(e, s.equations)) continue;
    // With supported equations 2, 5, 9 and e = 5, r is 1; in load case 2 the value goes to (2 - 1)
    // * 3 + 1 = 4.
    const auto r = At(std::lower_bound(s.supportedEquation.begin(), s.supportedEquation.end(), e) -
                      s.supportedEquation.begin());
    for (int c = 1; c <= model.nlc; ++c)
      value[At(c - 1) * rows + r] = model.loadCase(c).supportDisplacement[At(k - 1)];
  }
  return value;
}

std::vector<double> RightHandSides(const frame::FrameModel& model, const SparseSystem& s,
                                   const std::vector<double>& prescribed) {
  const auto n = At(s.free.size), rows = s.supportedEquation.size();
  std::vector<double> b(n * At(model.nlc));
  for (int c = 1; c <= model.nlc; ++c) {
    double* column = b.data() + At(c - 1) * n;
    for (std::size_t f = 0; f < n; ++f) column[f] = model.load(c, s.freeEquation[f]);
    for (std::size_t r = 0; r < rows; ++r) {
      const double u = prescribed[At(c - 1) * rows + r];
      if (u == 0) continue;
      for (auto k = At(s.rowStart[r]); k < At(s.rowStart[r + 1]); ++k) {
        const std::int64_t f = s.freeColumn[At(s.rowColumn[k])];
        // A negative freeColumn marks a column with no free equation, which has no right-hand side
        // here. By symmetry the supported row serves as the column: an entry of -50 and u = 0.01
        // add 0.5 to the load.
        if (f >= 0) column[At(f)] -= s.rowValue[k] * u;
      }
    }
  }
  return b;
}

std::vector<long double> Displacements(const SparseSystem& s, const std::vector<double>& solution,
                                       const std::vector<double>& prescribed, int c) {
  const auto n = At(s.free.size), rows = s.supportedEquation.size();
  std::vector<long double> u(At(s.equations));
  for (std::size_t f = 0; f < n; ++f) u[At(s.freeEquation[f] - 1)] = solution[At(c - 1) * n + f];
  for (std::size_t r = 0; r < rows; ++r) u[At(s.supportedEquation[r] - 1)] = prescribed[At(c - 1) * rows + r];
  return u;
}

SupportReactions::SupportReactions(const frame::FrameModel& model, const SparseSystem& s)
    : model_(model), s_(s), row_(At(model.ns), kNoRow) {
  std::vector<bool> taken(s.supportedEquation.size(), false);
  for (int k = 1; k <= model.ns; ++k) {
    const int e = model.support(k).equation;
    if (!SupportIsValid(e, s.equations)) continue;
    const auto r = At(std::lower_bound(s.supportedEquation.begin(), s.supportedEquation.end(), e) -
                      s.supportedEquation.begin());
    // Two supports on the equation of row 1 get 1 and kUnitRow, in the order of their numbers.
    row_[At(k - 1)] = taken[r] ? kUnitRow : static_cast<std::int64_t>(r);
    taken[r] = true;
  }
}

double SupportReactions::Of(int support, std::span<const long double> u) const {
  const std::int64_t r = row_[At(support - 1)];
  if (r == kNoRow) return 0;
  if (r == kUnitRow) return static_cast<double>(u[At(model_.support(support).equation - 1)]);
  return RowTimes(s_, At(r), u);
}

std::vector<double> Reactions(const frame::FrameModel& model, const SparseSystem& s, const std::vector<long double>& u) {
  const SupportReactions reactions(model, s);
  std::vector<double> reaction(At(model.ns));
  for (int k = 1; k <= model.ns; ++k) reaction[At(k - 1)] = reactions.Of(k, u);
  return reaction;
}

}  // namespace solver
