#include "solver/reactions.h"

#include <cstdint>

#include "solver/supports.h"

namespace solver {

long double SupportRowTimes(storage::MatrixStore& k, int n, int s, std::span<const long double> u) {
  long double sum = 0;
  for (int l = 1; l <= n; ++l)
    sum += k.Get(static_cast<std::int16_t>(SupportRow(n, s)), static_cast<std::int16_t>(l)).ToLongDouble() *
           u[static_cast<std::size_t>(l - 1)];
  return sum;
}

void ComputeReactions(storage::MatrixStore& k, frame::FrameModel& model, int n, const SolutionVectors& u,
                      CalculationHost& host, CalculationResults* results) {
  if (results)
    for (CaseResults& r : results->cases) r.reaction.assign(static_cast<std::size_t>(model.ns), 0);
  for (int s = 1; s <= model.ns; ++s) {
    host.PollCommandKey();
    const int e = model.support(s).equation;
    for (int c = 1; c <= u.Columns(); ++c) {
      const long double sum = SupportIsValid(e, n) ? SupportRowTimes(k, n, s, u.Column(c)) : 0;
      model.loadCase(c).reaction[static_cast<std::size_t>(s - 1)] = static_cast<float>(sum);
      if (results) results->cases[static_cast<std::size_t>(c - 1)].reaction[static_cast<std::size_t>(s - 1)] = static_cast<double>(sum);
    }
  }
}

}  // namespace solver
