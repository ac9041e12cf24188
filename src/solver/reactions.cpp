#include "solver/reactions.h"

#include <cstdint>

#include "solver/supports.h"

namespace solver {

void ComputeReactions(storage::MatrixStore& k, frame::FrameModel& model, int n, const SolutionVectors& u,
                      CalculationHost& host, CalculationResults* results) {
  if (results)
    for (CaseResults& r : results->cases) r.reaction.assign(static_cast<std::size_t>(model.ns), 0);
  for (int s = 1; s <= model.ns; ++s) {
    host.PollCommandKey();
    const int e = model.support(s).equation;
    for (int c = 1; c <= u.Columns(); ++c) {
      long double sum = 0;
      if (SupportIsValid(e, n))
        for (int l = 1; l <= n; ++l)
          sum += k.Get(static_cast<std::int16_t>(SupportRow(n, s)), static_cast<std::int16_t>(l))
                     .ToLongDouble() *
                 u.at(l, c);
      model.loadCase(c).reaction[static_cast<std::size_t>(s - 1)] = static_cast<float>(sum);
      if (results) results->cases[static_cast<std::size_t>(c - 1)].reaction[static_cast<std::size_t>(s - 1)] = static_cast<double>(sum);
    }
  }
}

}  // namespace solver
